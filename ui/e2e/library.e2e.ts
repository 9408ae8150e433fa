// The study library in Chromium against orlenta-serve: the sample table, and fixture tables for
// a missing and an incomplete library index.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { releaseCount } from "../src/content/releaseProfile";
import { launchBrowser, openPage, sampleSession, serveFixture, SHELL_ASSET_FOLDERS } from "./harness";

const LEMMA_COUNT = releaseCount("library/index.json", "lemmaCount") ?? 0;
const BOOKMARKS_KEY = "orlnt-library-bookmarks";

const sample = sampleSession();

async function libraryReady(page: Page): Promise<void> {
  await page.locator(".library-results").waitFor();
  await page.getByRole("status", { name: "Loading the Study Library" }).waitFor({ state: "detached" });
}

/** A value kept in the page's script state: gone after a full page load. */
function markPage(page: Page): Promise<void> {
  return page.evaluate(() => void ((window as unknown as { __sameDocument: boolean }).__sameDocument = true));
}

function isSamePage(page: Page): Promise<boolean> {
  return page.evaluate(() => (window as unknown as { __sameDocument?: boolean }).__sameDocument === true);
}

const searchBox = (page: Page) => page.getByRole("searchbox", { name: "Find in this collection" });

describe("the study library on the sample", () => {
  test("the overview shows the twelve cards in order with the lexicon's count and what is not installed", async () => {
    expect(LEMMA_COUNT).toBeGreaterThan(0);
    const { page, problems } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library"));
    await libraryReady(page);
    const cards = page.getByRole("list", { name: "Library collections" }).getByRole("link");
    const titles = await cards.locator(".library-card-title").allTextContents();
    expect(titles).toEqual([
      "Textual Comparisons", "Gospel Parallels", "NT/OT Connections", "Lectionary", "Greek Word Studies", "Greek Lexicon",
      "Hebrew Word Studies", "Septuagint Research", "Encyclopedias", "Commentaries", "Search resource text", "Study Packets",
    ]);
    const badge = (title: string) => cards.filter({ hasText: title }).locator(".library-card-count").textContent();
    expect(await badge("Greek Lexicon")).toBe(LEMMA_COUNT.toLocaleString("en-US"));
    expect(await badge("Textual Comparisons")).toBe("Not installed");
    expect(await badge("Greek Word Studies")).toBe("Not installed");
    expect(await page.getByRole("heading", { level: 1 }).textContent()).toBe("Explore Scripture and its study resources.");
    expect(await page.getByRole("navigation", { name: "Policies and support" }).getByRole("link").allTextContents()).toEqual([
      "Sources",
      "Downloads",
    ]);
    expect(problems.list).toEqual([]);
  });

  test("ABBA finds ἀββά in the lexicon", async () => {
    const { page, problems } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library?view=lexicon&q=ABBA"));
    await libraryReady(page);
    const titles = await page.locator(".library-entry-title").allTextContents();
    expect(titles).toContain("ἀββά");
    expect(await searchBox(page).inputValue()).toBe("ABBA");
    expect(problems.list).toEqual([]);
  });

  // The sample's lexicon has more than 99 pages; a page past its last stands for the case.
  test("a page past the last of the lexicon shows its last page", async () => {
    const last = Math.ceil(LEMMA_COUNT / 40);
    const { page } = await openPage(sample.browser);
    await page.goto(sample.server.url(`/library?view=lexicon&page=${last + 99}`));
    await libraryReady(page);
    const pager = page.getByRole("navigation", { name: "Result pages" });
    expect(await pager.textContent()).toContain(`Page ${last} of ${last}`);
    expect(await pager.getByRole("link").allTextContents()).toEqual(["← Previous"]);
    expect(await page.locator(".library-entry-list > li").count()).toBe(LEMMA_COUNT - (last - 1) * 40);
  });

  test("/library?article=abba says the word studies are not installed", async () => {
    const { page, problems } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library?article=abba"));
    await libraryReady(page);
    expect(await page.locator(".library-results").textContent()).toBe("This collection is not installed in this build.");
    expect(await page.getByRole("link", { name: "← Back to Study Library" }).getAttribute("href")).toBe("/library?view=overview");
    expect(problems.list).toEqual([]);
  });

  test("choosing a collection moves in-page with one history entry and focus at the top; back restores it", async () => {
    const { page, problems } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library?view=lexicon&q=abba"));
    await libraryReady(page);
    await searchBox(page).fill("typed only");
    await markPage(page);
    const historyLength = await page.evaluate(() => history.length);

    await page.getByRole("combobox", { name: "Library collection" }).selectOption("overview");
    await page.getByRole("list", { name: "Library collections" }).waitFor();
    expect(page.url()).toBe(sample.server.url("/library?view=overview"));
    await page.waitForFunction(() => document.activeElement?.id === "library-results");
    expect(await page.evaluate(() => window.scrollY)).toBe(0);

    await page.getByRole("link", { name: /^Greek Lexicon/ }).click();
    await searchBox(page).waitFor();
    expect(page.url()).toBe(sample.server.url("/library?view=lexicon"));
    expect(await searchBox(page).inputValue()).toBe("");
    expect(await page.evaluate(() => history.length)).toBe(historyLength + 2);
    expect(await isSamePage(page)).toBe(true);

    await page.goBack();
    await page.getByRole("list", { name: "Library collections" }).waitFor();
    await page.goBack();
    await page.locator(".library-entry-title").first().waitFor();
    expect(page.url()).toBe(sample.server.url("/library?view=lexicon&q=abba"));
    expect(await searchBox(page).inputValue()).toBe("abba");
    expect(await isSamePage(page)).toBe(true);
    expect(problems.list).toEqual([]);
  });

  test("searching loads the page with the trimmed query from page 1", async () => {
    const { page, problems } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library?view=lexicon&page=3"));
    await libraryReady(page);
    await markPage(page);
    await searchBox(page).fill("  ἀγάπη  ");
    await Promise.all([page.waitForEvent("load"), page.getByRole("button", { name: "Search" }).click()]);
    await libraryReady(page);
    expect(decodeURIComponent(page.url())).toBe(decodeURIComponent(sample.server.url("/library?view=lexicon&q=ἀγάπη")));
    expect(await isSamePage(page)).toBe(false);
    expect(await page.locator(".library-entry-title").allTextContents()).toContain("ἀγάπη");
    expect(problems.list).toEqual([]);
  });

  test("the shelves show the seeded lists without retired addresses, and Save adds a bookmark", async () => {
    const { page, problems } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library"));
    await page.evaluate((key) => {
      const entry = (url: string, label: string, detail = "") => ({ url, label, detail, savedAt: 1 });
      localStorage.setItem("orlnt-recent-passages", JSON.stringify([entry("/read/JHN/3?translation=BSB&passage=JHN.3.16&panel=greek", "John 3:16", "BSB")]));
      localStorage.setItem(key, JSON.stringify([entry("/library?view=historical", "Retired view"), entry("/library?view=lexicon", "Greek Lexicon")]));
    }, BOOKMARKS_KEY);
    await page.reload();
    await libraryReady(page);
    const shelves = page.getByRole("region", { name: "Your recent and saved study links" });
    expect(await shelves.locator("h2").allTextContents()).toEqual(["Continue reading", "Bookmarks"]);
    expect(await shelves.getByRole("link").evaluateAll((links) => links.map((link) => [link.querySelector("strong")?.textContent, link.getAttribute("href")]))).toEqual([
      ["John 3:16", "/read/JHN/3?passage=JHN.3.16&translation=BSB"],
      ["Greek Lexicon", "/library?view=lexicon"],
    ]);

    await page.goto(sample.server.url("/library?view=lexicon&q=abba"));
    await libraryReady(page);
    await page.getByRole("listitem").filter({ hasText: "ἀββά" }).getByRole("button", { name: "Save" }).click();
    await shelves.getByText("ἀββά").waitFor();
    const stored = await page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? "[]").map((entry: { label: string }) => entry.label), BOOKMARKS_KEY);
    expect(stored).toEqual(["ἀββά", "Retired view", "Greek Lexicon"]);
    expect(problems.list).toEqual([]);
  });

  test("with storage disabled the library still works and keeps what Save does for this page", async () => {
    const blocked = await launchBrowser({ storage: "blocked" });
    const { page, problems } = await openPage(blocked);
    await page.goto(sample.server.url("/library?view=lexicon&q=agap"));
    await libraryReady(page);
    const shelves = page.getByRole("region", { name: "Your recent and saved study links" });
    expect(await shelves.getByRole("link").count()).toBe(0);
    for (const lemma of ["ἀγάπη", "ἀγαπάω"]) {
      await page.getByRole("listitem").filter({ has: page.getByRole("link", { name: lemma, exact: true }) }).getByRole("button", { name: "Save" }).click();
    }
    await page.getByRole("button", { name: "Saved" }).nth(1).waitFor();
    expect(await shelves.locator("strong").allTextContents()).toEqual(["ἀγαπάω", "ἀγάπη"]);
    expect(problems.list).toEqual([]);
  });
});

describe("a table with a broken library index", () => {
  test.each([
    ["missing", undefined, "The Study Library could not be loaded."],
    ["declaring one lemma fewer than the release", { lemmaCount: LEMMA_COUNT - 1 }, "The Study Library release is incomplete."],
  ])("an index %s shows its alert and no collection view", async (_, changes, message) => {
    const index = { schemaVersion: 1, comparisonCount: 0, articleCount: 0, lemmaCount: LEMMA_COUNT, words: [], comparisons: [], articles: [], ...changes };
    const fixture = await serveFixture({ copy: SHELL_ASSET_FOLDERS, files: changes ? { "library/index.json": index } : {} });
    const { page, problems } = await openPage(sample.browser);
    await page.goto(fixture.url("/library?view=lexicon"));
    expect(await page.getByRole("alert").textContent()).toBe(message);
    expect(await page.locator(".library-results").textContent()).toBe(message);
    expect(await page.getByRole("region", { name: "Your recent and saved study links" }).count()).toBe(0);
    expect(problems.list).toEqual([]);
  });
});
