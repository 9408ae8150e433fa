// The library's Hebrew collection on the packed sample: explorer search, a lemma page's
// occurrences and their links into the source reader, return addresses, absent studies.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

async function open(address: string): Promise<Page> {
  const { page } = await openPage(sample.browser);
  await page.goto(sample.server.url(address));
  return page;
}

const rowKeys = (page: Page) =>
  page.locator(".hebrew-explorer-rows li > a").evaluateAll((links) => links.map((link) => link.textContent?.split(" · ").pop() ?? ""));

async function searchExplorer(page: Page, words: string): Promise<void> {
  await page.getByRole("searchbox", { name: "Find in this collection" }).fill(words);
  await page.getByRole("button", { name: "Search", exact: true }).click();
  await page.waitForURL((url) => url.searchParams.get("q") === words);
}

describe("Hebrew word explorer on the sample", () => {
  test.each([
    ["an English gloss word", "castle", ["A1001", "H1002"]],
    ["a pointed word", "בְּרֵאשִׁית", ["H7225"]],
    ["an unpointed word", "בראשית", ["H7225"]],
  ])("finds rows by %s", async (_kind, words, keys) => {
    const page = await open("/library?view=hebrew&words=1");
    await page.getByText("9,255 source lemma keys").waitFor();
    await searchExplorer(page, words);
    await page.getByText(`${keys.length} source lemma keys`).waitFor();
    await expect(rowKeys(page)).resolves.toEqual(keys);
    await page.close();
  });

  test("H853 counts as the index does and its last page holds the remainder, numbered on", async () => {
    const page = await open("/library?view=hebrew&hebrew=H853&page=9999");
    await page.getByRole("heading", { name: "10,978 written-text occurrences" }).waitFor();
    const list = page.locator("ol.hebrew-occurrences");
    await expect(list.locator("> li").count()).resolves.toBe(10978 - 365 * 30);
    await expect(list.getAttribute("start")).resolves.toBe(String(365 * 30 + 1));
    await expect(page.getByText("Page 366", { exact: true }).isVisible()).resolves.toBe(true);
    await expect(page.getByRole("button", { name: "Next" }).isDisabled()).resolves.toBe(true);
    await expect(page.locator(".hebrew-occurrence-context mark").first().textContent()).resolves.not.toBe("");
    await page.close();
  });

  test("an occurrence opens the WLC reader on the word, with a way back to the same explorer page", async () => {
    const explorer = "/library?view=hebrew&hebrew=H7225&page=2";
    const page = await open(explorer);
    const first = page.locator("ol.hebrew-occurrences > li").first().getByRole("link");
    await first.waitFor();
    const href = (await first.getAttribute("href")) ?? "";
    expect(href).toMatch(/^\/read\/[A-Z0-9]+\/\d+\?translation=WLC&verses=\d+&word=\w{5}&explorer=/);
    const token = /&word=(\w{5})/.exec(href)?.[1] ?? "";
    await first.click();
    await page.waitForURL((url) => url.pathname.startsWith("/read/"));
    await expect(page.locator(`#hebrew-token-${token}`).getAttribute("aria-pressed")).resolves.toBe("true");
    const back = page.getByRole("link", { name: "← Back to Hebrew Explorer results" });
    await expect(back.getAttribute("href")).resolves.toBe(explorer);
    await page.close();
  });

  test.each([
    ["/read/GEN/1?translation=BSB", false],
    ["/read/GEN/1?translation=BSB&panel=hebrew", true],
    ["/read/GEN/1?translation=WLC", true],
  ])("a returnTo of %s gives a return link: %s", async (returnTo, kept) => {
    const page = await open(`/library?view=hebrew&words=1&returnTo=${encodeURIComponent(returnTo)}`);
    await page.getByText("9,255 source lemma keys").waitFor();
    await expect(page.getByRole("link", { name: "← Return to Scripture" }).count()).resolves.toBe(kept ? 1 : 0);
    await page.close();
  });

  test.each([
    ["the study list", "/library?view=hebrew"],
    ["a study address", "/library?view=hebrew&article=ebed"],
    ["a lemma page", "/library?view=hebrew&hebrew=H5650"],
  ])("without studies, %s says so and keeps the way to the explorer", async (_place, address) => {
    const page = await open(address);
    await page.getByText("Authored Hebrew word studies are not installed in this build.").waitFor();
    const explorerLink = page.getByRole("link", { name: /Explore Hebrew words →|← Back to Hebrew Word Explorer/ });
    await expect(explorerLink.count()).resolves.toBeGreaterThan(0);
    await page.close();
  });
});
