// The reader workspace in Chromium against orlenta-serve with a small fixture tree.
import type { BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveFixture, type ContentServer } from "./harness";
import { fixtureChapter, focusOn, readerFixtureTree, readerSettled, seedStorage } from "./fixtures/reader/pages";

let server: ContentServer;
let browser: BrowserContext;

beforeAll(async () => {
  server = await serveFixture(readerFixtureTree());
  browser = await launchBrowser();
});
afterAll(closeAll);

async function freshPage(local: Record<string, string> = {}): Promise<Page> {
  const { page } = await openPage(browser);
  await seedStorage(page, server.origin, local);
  return page;
}

async function open(page: Page, path: string): Promise<void> {
  await page.goto(server.url(path));
  await readerSettled(page);
}

const pathAndQuery = (page: Page) => page.evaluate(() => location.pathname + location.search);
const readJson = (page: Page, key: string) => page.evaluate((name) => JSON.parse(localStorage.getItem(name) ?? "null"), key);

describe("start address", () => {
  test.each([
    ["a saved reading position", JSON.stringify({ url: "/read/ROM/8?translation=YLT", y: 1200 }), "/read/ROM/8?translation=YLT", "Romans 8", "Young’s Literal Translation (1898)", 1200],
    ["a saved position that is not a reading address", JSON.stringify({ url: "/search?q=grace", y: 1200 }), "/", "John 1", "Berean Standard Bible", 0],
    ["an unreadable saved position", "{", "/", "John 1", "Berean Standard Bible", 0],
  ])("/ with %s", async (_, saved, address, title, edition, y) => {
    const page = await freshPage({ "orlnt-position": saved });
    await open(page, "/");
    expect(await pathAndQuery(page)).toBe(address);
    expect(await page.locator("h1.chapter-title").textContent()).toBe(title);
    expect(await page.locator(".reading-header .chapter-edition").textContent()).toBe(edition);
    await page.waitForFunction((expected) => Math.round(window.scrollY) === expected, y);
    await page.close();
  });
});

