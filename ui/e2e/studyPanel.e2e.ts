// The study panel and Explore Greek in Chromium against the packed sample.
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

const JOHN_6 = "/read/JHN/6?translation=BSB";
const panel = (page: Page) => page.locator("dialog.study-panel");
const words = (page: Page) => page.locator("dialog.study-panel button.word-button");
const focusedText = (page: Page) => page.evaluate(() => document.activeElement?.textContent ?? "");

async function open(address: string, width = 1280): Promise<{ page: Page; problems: { readonly list: readonly string[] } }> {
  const { page, problems } = await openPage(sample.browser);
  await page.setViewportSize({ width, height: 900 });
  await page.goto(sample.server.url(address));
  await panel(page).waitFor();
  return { page, problems };
}

test("Explore Greek draws John 6 as word buttons with the title focused", async () => {
  const { page, problems } = await open(`${JOHN_6}&panel=greek`);
  await words(page).first().waitFor();
  expect(await words(page).count()).toBeGreaterThan(1000);
  expect(await panel(page).locator(".study-panel-title").textContent()).toBe("Explore Greek");
  expect(await panel(page).locator(".study-panel-eyebrow").textContent()).toBe("John 6:1–71");
  await expect.poll(() => focusedText(page)).toBe("Explore Greek");
  expect(await panel(page).getByRole("link", { name: "← Back to Study Library" }).getAttribute("href")).toBe("/library?view=lexicon");
  expect(await panel(page).getByRole("group", { name: "Study tools" }).getByRole("button").evaluateAll((tabs) => tabs.map((tab) => tab.getAttribute("aria-label")))).toEqual([
    "Compare editions",
    "Explore Greek",
    "Connections",
    "Background",
    "Commentaries",
  ]);
  expect(problems.list).toEqual([]);
});

test("choosing a word writes token, shows its detail, and a reload restores it", async () => {
  const { page, problems } = await open("/read/JHN/1?translation=BSB&passage=JHN.1.1-JHN.1.3&panel=greek");
  const logos = panel(page).getByRole("button", { name: "Λόγος, JHN.1.1, word 5" });
  await logos.click();
  await expect.poll(() => new URL(page.url()).searchParams.get("token")).toBe("JHN.1.1!5");
  const detail = panel(page).locator(".greek-word-detail");
  await expect.poll(() => focusedText(page)).toBe("Λόγος");
  await expect.poll(() => detail.textContent()).toContain("Dodson Greek Lexicon (2010)");
  await expect.poll(() => detail.textContent()).toContain("Historical dictionary · Strong’s 3056");
  await detail.locator("summary", { hasText: "Abbott-Smith" }).click();
  await expect.poll(() => detail.locator(".abbott-smith-entry").count()).toBeGreaterThan(0);
  await page.reload();
  await panel(page).locator(".greek-word-detail").waitFor();
  expect(await panel(page).locator(".greek-word-detail h3").textContent()).toBe("Λόγος");
  await panel(page).getByRole("button", { name: "Return to selected verse" }).click();
  await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Λόγος, JHN.1.1, word 5");
  expect(new URL(page.url()).searchParams.get("token")).toBeNull();
  expect(await page.locator(".word-popover").count()).toBe(0);
  expect(problems.list).toEqual([]);
});

test("the interlinear shows the chosen rows; unknown row names are dropped", async () => {
  const { page } = await open("/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=greek&greekView=interlinear&greekRows=lemma,foo,grammar");
  const block = words(page).first();
  await block.waitFor();
  expect(await block.getAttribute("aria-label")).toMatch(/^Ἐν, .+, JHN\.1\.1, word 1$/);
  expect(await block.locator(".interlinear-lemma").count()).toBe(1);
  expect(await block.locator(".interlinear-grammar").count()).toBe(1);
  expect(await block.locator(".interlinear-transliteration").count()).toBe(0);
  await panel(page).locator("summary", { hasText: "Display options & analysis information" }).click();
  await panel(page).getByRole("checkbox", { name: "Transliteration" }).check();
  await expect.poll(() => new URL(page.url()).searchParams.get("greekRows")).toBe("transliteration,lemma,grammar");
});

