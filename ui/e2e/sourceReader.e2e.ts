// The WLC and CVUL source reader in Chromium against the packed sample.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { launchBrowser, openPage, type PageProblems, sampleSession } from "./harness";

const sample = sampleSession();

async function open(address: string): Promise<{ page: Page; problems: PageProblems }> {
  const opened = await openPage(sample.browser);
  await opened.page.goto(sample.server.url(address));
  return opened;
}

const verseText = (page: Page, verse: number) => page.locator(`#source-verse-${verse}`);

describe("source reader", () => {
  test("Psalm 3 in WLC: the heading verse has no anchors, the text is Hebrew right to left in its face", async () => {
    const { page, problems } = await open("/read/PSA/3?translation=WLC");
    await verseText(page, 1).waitFor();
    await expect(page.locator("h1").textContent()).resolves.toBe("Psalms 3");
    await expect(verseText(page, 1).getAttribute("data-sync-anchors")).resolves.toBe("");
    await expect(verseText(page, 2).getAttribute("data-sync-anchors")).resolves.toBe("PSA.3.1");
    await expect(verseText(page, 2).getAttribute("data-sync-numbers")).resolves.toBe("3:2");
    const block = page.locator(".source-text");
    await expect(block.getAttribute("lang")).resolves.toBe("he");
    await expect(block.getAttribute("dir")).resolves.toBe("rtl");
    await page.locator("[id^=hebrew-token-]").first().waitFor();
    const face = await page.evaluate(async () => {
      await document.fonts.ready;
      return document.fonts.check("16px 'Noto Serif Hebrew'", "א") && [...document.fonts].some((font) => font.family.includes("Noto Serif Hebrew") && font.status === "loaded");
    });
    expect(face).toBe(true);
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test.each([
    ["Ps 23", "/read/PSA/23?translation=WLC", ""],
    ["ps 23:99", null, "That source reference is not available in this edition."],
    ["Job 1:1", "/read/JOB/1?translation=WLC&verses=1", ""],
    ["Hezekiah 2", null, "That book is not included in this edition."],
  ])("the passage box: %s", async (input, address, message) => {
    const { page } = await open("/read/GEN/1?translation=WLC");
    await verseText(page, 1).waitFor();
    await page.getByLabel("Go to a passage or search Scripture").fill(input);
    await page.getByRole("button", { name: "Go", exact: true }).click();
    if (address !== null) {
      await page.waitForURL((url) => `${url.pathname}${url.search}` === address);
    } else {
      await expect(page.getByRole("alert").textContent()).resolves.toBe(message);
    }
    await page.close();
  });

  test("a Hebrew word searches, unpointed, twenty results to a page", async () => {
    const { page } = await open("/read/GEN/1?translation=WLC");
    await verseText(page, 1).waitFor();
    await page.getByLabel("Go to a passage or search Scripture").fill("אלהים");
    await page.getByRole("button", { name: "Go", exact: true }).click();
    const heading = page.getByRole("heading", { name: /matching source verses$/ });
    await heading.waitFor({ timeout: 30_000 });
    expect(Number((await heading.textContent())!.split(" ")[0])).toBeGreaterThan(20);
    await expect(page.locator(".source-search li").count()).resolves.toBe(20);
    await page.getByRole("button", { name: "Next results" }).click();
    await page.getByText("Page 2").waitFor();
    await page.close();
  });

  test("a New Testament book in WLC says so and leads to Genesis", async () => {
    const { page } = await open("/read/JHN/1?translation=WLC");
    const alert = page.getByRole("alert");
    await alert.waitFor();
    await expect(alert.locator("p").textContent()).resolves.toBe("This book is not included in the selected edition.");
    await expect(alert.getByRole("link", { name: "Open Genesis" }).getAttribute("href")).resolves.toBe("/read/GEN/1?translation=WLC");
    await page.close();
  });

  test("Daniel 2:4 tags its Aramaic words and isolates them", async () => {
    const { page } = await open("/read/DAN/2?translation=WLC&verses=4");
    const aramaic = verseText(page, 4).locator("button[lang=arc]");
    await aramaic.first().waitFor();
    expect(await aramaic.count()).toBeGreaterThan(3);
    await expect(verseText(page, 1).locator("button[lang=he]").count()).resolves.toBeGreaterThan(0);
    await page.close();
  });

  test("Malachi 3:19 in WLC is BSB Malachi 4:1; Esther 11 exists in CVUL only", async () => {
    const { page } = await open("/read/MAL/3?translation=WLC");
    await expect(verseText(page, 19).getAttribute("data-sync-anchors")).resolves.toBe("MAL.4.1");
    await page.goto(sample.server.url("/read/EST/11?translation=CVUL"));
    await verseText(page, 1).waitFor();
    await expect(page.locator(".source-text").getAttribute("lang")).resolves.toBe("la");
    await expect(page.locator(".source-text").getAttribute("dir")).resolves.toBe("ltr");
    await page.goto(sample.server.url("/read/EST/11?translation=WLC"));
    await expect(page.getByRole("alert").locator("p").textContent()).resolves.toBe("That source reference is not available in this edition.");
    await page.close();
  });

  test("a chosen word opens the inspector; closing it returns focus to the word", async () => {
    const { page } = await open("/read/RUT/1?translation=WLC");
    const word = page.locator("[id^=hebrew-token-]").first();
    await word.waitFor();
    const id = await word.getAttribute("id");
    await word.click();
    const inspector = page.getByRole("region", { name: "Hebrew word details" });
    await inspector.getByText("Hebrew · OSHB analysis").waitFor();
    expect(new URL(page.url()).searchParams.get("word")).toBe(id!.replace("hebrew-token-", ""));
    await inspector.getByText("Authored Hebrew word studies are not installed in this build.").waitFor();
    await inspector.getByText("SILHA contextual glosses are not installed in this build. Hebrew text and OSHB analysis remain available.").waitFor();
    await inspector.getByRole("link", { name: /^Explore H\d+ · [\d,]+ occurrences →$/ }).first().waitFor();
    await inspector.getByRole("button", { name: "Close word" }).click();
    await expect(page.evaluate(() => document.activeElement?.id)).resolves.toBe(id);
    expect(new URL(page.url()).searchParams.has("word")).toBe(false);
    await page.close();
  });

  test("CVUL copies the selected verse with its reference; the text size is the reader's", async () => {
    const context = await launchBrowser();
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: sample.server.url("/") });
    const page = await context.newPage();
    await page.goto(sample.server.url("/read/JHN/3?translation=CVUL&verses=16"));
    await page.getByRole("button", { name: "Copy selection" }).click();
    await page.getByText("Selection copied with reference.").waitFor();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    expect(copied.startsWith("John 3:16 (CVUL)\nSic enim Deus dilexit mundum")).toBe(true);

    await page.getByRole("button", { name: "Reading settings" }).click();
    await page.getByRole("button", { name: "A+" }).click();
    await expect(page.evaluate(() => localStorage.getItem("orlnt-text-size"))).resolves.toBe("22");
    await expect(page.locator(".source-reading").evaluate((node) => getComputedStyle(node).fontSize)).resolves.toBe("22px");
  });
});
