// The reader against the real sample content packed by `make build`.
import type { BrowserContext } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveSample, type ContentServer } from "./harness";
import { readerSettled } from "./fixtures/reader/pages";

let server: ContentServer;
let browser: BrowserContext;

beforeAll(async () => {
  server = await serveSample();
  browser = await launchBrowser();
});
afterAll(closeAll);

test("John 3 in BSB shows verse 16 and the publisher notes", async () => {
  const { page, problems } = await openPage(browser);
  await page.goto(server.url("/read/JHN/3?translation=BSB"));
  await readerSettled(page);
  expect(await page.locator("span[data-study-anchors='JHN.3.16']").first().textContent()).toContain("For God so loved the world");
  expect(await page.locator(".publisher-notes h2").textContent()).toBe("BSB publisher’s notes");
  expect(problems.list).toEqual([]);
});
