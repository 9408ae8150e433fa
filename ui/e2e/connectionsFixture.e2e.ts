// Connections over fixture trees built with their own release profile: an MSB inventory joins
// its pair, and a damaged inventory shows only the single alert.
import type { BrowserContext } from "playwright-core";
import { afterAll, beforeAll, expect, test } from "vitest";
import { note } from "./fixtures/connections/publisherNotes";
import { closeAll, launchBrowser, openPage, serveFixtureWithProfile, SHELL_ASSET_FOLDERS, type FixtureTree } from "./harness";

let browser: BrowserContext;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(closeAll);

const inventory = (releaseId: string, connections: object[]) => ({ schemaVersion: 1, releaseId, coverage: "Fixture.", connections });

const BSB = "connections/bsb-testament-connections-2026-10-07-v1/index.json";
const MSB = "connections/msb-testament-connections-2026-10-07-v1/index.json";
const HEADINGS = "connections/publisher-heading-connections-2026-10-07-v2/index.json";

function tree(msbNote: string): FixtureTree {
  return {
    copy: [...SHELL_ASSET_FOLDERS, "corpus/bsb-ot-2026-10-07-v1", "corpus/bsb-2026-09-05-m2-v1"],
    files: {
      [BSB]: inventory("bsb-testament-connections-2026-10-07-v1", [
        note("000000000000000000000001", "BSB", "bsb-ot-2026-10-07-v1", "GEN.1.3", "2CO.4.6", "GEN.1.note.1", "1:3 Cited in 2 Corinthians 4:6"),
        note("000000000000000000000002", "BSB", "bsb-2026-09-05-m2-v1", "2CO.4.6", "GEN.1.3", "2CO.4.note.2", "4:6 Genesis 1:3"),
      ]),
      [MSB]: inventory("msb-testament-connections-2026-10-07-v1", [note("000000000000000000000003", "MSB", "msb-ot-2026-10-07-v1", "GEN.1.3", "2CO.4.6", "GEN.1.note.1", msbNote)]),
      [HEADINGS]: inventory("publisher-heading-connections-2026-10-07-v2", [
        { ...note("000000000000000000000004", "BSB", "bsb-ot-2026-10-07-v1", "GEN.1.1", "JHN.1.1", "heading:GEN.1.1", "John 1:1"), kind: "publisher-heading-reference" },
      ]),
    },
  };
}

async function chapterSection(server: { url(path: string): string }) {
  const { page, problems } = await openPage(browser);
  await page.goto(server.url("/read/GEN/1?translation=BSB"));
  const section = page.locator("details.chapter-connections");
  const alert = page.getByRole("alert");
  await section.or(alert).first().waitFor();
  return { page, section, alert, problems };
}

test("an MSB note joins the BSB note and its reciprocal as one entry with three citations", async () => {
  const { section, page, problems } = await chapterSection(await serveFixtureWithProfile(tree("1:3 Cited in 2 Corinthians 4:6")));
  expect((await section.locator("> summary").textContent())?.replace(/\s+/g, " ")).toBe("NT/OT connections 2");
  await section.locator("> summary").click();
  const entry = section.locator(".connection-entry", { hasText: "Genesis 1:3 ↔ 2 Corinthians 4:6" });
  await entry.locator("summary", { hasText: "Publisher citations" }).click();
  await expect.poll(() => entry.locator("details li").count()).toBe(3);
  expect(await page.textContent("body")).not.toContain("not installed in this build");
  expect(problems.list).toEqual([]);
});

test("a damaged MSB inventory shows the single alert and no detail", async () => {
  const { alert, section, page } = await chapterSection(await serveFixtureWithProfile(tree("")));
  expect(await alert.textContent()).toBe("NT/OT connections could not be loaded. This is a data error, not an absence of connections.");
  expect(await section.count()).toBe(0);
  expect(await page.textContent("body")).not.toContain("MSB connection inventory mismatch");
});
