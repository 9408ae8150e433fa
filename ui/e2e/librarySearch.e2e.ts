// Library full-text search in Chromium against orlenta-serve on the sample table, whose search
// release holds Keil & Delitzsch and ISBE (the other five collections are empty).
import type { BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveSample, type ContentServer } from "./harness";

let server: ContentServer;
let browser: BrowserContext;

beforeAll(async () => {
  server = await serveSample();
  browser = await launchBrowser();
});
afterAll(closeAll);

const SEARCH = "/library?view=fulltext";

async function searchPage(page: Page, query: string): Promise<void> {
  await page.goto(server.url(`${SEARCH}&${query}`));
  await page.getByRole("heading", { name: "Search resource text", level: 1 }).waitFor();
}

/** The status line once the results are drawn, or the no-results sentence. */
async function results(page: Page): Promise<{ status: string; titles: string[] }> {
  const status = page.getByText(/matching resources · Page \d+ of \d+$/);
  await status.waitFor();
  return { status: (await status.textContent()) ?? "", titles: await page.locator(".fulltext-hit h2").allTextContents() };
}

async function collectionOptions(page: Page): Promise<string[]> {
  return page.getByRole("combobox", { name: "Collection", exact: true }).locator("option").allTextContents();
}

describe("library search on the sample", () => {
  test("a word in three casings and accented finds the same resources", async () => {
    const { page, problems } = await openPage(browser);
    const seen = [];
    for (const word of ["Abraham", "ABRAHAM", "abraham", "Ábrahàm"]) {
      await searchPage(page, `q=${encodeURIComponent(word)}`);
      seen.push({ ...(await results(page)), options: await collectionOptions(page) });
    }
    expect(seen[0]!.titles.length).toBe(20);
    for (const other of seen.slice(1)) expect(other).toEqual(seen[0]);
    expect(problems.list).toEqual([]);
  });

  test("the selector carries the counts and says which collections are not installed", async () => {
    const { page } = await openPage(browser);
    await searchPage(page, "q=sacrifice");
    const { status } = await results(page);
    const options = await collectionOptions(page);
    // The count follows the label, which may hold parentheses of its own ("ISBE (1915)").
    const count = (label: string) => Number(/^ \((\d+)\)/.exec(options.find((option) => option.startsWith(label))?.slice(label.length) ?? "")?.[1]);
    expect(count("Keil & Delitzsch")).toBeGreaterThan(0);
    expect(count("ISBE (1915)")).toBeGreaterThan(0);
    expect(count("All collections")).toBe(count("Keil & Delitzsch") + count("ISBE (1915)"));
    expect(status.startsWith(`${count("All collections").toLocaleString("en-US")} matching resources`)).toBe(true);
    expect(options).toContain("Lenski (0) (not installed)");
    expect(options).toContain("Lutheran Cyclopedia (1899) (0) (not installed)");
  });

  test("a quoted phrase needs its words together; the words alone find at least as much", async () => {
    const { page } = await openPage(browser);
    const total = async (query: string) => {
      await searchPage(page, `q=${encodeURIComponent(query)}`);
      return Number((await results(page)).status.split(" ")[0]!.replace(/,/g, ""));
    };
    const phrase = await total('"burnt offering"');
    const words = await total("offering burnt");
    expect(phrase).toBeGreaterThan(0);
    expect(words).toBeGreaterThan(phrase);
    await searchPage(page, `q=${encodeURIComponent('"burnt offering"')}`);
    await results(page);
    const marks = await page.locator(".fulltext-hit .fulltext-excerpt mark").allTextContents();
    expect(marks.length).toBeGreaterThan(0);
    for (const mark of marks) expect(mark.toLowerCase().replace(/[^a-z]+/g, " ")).toBe("burnt offering");
  });

  test("a source book keeps only Keil & Delitzsch on Genesis", async () => {
    const { page } = await openPage(browser);
    await searchPage(page, "q=Abraham&searchBook=GEN");
    await results(page);
    await page.getByText("Book filtering uses recorded commentary chapter groups", { exact: false }).waitFor();
    const options = await collectionOptions(page);
    const kd = options.find((option) => option.startsWith("Keil & Delitzsch"))!;
    expect(options).toContain("ISBE (1915) (0)");
    expect(options[0]).toBe(`All collections ${/\(\d+\)/.exec(kd)![0]}`);
    const sources = await page.locator(".fulltext-hit-source").allTextContents();
    expect(sources.every((source) => source.startsWith("Keil & Delitzsch"))).toBe(true);
  });

  test("a match opens in context and Escape returns with the scroll and the focus", async () => {
    const { page, problems } = await openPage(browser);
    await searchPage(page, "q=Abraham");
    await results(page);
    const link = page.locator(".fulltext-hit").nth(12).getByRole("link", { name: "Open in context →" });
    await link.scrollIntoViewIfNeeded();
    const scrolled = await page.evaluate(() => window.scrollY);
    expect(scrolled).toBeGreaterThan(0);
    const target = await link.getAttribute("data-search-target");
    await link.click();
    await page.getByRole("button", { name: "← Back to search results" }).first().waitFor();
    const focused = page.locator(".fulltext-block-match");
    await focused.waitFor();
    expect(await focused.evaluate((element) => element === document.activeElement)).toBe(true);
    expect(await focused.locator("mark").count()).toBeGreaterThan(0);
    expect(await page.getByText(/^Source release: /).textContent()).toContain(". Search formatting is derived from the published resource");

    await page.keyboard.press("Escape");
    await results(page);
    await page.waitForFunction((expected) => (document.activeElement as HTMLElement | null)?.dataset.searchTarget === expected, target);
    expect(Math.abs((await page.evaluate(() => window.scrollY)) - scrolled)).toBeLessThanOrEqual(1);
    expect(new URL(page.url()).search).toBe("?view=fulltext&q=Abraham");
    expect(problems.list).toEqual([]);
  });

  test("a collection without documents says it is not installed", async () => {
    const { page } = await openPage(browser);
    await searchPage(page, "q=grace&collection=lutheran");
    await page.getByText("This collection is not installed in this build.").waitFor();
    expect(await page.locator(".fulltext-hit").count()).toBe(0);
  });
});
