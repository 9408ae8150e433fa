// The English Septuagint reader (LXX2012) in Chromium against the packed sample: five books, no
// notes, no Septuagint Greek.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { launchBrowser, openPage, sampleSession } from "./harness";

const sample = sampleSession();

const panel = (page: Page) => page.locator("dialog.study-panel");
const param = (page: Page, name: string) => page.evaluate((key) => new URLSearchParams(window.location.search).get(key), name);

async function open(address: string): Promise<{ page: Page; problems: { readonly list: readonly string[] } }> {
  const opened = await openPage(sample.browser);
  await opened.page.goto(sample.server.url(address));
  return opened;
}

async function typeInBox(page: Page, text: string): Promise<void> {
  await page.getByLabel("Go to a passage or search Scripture").fill(text);
  await page.getByRole("button", { name: "Go", exact: true }).click();
}

describe("English Septuagint reader", () => {
  test("Genesis 37 with verses=2 selects the entry labelled 1-2", async () => {
    const { page, problems } = await open("/read/GEN/37?translation=LXX2012&verses=2");
    await page.getByText("Selected: Genesis 37:1-2").waitFor();
    const entry = page.locator("#lxx2012-verse-1");
    expect(await entry.getAttribute("data-sync-numbers")).toBe("37:1 37:2");
    expect(await entry.evaluate((element) => element === document.activeElement)).toBe(true);
    expect(await page.locator("h1").textContent()).toBe("Genesis 37");
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("\"grace\" lists 15 verses on one page", async () => {
    const { page } = await open("/read/GEN/1?translation=LXX2012");
    await page.locator("#lxx2012-verse-1").waitFor();
    await typeInBox(page, "grace");
    await page.getByText("15 matching source verses · exact phrase, ignoring case").waitFor();
    const results = page.locator(".lxx2012-search-results li");
    expect(await results.count()).toBe(15);
    expect(await results.first().getByRole("link").getAttribute("href")).toMatch(/^\/read\/[A-Z0-9]{3}\/\d+\?translation=LXX2012&verses=\d+$/);
    expect(await page.getByRole("button", { name: "Next results" }).count()).toBe(0);
    await page.close();
  });

  test.each([
    ["Psalms 151", "/read/PSA/151?translation=LXX2012", "Psalms 151"],
    ["Esias 53:5", "/read/ISA/53?translation=LXX2012&verses=5", "Isaiah 53"],
  ])("the box opens %s", async (input, address, title) => {
    const { page } = await open("/read/RUT/1?translation=LXX2012");
    await page.locator("#lxx2012-verse-1").waitFor();
    await typeInBox(page, input);
    await page.waitForURL((url) => `${url.pathname}${url.search}` === address);
    await page.getByRole("heading", { level: 1, name: title }).waitFor();
    await page.close();
  });

  test.each([
    ["Exodus 1", "That book is not included in this edition. Only part of this edition is installed in this build."],
    ["Malachi 5", "That source reference is not available in this edition."],
    ["Ruth 1:99", "That source reference is not available in this edition."],
  ])("the box refuses %s", async (input, message) => {
    const { page } = await open("/read/RUT/1?translation=LXX2012");
    await page.locator("#lxx2012-verse-1").waitFor();
    await typeInBox(page, input);
    expect(await page.getByRole("alert").textContent()).toMatch(new RegExp(`^${message.replace(/\./g, "\\.")}`));
    await page.close();
  });

  test("Exodus 1 is outside the sample: the sentence, the scope and the way back to Genesis; About gives the sample's note", async () => {
    const { page } = await open("/read/EXO/1?translation=LXX2012");
    const alert = page.getByRole("alert");
    await alert.waitFor();
    expect(await alert.locator("p").textContent()).toMatch(/^This book is not included in LXX2012\. Only part of this edition is installed in this build\. Sample content:/);
    expect(await alert.getByRole("link", { name: "Open Genesis in LXX2012" }).getAttribute("href")).toBe("/read/GEN/1?translation=LXX2012");
    const about = page.locator("#lxx2012-about");
    await about.getByText(/^Sample content: only the listed books are included/).waitFor();
    expect(await about.getByText(/^Full English edition/).count()).toBe(0);
    await page.close();
  });

  test("copy chapter and copy selection put the reference and text on the clipboard; the text size is shared", async () => {
    const context = await launchBrowser();
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: sample.server.url("/") });
    const page = await context.newPage();
    await page.goto(sample.server.url("/read/RUT/1?translation=LXX2012&verses=16"));
    await page.getByRole("button", { name: "Copy chapter" }).click();
    await page.getByText("Chapter copied with reference.").waitFor();
    const chapter = (await page.evaluate(() => navigator.clipboard.readText())).split("\n");
    expect(chapter[0]).toBe("Ruth 1 (LXX2012)");
    expect(chapter[1]).toMatch(/^1 And it came to pass/);
    expect(chapter.length).toBe(23);
    await page.getByRole("button", { name: "Copy selection" }).click();
    await page.getByText("Selection copied with reference.").waitFor();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toMatch(/^Ruth 1:16 \(LXX2012\)\nAnd Ruth said/);

    await page.getByRole("button", { name: "Reading settings" }).click();
    await page.getByRole("button", { name: "A+" }).click();
    expect(await page.evaluate(() => localStorage.getItem("orlnt-text-size"))).toBe("22");
    expect(await page.locator(".source-reading").evaluate((node) => getComputedStyle(node).fontSize)).toBe("22px");
  });

  test("the Hebrew study beside Genesis 3 shows WLC Genesis 3 and is kept by the next chapter", async () => {
    const { page, problems } = await open("/read/GEN/3?translation=LXX2012");
    await page.locator("#lxx2012-verse-1").waitFor();
    const button = page.getByRole("button", { name: "Hebrew", exact: true });
    await button.click();
    expect(await param(page, "panel")).toBe("hebrew");
    await panel(page).getByRole("heading", { name: "Genesis 3:24 (WLC)" }).waitFor();
    expect(await panel(page).locator(".study-panel-eyebrow").textContent()).toBe("Genesis 3");
    expect(await button.getAttribute("aria-pressed")).toBe("true");
    await page.getByRole("navigation", { name: "English Septuagint chapters" }).getByRole("button", { name: "Next chapter →" }).click();
    await page.waitForURL((url) => `${url.pathname}${url.search}` === "/read/GEN/4?translation=LXX2012&panel=hebrew");
    await panel(page).getByRole("heading", { name: "Genesis 4:1 (WLC)" }).waitFor();
    await panel(page).getByRole("button", { name: "Close study panel" }).click();
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent ?? "")).toContain("Hebrew");
    expect(await param(page, "panel")).toBeNull();
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("the Greek study says that Septuagint word analysis is not installed; the chapter stays", async () => {
    const { page } = await open("/read/PSA/151?translation=LXX2012&parallel=1");
    await panel(page).getByText("Septuagint word analysis is not installed in this build.").waitFor();
    expect(await page.getByRole("button", { name: "Greek", exact: true }).getAttribute("aria-pressed")).toBe("true");
    expect(await page.locator("h1").textContent()).toBe("Psalms 151");
    expect(await page.locator("#lxx2012-verse-1").count()).toBe(1);
    expect(await page.getByRole("button", { name: "Hebrew", exact: true }).count()).toBe(1);
    await page.close();
  });
});
