// An interface built with a fixture tree's own release profile accepts what the sample's refuses.
import { afterAll, beforeAll, expect, test } from "vitest";
import { CORPUS, partialWlcTree, sampleJson } from "./fixtures/hebrew/partialTree";
import { buildInterfaceForTree, closeAll, launchBrowser, makeFixtureTree, openPage, serveFixture, serveFixtureWithProfile } from "./harness";
import type { BrowserContext } from "playwright-core";

const TREE = partialWlcTree({ books: ["RUT"], scopeNote: "This tree holds Ruth." });
const RUTH_1_1 = sampleJson<{ chapters: Array<{ verses: Array<{ text: string }> }> }>(`${CORPUS}/WLC/books/RUT.json`).chapters[0]!.verses[0]!.text;
let browser: BrowserContext;

beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(closeAll);

async function firstVerse(server: { url(path: string): string }) {
  const { page, problems } = await openPage(browser);
  await page.goto(server.url("/read/RUT/1?translation=WLC"));
  const verse = page.locator("#source-verse-1");
  const alert = page.getByRole("alert");
  await verse.or(alert).first().waitFor();
  const result = (await verse.count()) > 0 ? { verse: await verse.textContent() } : { alert: await alert.locator("p").first().textContent() };
  await page.close();
  return { result, problems: problems.list };
}

test("a tree with one Hebrew book: its own profile reads it, the sample's refuses its manifest", async () => {
  const own = await firstVerse(await serveFixtureWithProfile(TREE));
  expect(own.result).toEqual({ verse: `1 ${RUTH_1_1}` });
  expect(own.problems).toEqual([]);

  const sample = await firstVerse(await serveFixture(TREE));
  expect(sample.result).toEqual({ alert: "Incomplete source edition inventory." });
});

test("two copies of one tree share one build", async () => {
  const first = await buildInterfaceForTree(makeFixtureTree(TREE));
  await expect(buildInterfaceForTree(makeFixtureTree(TREE))).resolves.toBe(first);
});