describe("reading a chapter", () => {
  test("verses=16-18 selects the verses, centres verse 16 and records the recent passage", async () => {
    const page = await freshPage();
    await open(page, "/read/JHN/3?verses=16-18");
    const selected = await page.locator("sup.verse-number[data-selected='true'] a").allTextContents();
    expect(selected).toEqual(["16", "17", "18"]);
    expect(await page.locator(".selected-passage").textContent()).toBe("Selected: John 3:16–18");
    // Verse 16 comes to the vertical centre once the page has settled.
    await page.waitForFunction(() => {
      const box = document.getElementById("JHN.3.16")!.getBoundingClientRect();
      return Math.abs(box.top + box.height / 2 - window.innerHeight / 2) < 2;
    });
    const [recent] = await readJson(page, "orlnt-recent-passages");
    expect(recent).toMatchObject({ url: "/read/JHN/3?verses=16-18", label: "John 3:16–18", detail: "Berean Standard Bible" });
    await page.close();
  });

  test("Romans 14:23–26 loads Romans 16 and gives each relocated verse its own notice", async () => {
    const page = await freshPage();
    await open(page, "/read/ROM/14?translation=BSB&passage=ROM.14.23-ROM.14.26");
    expect(await page.locator(".coverage-notice").allTextContents()).toEqual([24, 25, 26].map(
      (verse) =>
        `Romans 14:${verse} has an edition-specific numbering or placement relationship. Source: ROM.16.${verse + 1}. The source chapter is included below. `,
    ));
    expect(await page.locator(".chapter-heading .chapter-title").allTextContents()).toEqual(["Romans 16"]);
    expect(await page.locator("#ROM\\.16\\.25").getAttribute("data-selected")).toBe("true");
    await page.close();
  });

  test("a lectionary panel is removed from the address in place", async () => {
    const page = await freshPage();
    const entries = await page.evaluate(() => history.length);
    await open(page, "/read/JHN/3?translation=BSB&panel=lectionary&lectionarySeries=one-year&lectionaryYear=A&lectionaryPage=2&lectionaryObservance=easter");
    expect(await pathAndQuery(page)).toBe("/read/JHN/3?translation=BSB");
    expect(await page.evaluate(() => history.length)).toBe(entries + 1);
    await page.close();
  });

  test("the verse links, note calls and text runs carry their markings", async () => {
    const page = await freshPage();
    await open(page, "/read/JHN/3");
    const link = page.locator("#JHN\\.3\\.16 a");
    expect(await link.getAttribute("href")).toBe("/read/JHN/3?translation=BSB&passage=JHN.3.16");
    expect(await link.getAttribute("aria-label")).toBe("Study John 3:16");
    expect(await link.getAttribute("data-study-reference")).toBe("JHN.3.16");
    const linkId = await link.getAttribute("id");
    const run = page.locator("span[data-study-anchors='JHN.3.16']").first();
    expect(await run.getAttribute("data-study-focus")).toBe(linkId);
    await page.getByRole("button", { name: "BSB publisher note" }).first().click();
    expect(await page.locator(".note-popover").textContent()).toContain("Or born from above");
    await page.close();
  });

  test("the passage popover goes to a chapter and the chapter steps cross books", async () => {
    const page = await freshPage();
    await open(page, "/read/MAT/1?translation=N1904");
    await page.getByRole("button", { name: "Previous chapter" }).click();
    await readerSettled(page);
    expect(await pathAndQuery(page)).toBe("/read/MAL/4?translation=BSB");
    expect(await page.locator("h1.chapter-title").textContent()).toBe("Malachi 4");
    expect(await page.locator(".disclosure-line").textContent()).toBe("Old Testament English reading.");
    await focusOn(page, "reading");
    await page.getByRole("button", { name: "Malachi 4 ⌄" }).click();
    await page.getByLabel("Book", { exact: true }).selectOption("JHN");
    expect(await page.getByLabel("Chapter", { exact: true }).inputValue()).toBe("1");
    await page.getByLabel("Chapter", { exact: true }).selectOption("3");
    await page.getByRole("button", { name: "OK" }).click();
    await readerSettled(page);
    expect(await pathAndQuery(page)).toBe("/read/JHN/3?translation=BSB");
    await page.close();
  });
});

describe("failures", () => {
  test.each([
    ["/read/JHN/22", "Unknown chapter."],
    ["/read/jhn/1", "That reading link is not valid."],
    ["/elsewhere", "That reading link is not valid."],
    ["/read/JHN/3?verses=18-16", "A passage must end after it begins."],
    ["/read/JHN/3?translation=XYZ", "The edition XYZ is not installed."],
    ["/read/GEN/1?translation=N1904", "This Greek edition covers the New Testament. Choose an English edition for Old Testament reading."],
    ["/read/ROM/8?translation=MSB", "This edition is not installed in this build."],
    ["/search?q=logos&translation=N1904", "Text search is available in the four English editions. Use Explore Greek for source-backed word analysis."],
  ])("%s shows its message with a way back", async (path, message) => {
    const page = await freshPage();
    await open(page, path);
    const alert = page.getByRole("alert");
    expect(await alert.locator("h2").textContent()).toBe("Unable to open this request");
    expect(await alert.locator("p").textContent()).toBe(message);
    expect(await page.getByLabel("Go to a passage or search Scripture").isEnabled()).toBe(true);
    await alert.getByRole("button", { name: "Open John 1" }).click();
    await readerSettled(page);
    expect(await page.locator("h1.chapter-title").textContent()).toBe("John 1");
    await page.close();
  });
});

