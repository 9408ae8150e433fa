// The encyclopedia browser and heading suggestions in Chromium against orlenta-serve on the sample
// table (ISBE only: no Lutheran Cyclopedia, no front matter).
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

const status = (page: Page) => page.locator(".encyclopedia-status");
const rows = (page: Page) => page.getByRole("list", { name: "Encyclopedias" }).getByRole("heading");
const focusedText = (page: Page) => page.evaluate(() => document.activeElement?.textContent ?? "");

async function open(address: string) {
  const { page, problems } = await openPage(browser);
  await page.goto(server.url(address));
  return { page, problems };
}

describe("the encyclopedia browser on the sample", () => {
  test("the plain address lists letter A; subletter AB lists 100 headings that begin with it", async () => {
    const { page, problems } = await open("/library?view=encyclopedias");
    await expect.poll(() => status(page).textContent()).toBe("1,024 readings · Page 1 of 11");
    await page.getByRole("navigation", { name: "Subletter" }).getByRole("button", { name: "AB", exact: true }).click();
    await expect.poll(() => page.evaluate(() => window.location.search)).toBe("?view=encyclopedias&letter=AB");
    await expect.poll(() => status(page).textContent()).toMatch(/^\d+ readings · Page 1 of \d+$/);
    const labels = await rows(page).allTextContents();
    expect(labels).toHaveLength(100);
    expect(labels.every((label) => label.normalize("NFD").toLowerCase().startsWith("ab"))).toBe(true);
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Encyclopedias");
    expect(problems.list).toEqual([]);
  });

  test("the about block offers no front matter: the sample has none", async () => {
    const { page } = await open("/library?view=encyclopedias");
    await status(page).waitFor();
    const about = page.locator("details.encyclopedia-about");
    // The links would come with the full catalog, read once the block opens.
    const fullCatalog = page.waitForResponse((response) => response.url().endsWith("/catalog/isbe.json"));
    await about.locator("summary").click();
    await about.getByText(/^Repeated headings remain separate source entries/).waitFor();
    await fullCatalog;
    expect(await about.getByRole("link").count()).toBe(0);
  });

  test("typing a heading lists it first; the address follows every change without new history entries", async () => {
    const { page } = await open("/library?view=encyclopedias");
    await status(page).waitFor();
    const length = await page.evaluate(() => history.length);
    await page.getByRole("searchbox", { name: "Find an article heading" }).pressSequentially("Aaron");
    await expect.poll(() => page.evaluate(() => window.location.search)).toBe("?view=encyclopedias&q=Aaron");
    await expect.poll(() => rows(page).first().textContent()).toBe("Aaron");
    expect(await page.evaluate(() => history.length)).toBe(length);
  });

  test("an address with a fragment scrolls that paragraph into view once the annotations are in", async () => {
    const { page, problems } = await open("/library?view=encyclopedias&work=isbe&entry=v1-aaron#encyclopedia-isbe-v1-aaron-p-9");
    const paragraph = page.locator("#encyclopedia-isbe-v1-aaron-p-9");
    await paragraph.waitFor();
    await expect.poll(() => paragraph.evaluate((element) => {
      const box = element.getBoundingClientRect();
      return box.top >= 0 && box.bottom <= window.innerHeight;
    })).toBe(true);
    expect(await page.evaluate(() => window.scrollY)).toBeGreaterThan(0);
    const beside = page.getByRole("link", { name: "Read beside Scripture" });
    expect(await beside.getAttribute("href")).toBe("/read/EXO/6?translation=BSB&passage=EXO.6.20&panel=background");
    expect(problems.list).toEqual([]);
  });

  test("a redirect without targets says it has no verified destination", async () => {
    const { page } = await open("/library?view=encyclopedias&work=isbe&entry=v1-abagarus");
    await page.getByText("The source reference “ABGARUS” has no verified destination in this edition.").waitFor();
  });

  test("Escape goes back to the index with its scroll position and the opened entry focused", async () => {
    const { page } = await open("/library?view=encyclopedias&letter=AB&page=2");
    const link = rows(page).nth(60).getByRole("link");
    await link.scrollIntoViewIfNeeded();
    const label = await link.textContent();
    const y = await page.evaluate(() => window.scrollY);
    expect(y).toBeGreaterThan(0);
    await link.click();
    await page.getByRole("heading", { level: 1, name: label ?? "" }).waitFor();
    await expect.poll(() => focusedText(page)).toBe(label);
    await page.keyboard.press("Escape");
    await expect.poll(() => page.evaluate(() => window.location.search)).toBe("?view=encyclopedias&letter=AB&page=2");
    await expect.poll(() => focusedText(page)).toBe(label);
    expect(await page.evaluate(() => window.scrollY)).toBe(y);
  });

  test.each([
    ["/library?view=encyclopedias&work=lutheran", "The Lutheran Cyclopedia is not installed in this build. Browse encyclopedias"],
    ["/library?view=encyclopedias&work=lutheran&entry=absolution", "The Lutheran Cyclopedia is not installed in this build. Browse encyclopedias"],
    ["/library?view=encyclopedias&work=isbe&entry=v9-none", "This encyclopedia or entry is unavailable. Browse encyclopedias"],
  ])("%s says so plainly", async (address, text) => {
    const { page } = await open(address);
    expect(await page.locator(".encyclopedia-unavailable").textContent()).toBe(text);
  });

  test("the reader's passage box suggests headings as the text is typed", async () => {
    const { page } = await open("/read/JHN/3?translation=BSB");
    await page.getByRole("searchbox", { name: "Go to a passage or search Scripture" }).pressSequentially("abrah");
    const block = page.getByRole("complementary", { name: "Encyclopedia heading matches" });
    await block.waitFor();
    expect(await block.getByRole("link").first().textContent()).toBe("Abraham · ISBE");
    expect(await block.getByRole("link").first().getAttribute("href")).toBe("/library?view=encyclopedias&work=isbe&entry=v1-abraham");
  });
});
