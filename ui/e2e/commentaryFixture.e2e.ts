// Commentaries on a fixture tree with its own release profile: Lenski Romans 1 and 6 and Matthew 2,
// Keil & Delitzsch Leviticus 5 and Obadiah, with annotations, translation labels and search files.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import type { BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { commentaryFixture } from "../src/reference/fixtures/commentaryFixture";
import { closeAll, launchBrowser, openPage, SAMPLE_CONTENT_DIR, serveFixtureWithProfile, SHELL_ASSET_FOLDERS, type ContentServer } from "./harness";

let server: ContentServer;
let browser: BrowserContext;

beforeAll(async () => {
  const files = Object.fromEntries(Object.entries(commentaryFixture().files).map(([path, body]) => [path.slice(1), body]));
  server = await serveFixtureWithProfile({
    copy: [...SHELL_ASSET_FOLDERS, "corpus/bsb-2026-09-05-m2-v1/ROM", "corpus/bsb-2026-09-05-m2-v1/MAT", "corpus/bsb-ot-2026-10-07-v1/LEV"],
    files: { ...files, "library/index.json": readFileSync(join(SAMPLE_CONTENT_DIR, "library/index.json"), "utf8") },
  });
  browser = await launchBrowser();
}, 600_000);
afterAll(closeAll);

async function open(address: string): Promise<{ page: Page; problems: { readonly list: readonly string[] } }> {
  const { page, problems } = await openPage(browser);
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(server.url(address));
  return { page, problems };
}

const panel = (page: Page) => page.locator("dialog.study-panel");

test("Romans 6:3 shows its section with paragraph 11 as Lenski's translation, its marker apart", async () => {
  const { page, problems } = await open("/read/ROM/6?translation=BSB&passage=ROM.6.3&panel=commentary");
  await panel(page).getByRole("heading", { name: "Romans 6:3–4" }).waitFor();
  const quotation = panel(page).getByRole("blockquote", { name: "Lenski’s translation" });
  await quotation.waitFor();
  expect(await quotation.getAttribute("id")).toBe("lenski-ROM-6-p-11");
  expect(await quotation.locator(".verse-marker").textContent()).toBe("3) ");
  expect(await panel(page).getByRole("link", { name: "Open in Study Library →" }).getAttribute("href")).toBe("/library?view=commentaries&commentaryBook=ROM&commentaryChapter=6");
  await panel(page).getByRole("button", { name: "Read chapter commentary" }).click();
  await expect.poll(() => panel(page).locator("[id^='lenski-ROM-6-p-']").count()).toBe(60);
  expect(problems.list).toEqual([]);
});

test("Matthew 2:18 names the verse without its own anchor", async () => {
  const { page, problems } = await open("/read/MAT/2?translation=BSB&passage=MAT.2.18&panel=commentary");
  await panel(page).getByText("No separate verse anchor is available for 18. The text remains available in the chapter commentary.").waitFor();
  expect(problems.list).toEqual([]);
});

test("Leviticus 5:1 shows the whole Keil & Delitzsch group with its related sections", async () => {
  const { page, problems } = await open("/read/LEV/5?translation=BSB&passage=LEV.5.1&panel=commentary");
  await panel(page).getByText("Chapter commentary · Source verse numbering is retained. This group may include adjacent chapters.").waitFor();
  await panel(page).getByText("Related source sections stored in other chapter groups (1)").click();
  expect(await panel(page).getByRole("link", { name: "Lev 5:1-13. · Open in group 4" }).getAttribute("href")).toBe(
    "/library?view=commentaries&commentary=kd&commentaryBook=LEV&commentaryChapter=4&commentaryParagraph=7",
  );
  expect(await panel(page).locator("[id^='lenski-LEV-5-p-']").count()).toBe(4);
  expect(problems.list).toEqual([]);
});

test("the library lists Lenski's books and reads an introduction", async () => {
  const { page, problems } = await open("/library?view=commentaries");
  await page.getByRole("heading", { level: 1, name: "Lenski on the New Testament" }).waitFor();
  expect(await page.getByText("R. C. H. Lenski · 27 books").count()).toBe(1);
  await page.getByRole("link", { name: "Romans", exact: true }).click();
  await page.getByRole("heading", { level: 1, name: "Romans · Chapter 1" }).waitFor();
  await page.getByRole("combobox", { name: "Chapter" }).selectOption("intro");
  await page.getByRole("heading", { level: 1, name: "Romans · Introduction" }).waitFor();
  expect(new URL(page.url()).search).toBe("?view=commentaries&commentaryBook=ROM&commentaryChapter=1&commentaryView=intro");
  expect(await page.locator("[id^='lenski-ROM-1-p-']").allTextContents()).toEqual(["Introduction paragraph 0.", "Introduction paragraph 1."]);
  expect(problems.list).toEqual([]);
});

test("a Lenski search with 150 hits shows 100 cards", async () => {
  const { page, problems } = await open("/library?view=commentaries&commentaryBook=ROM&commentaryChapter=6&commentaryQ=baptized");
  await page.getByText("150 matching paragraphs · showing the first 100").waitFor();
  expect(await page.locator(".commentary-hits > li").count()).toBe(100);
  await page.getByRole("button", { name: "Clear" }).click();
  await page.getByRole("heading", { level: 1, name: "Romans · Chapter 6" }).waitFor();
  expect(new URL(page.url()).searchParams.has("commentaryQ")).toBe(false);
  expect(problems.list).toEqual([]);
});

test("a Keil & Delitzsch book of one chapter says so on its card", async () => {
  const { page, problems } = await open("/library?view=commentaries&commentary=kd");
  const card = page.locator(".commentary-books li", { has: page.getByRole("link", { name: "Obadiah" }) });
  expect(await card.locator(".muted").textContent()).toBe("1 chapter");
  expect(problems.list).toEqual([]);
});