describe("typed input and search", () => {
  test.each([
    ["grace", "/search?q=grace&translation=BSB&book=&page=1", "32 results for “grace”", "John 1:14", "grace"],
    ['"in the beginning"', "/search?q=%22in+the+beginning%22&translation=BSB&book=&page=1", "3 results for “\"in the beginning\"”", "Genesis 1:1", "In the beginning"],
  ])("typing %s searches", async (typed, address, status, firstHit, firstMark) => {
    const page = await freshPage();
    await open(page, "/read/JHN/3");
    await page.getByLabel("Go to a passage or search Scripture").fill(typed);
    await page.getByRole("button", { name: "Go" }).click();
    await readerSettled(page);
    expect(await pathAndQuery(page)).toBe(address);
    expect(await page.locator(".search-status").textContent()).toBe(status);
    expect(await page.locator(".search-hits a").first().textContent()).toBe(firstHit);
    expect(await page.locator(".search-hits mark").first().textContent()).toBe(firstMark);
    await page.close();
  });

  test("typing John 99 shows the range error and stays", async () => {
    const page = await freshPage();
    await open(page, "/read/JHN/3");
    await page.getByLabel("Go to a passage or search Scripture").fill("John 99");
    await page.getByLabel("Go to a passage or search Scripture").press("Enter");
    expect(await page.getByRole("alert").locator("p").textContent()).toBe("Unknown chapter.");
    expect(await pathAndQuery(page)).toBe("/read/JHN/3");
    await page.close();
  });

  test("the pager and the book filter open their pages", async () => {
    const page = await freshPage();
    await open(page, "/search?q=grace&translation=BSB");
    expect(await page.locator(".pager-page").textContent()).toBe("Page 1 of 2");
    expect(await page.locator(".search-hits li").count()).toBe(20);
    await page.getByRole("link", { name: "Next results" }).click();
    await readerSettled(page);
    expect(await page.locator(".pager-page").textContent()).toBe("Page 2 of 2");
    expect(await page.locator(".search-hits li").count()).toBe(12);
    await page.getByLabel("Search within").selectOption("JHN");
    await readerSettled(page);
    expect(await pathAndQuery(page)).toBe("/search?q=grace&translation=BSB&book=JHN&page=1");
    expect(await page.locator(".search-status").textContent()).toBe("3 results for “grace”");
    await page.close();
  });
});

describe("stored reading state", () => {
  test("the eighth recent passage pushes out the oldest and a revisit moves to the front", async () => {
    const stored = Array.from({ length: 8 }, (_, i) => ({ url: `/read/ROM/${i + 1}`, label: `Romans ${i + 1}`, detail: "Berean Standard Bible", savedAt: 8 - i }));
    const page = await freshPage({ "orlnt-recent-passages": JSON.stringify(stored) });
    await open(page, "/read/JHN/3");
    let recent = (await readJson(page, "orlnt-recent-passages")) as { url: string }[];
    expect(recent.map((entry) => entry.url)).toEqual(["/read/JHN/3", ...stored.slice(0, 7).map((entry) => entry.url)]);
    await open(page, "/read/ROM/8?translation=YLT");
    await open(page, "/read/JHN/3");
    recent = (await readJson(page, "orlnt-recent-passages")) as { url: string }[];
    expect(recent.map((entry) => entry.url)).toEqual(["/read/JHN/3", "/read/ROM/8?translation=YLT", ...stored.slice(0, 6).map((entry) => entry.url)]);
    await page.getByRole("button", { name: "John 3 ⌄" }).click();
    expect(await page.locator(".recent-passages .recent-label").allTextContents()).toEqual(["John 3:1–36", "Romans 8:1–39", "Romans 1", "Romans 2"]);
    await page.close();
  });

  test("text size persists across a reload and stops at its limits", async () => {
    const page = await freshPage({ "orlnt-text-size": "31" });
    await open(page, "/read/JHN/3");
    await page.getByRole("button", { name: "Reading settings" }).click();
    const increase = page.getByRole("button", { name: "Increase text size" });
    await increase.click();
    expect(await increase.isDisabled()).toBe(true);
    expect(await page.evaluate(() => localStorage.getItem("orlnt-text-size"))).toBe("32");
    await page.reload();
    await readerSettled(page);
    expect(await page.locator(".scripture-text").first().evaluate((el) => getComputedStyle(el).fontSize)).toBe("32px");
    await page.close();
  });

  test("the reader guide stays dismissed", async () => {
    const page = await freshPage();
    await open(page, "/read/JHN/3");
    await page.getByRole("button", { name: "Dismiss reader guide" }).click();
    await page.reload();
    await readerSettled(page);
    expect(await page.locator(".reader-guide").count()).toBe(0);
    await page.getByRole("button", { name: "Reading settings" }).click();
    await page.getByRole("button", { name: "Show reader guide" }).click();
    expect(await page.locator(".reader-guide summary").textContent()).toBe("Reader guide");
    await page.close();
  });
});

