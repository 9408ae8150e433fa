// The Hebrew reader and Explore Hebrew on a WLC tree holding Ruth only, with a `sampleScope`, one
// word whose morphology code has no description and one word with two lemma keys.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { CORPUS, partialWlcTree, sampleJson } from "./fixtures/hebrew/partialTree";
import { browserSession, openPage, serveFixtureWithProfile } from "./harness";

const LEXICON = "lexical/hebrew-lexicon-2026-10-14-v1";
const SCOPE_NOTE = "This build holds the book of Ruth only.";
const SCOPED = `Only part of this edition is installed in this build. ${SCOPE_NOTE}`;
const UNDESCRIBED_WORD = "08TyA";
const TWO_KEY_WORD = "08xeN";

interface AnalysisChapter {
  verses: Array<{ verse: number; tokens: Array<{ id: string; morph: string; keys: string[] }> }>;
}

function ruthOneAnalysis(): AnalysisChapter {
  const chapter = sampleJson<AnalysisChapter>(`${CORPUS}/analysis/RUT/1.json`);
  for (const token of chapter.verses[0]!.tokens) {
    if (token.id === UNDESCRIBED_WORD) token.morph = "HRd/Vqc";
    if (token.id === TWO_KEY_WORD) token.keys = ["H1961", "H3117"];
  }
  return chapter;
}

const TREE = partialWlcTree({
  books: ["RUT"],
  scopeNote: SCOPE_NOTE,
  copy: [
    "corpus/bsb-ot-2026-10-07-v1/GEN",
    ...["NOTICE.txt", "index.json", "strongs/H1961.json", "strongs/H3117.json", "bdb/e.bf.aa.json", "bdb/j.ay.aa.json"].map((file) => `${LEXICON}/${file}`),
  ],
  files: { [`${CORPUS}/analysis/RUT/1.json`]: ruthOneAnalysis() },
});

const session = browserSession(() => serveFixtureWithProfile(TREE));

async function open(address: string): Promise<Page> {
  const { page } = await openPage(session.browser);
  await page.goto(session.server.url(address));
  return page;
}

async function passageBox(page: Page, input: string): Promise<string | null> {
  await page.locator("#source-verse-1").waitFor();
  await page.getByLabel("Go to a passage or search Scripture").fill(input);
  await page.getByRole("button", { name: "Go", exact: true }).click();
  return page.getByRole("alert").textContent();
}

describe("a partial tree names the part installed", () => {
  test.each([
    ["an address", "/read/GEN/1?translation=WLC", (page: Page) => page.getByRole("alert").locator("p").first().textContent(), "This book is not included in the selected edition."],
    ["a typed book", "/read/RUT/1?translation=WLC", (page: Page) => passageBox(page, "Gen 1"), "That book is not included in this edition."],
    ["a typed chapter", "/read/RUT/1?translation=WLC", (page: Page) => passageBox(page, "Ruth 9"), "That source reference is not available in this edition."],
    ["a study passage", "/read/GEN/1?translation=BSB&panel=hebrew", (page: Page) => page.locator("dialog.study-panel").getByRole("alert").textContent(), "This book is not included in the selected edition."],
  ])("%s", async (_, address, message, expected) => {
    const page = await open(address);
    await expect(message(page)).resolves.toBe(`${expected} ${SCOPED}`);
    await page.close();
  });
});

describe("the word inspector on altered analysis", () => {
  test("a code without a description says so; a word with two keys has two dictionary entries and two explorer links", async () => {
    const { page, problems } = await openPage(session.browser);
    await page.goto(session.server.url("/read/RUT/1?translation=WLC"));
    const inspector = page.getByRole("region", { name: "Hebrew word details" });

    await page.locator(`#hebrew-token-${UNDESCRIBED_WORD}`).click();
    await inspector.getByText("HRd/Vqc A description for this source tag is not available.").waitFor();

    await page.locator(`#hebrew-token-${TWO_KEY_WORD}`).click();
    await inspector.getByRole("link", { name: /^Explore H3117 · / }).waitFor();
    const links = await inspector.getByRole("link", { name: /^Explore / }).allTextContents();
    expect(links).toEqual(["Explore H1961 · 3,560 occurrences →", "Explore H3117 · 2,303 occurrences →"]);
    const entries = inspector.getByRole("region", { name: /^Dictionary entry / });
    await entries.nth(1).getByText("יוֹם").first().waitFor();
    await expect(entries.evaluateAll((sections) => sections.map((section) => section.getAttribute("aria-label")))).resolves.toEqual([
      "Dictionary entry H1961",
      "Dictionary entry H3117",
    ]);
    expect(problems.list).toEqual([]);
    await page.close();
  });
});