test.each([
  ["JHN.6.1-JHN.7.9", null],
  ["JHN.6.1-JHN.7.10", "Choose a passage of up to 80 verses for study. Chapter reading remains available."],
])("the passage %s against the 80-verse limit", async (passage, message) => {
  const { page } = await open(`${JOHN_6}&passage=${passage}&panel=greek`);
  if (message === null) {
    await words(page).first().waitFor({ timeout: 30_000 });
    expect(await panel(page).getByRole("alert").count()).toBe(0);
  } else {
    expect(await panel(page).getByRole("alert").textContent()).toBe(message);
    expect(await panel(page).getByRole("group", { name: "Study tools" }).count()).toBe(1);
  }
});

test("2 Thessalonians 2:13 shows its notice without word buttons; an unknown token gives the alert", async () => {
  const { page } = await open("/read/2TH/2?translation=BSB&passage=2TH.2.13&panel=greek&token=2TH.2.13!1");
  await expect.poll(() => panel(page).getByRole("alert").textContent()).toBe("That word analysis is unavailable for this passage.");
  expect(await panel(page).getByRole("note").textContent()).toBe("The analysis transcription differs from this stored reading. No word analysis is attached.");
  expect(await words(page).count()).toBe(0);
});

test("Genesis 1 has no Septuagint analysis and offers the Hebrew tab", async () => {
  const { page } = await open("/read/GEN/1?translation=BSB&panel=greek");
  await expect.poll(() => panel(page).getByRole("alert").textContent()).toBe("Septuagint word analysis is not installed in this build.");
  expect(await panel(page).getByRole("button", { name: "Explore Hebrew" }).count()).toBe(1);
  expect(await panel(page).getByRole("link", { name: "← Back to Study Library" }).getAttribute("href")).toBe("/library?view=research");
});

test("at 900 px Escape closes a word popover first, then the panel, and focus returns to Greek", async () => {
  const { page } = await open("/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=greek", 900);
  await page.waitForSelector("#open-greek");
  const first = words(page).first();
  await first.focus();
  await page.locator(".word-popover").waitFor();
  await page.keyboard.press("Escape");
  await expect.poll(() => page.locator(".word-popover").count()).toBe(0);
  expect(await panel(page).evaluate((dialog: HTMLDialogElement) => dialog.open)).toBe(true);
  await page.keyboard.press("Escape");
  await page.waitForURL((url) => !url.search.includes("panel="));
  await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe("open-greek");
});

test("narrowing below 1,100 px with a word selected keeps the word detail focused", async () => {
  const { page } = await open("/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=greek");
  await panel(page).getByRole("button", { name: "Λόγος, JHN.1.1, word 5" }).click();
  await expect.poll(() => focusedText(page)).toBe("Λόγος");
  await page.setViewportSize({ width: 1000, height: 900 });
  await expect.poll(() => panel(page).getAttribute("class")).toContain("study-panel-modal");
  await expect.poll(() => page.evaluate(() => document.activeElement?.className)).toBe("greek-word-detail-heading");
});

test("a click on the backdrop closes the modal panel", async () => {
  const { page } = await open("/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=greek", 900);
  await words(page).first().waitFor();
  await page.mouse.click(3, 450);
  await page.waitForURL((url) => !url.search.includes("panel="));
});

test("← and → move across two studies", async () => {
  const { page } = await open("/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=greek");
  const previous = panel(page).getByRole("button", { name: "Previous study" });
  const next = panel(page).getByRole("button", { name: "Next study" });
  expect(await previous.isDisabled()).toBe(true);
  await panel(page).getByRole("button", { name: "Compare editions" }).click();
  await page.waitForURL((url) => url.searchParams.get("panel") === "compare");
  await panel(page).getByRole("heading", { name: "Berean Standard Bible" }).waitFor();
  expect(await next.isDisabled()).toBe(true);
  await previous.click();
  await page.waitForURL((url) => url.searchParams.get("panel") === "greek");
  await panel(page).waitFor();
  await expect.poll(() => next.isDisabled()).toBe(false);
  await next.click();
  await page.waitForURL((url) => url.searchParams.get("panel") === "compare");
});