describe("selection and study tools", () => {
  test("copy selection puts the quotation on the clipboard", async () => {
    await browser.grantPermissions(["clipboard-read", "clipboard-write"], { origin: server.origin });
    const page = await freshPage();
    await open(page, "/read/JHN/3?verses=16-17");
    await page.getByRole("button", { name: "Copy selection" }).click();
    await page.locator(".copy-status", { hasText: "Selection copied with reference." }).waitFor();
    const segments = fixtureChapter("bsb-2026-09-05-m2-v1", "JHN", 3).segments;
    const text = ["JHN.3.16", "JHN.3.17"].map((id) => segments.find((segment) => segment.id === id)!.text.trim()).join(" ");
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(`${text}\n\nJohn 3:16–17 — Berean Standard Bible`);
    await page.close();
  });

  test("the verse picker and clear selection open their addresses", async () => {
    const page = await freshPage();
    await open(page, "/read/JHN/3");
    await page.getByRole("button", { name: "Select verses" }).click();
    await page.getByLabel("From verse").selectOption("20");
    expect(await page.getByLabel("Through verse").inputValue()).toBe("20");
    await page.getByLabel("Through verse").selectOption("21");
    await page.getByRole("button", { name: "Apply selection" }).click();
    await readerSettled(page);
    expect(await pathAndQuery(page)).toBe("/read/JHN/3?translation=BSB&passage=JHN.3.20-JHN.3.21");
    await page.getByRole("button", { name: "Clear selection" }).click();
    await readerSettled(page);
    expect(await pathAndQuery(page)).toBe("/read/JHN/3?translation=BSB");
    expect(await page.locator(".selected-passage").count()).toBe(0);
    await page.close();
  });

  test("a study tool opens its panel mode pressed, and closing returns to the reading", async () => {
    const page = await freshPage();
    await open(page, "/read/JHN/3?translation=BSB");
    await page.locator("#open-greek").click();
    await readerSettled(page);
    expect(await pathAndQuery(page)).toBe("/read/JHN/3?translation=BSB&passage=JHN.3.1-JHN.3.36&panel=greek");
    expect(await page.locator("#open-greek").getAttribute("aria-pressed")).toBe("true");
    expect(await page.locator("#open-compare").getAttribute("aria-pressed")).toBe("false");
    await page.getByRole("button", { name: "Close study" }).click();
    await readerSettled(page);
    expect(await pathAndQuery(page)).toBe("/read/JHN/3?translation=BSB");
    await focusOn(page, "open-greek");
    await page.close();
  });
});

describe("storage disabled", () => {
  test("the page still reads and says its preferences cannot be saved", async () => {
    const blocked = await launchBrowser({ storage: "blocked" });
    const { page } = await openPage(blocked);
    await page.goto(server.url("/read/JHN/3"));
    await readerSettled(page);
    expect(await page.locator("#JHN\\.3\\.16").isVisible()).toBe(true);
    expect(await page.locator(".storage-notice").textContent()).toBe("Reading preferences could not be saved on this device.");
    expect(await page.locator(".scripture-text").first().evaluate((el) => getComputedStyle(el).fontSize)).toBe("21px");
    expect(await page.locator(".reader-guide").count()).toBe(1);
  });
});
