// The reader against the real sample content packed by `make build`.
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";
import { readerSettled } from "./fixtures/reader/pages";

const sample = sampleSession();

test("John 3 in BSB shows verse 16 and the publisher notes", async () => {
  const { page, problems } = await openPage(sample.browser);
  await page.goto(sample.server.url("/read/JHN/3?translation=BSB"));
  await readerSettled(page);
  expect(await page.locator("span[data-study-anchors='JHN.3.16']").first().textContent()).toContain("For God so loved the world");
  expect(await page.locator(".publisher-notes h2").textContent()).toBe("BSB publisher’s notes");
  expect(problems.list).toEqual([]);
});
