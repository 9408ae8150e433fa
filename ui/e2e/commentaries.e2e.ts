// Commentaries in Chromium against the packed sample: the library view's search and absent
// data, and the passage panel.
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

async function open(address: string): Promise<{ page: Page; problems: { readonly list: readonly string[] }; requests: string[] }> {
  const { page, problems } = await openPage(sample.browser);
  const requests: string[] = [];
  page.on("request", (request) => requests.push(new URL(request.url()).pathname));
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(sample.server.url(address));
  return { page, problems, requests };
}

async function searchBook(page: Page, label: string, words: string): Promise<void> {
  const box = page.getByRole("searchbox", { name: label });
  await box.fill(words);
  await page.getByRole("search", { name: label }).getByRole("button", { name: "Search" }).click();
}

test.each([
  ["Ruth", "RUT", "Noemi", "Noëmi"],
  ["Genesis", "GEN", "jehovah", "Jehovah"],
])("searching K&D on %s folds accents and case", async (name, book, words, found) => {
  const { page, problems } = await open(`/library?view=commentaries&commentaryBook=${book}`);
  await page.getByRole("heading", { level: 1, name: `${name} · Chapter 1` }).waitFor();
  await searchBook(page, `Search K&D commentary on ${name}`, words);
  const results = page.locator(".commentary-results");
  await results.waitFor();
  expect(new URL(page.url()).searchParams.get("commentaryQ")).toBe(words);
  expect(await results.locator(".commentary-hits > li").first().textContent()).toContain(found);
  if (book === "GEN") {
    expect(await results.getByRole("status").textContent()).toBe("103 matching paragraphs · showing the first 100");
    expect(await results.locator(".commentary-hits > li").count()).toBe(100);
  }
  expect(problems.list).toEqual([]);
});

test.each([
  ["/library?view=commentaries", "Lenski on the New Testament is not installed in this build."],
  ["/library?view=commentaries&commentaryBook=ROM&commentaryChapter=6", "Lenski on the New Testament is not installed in this build."],
  ["/library?view=commentaries&commentaryBook=MAL&commentaryChapter=1", "Keil & Delitzsch on Malachi 1 is not installed in this build."],
  ["/library?view=commentaries&commentaryBook=MAL&commentaryQ=Levi", "Keil & Delitzsch on Malachi is not installed in this build."],
])("%s says what is not installed, without a request", async (address, sentence) => {
  const { page, problems, requests } = await open(address);
  await page.getByText(sentence).waitFor();
  expect(await page.getByRole("navigation", { name: "Commentary collections" }).getByRole("link", { name: "Keil & Delitzsch · Old Testament" }).count()).toBe(1);
  expect(requests.filter((path) => path.startsWith("/commentaries/"))).toEqual([]);
  expect(problems.list).toEqual([]);
});

test("a chapter reads with its header, navigation and bookmark", async () => {
  const { page, problems } = await open("/library?view=commentaries&commentary=kd&commentaryBook=RUT&commentaryChapter=99");
  await page.getByRole("heading", { level: 1, name: "Ruth · Chapter 4" }).waitFor();
  expect(await page.getByText("Keil & Delitzsch on the Old Testament · C. F. Keil and F. Delitzsch · 1864–1891").count()).toBe(1);
  expect(await page.getByRole("link", { name: "Read beside Scripture" }).getAttribute("href")).toBe("/read/RUT/4?translation=BSB&passage=RUT.4.1-RUT.4.22&panel=commentary");
  const chapters = page.getByRole("navigation", { name: "Commentary chapters" });
  expect(await chapters.getByRole("link").allTextContents()).toEqual(["← Previous chapter"]);
  const bookmark = page.getByRole("button", { name: "Bookmark" });
  await bookmark.click();
  await page.getByRole("button", { name: "Remove bookmark", pressed: true }).waitFor();
  await chapters.getByRole("link", { name: "← Previous chapter" }).click();
  await page.getByRole("heading", { level: 1, name: "Ruth · Chapter 3" }).waitFor();
  expect(problems.list).toEqual([]);
});

test("the passage panel shows the Keil & Delitzsch chapter group", async () => {
  const { page, problems } = await open("/read/RUT/1?translation=BSB&passage=RUT.1.16&panel=commentary");
  const panel = page.locator("dialog.study-panel");
  await panel.getByRole("heading", { name: "Ruth 1" }).waitFor();
  expect(await panel.getByText("Chapter commentary · Source verse numbering is retained. This group may include adjacent chapters.").count()).toBe(1);
  expect(await panel.getByRole("link", { name: "Open in Study Library →" }).getAttribute("href")).toBe("/library?view=commentaries&commentary=kd&commentaryBook=RUT&commentaryChapter=1");
  expect(await panel.locator("#lenski-RUT-1-p-0").count()).toBe(1);
  expect(problems.list).toEqual([]);
});

test("a New Testament selection says Lenski is not installed", async () => {
  const { page, problems } = await open("/read/ROM/6?translation=BSB&passage=ROM.6.3&panel=commentary");
  await page.locator("dialog.study-panel").getByRole("alert").getByText("Lenski on the New Testament is not installed in this build.").waitFor();
  expect(problems.list).toEqual([]);
});
