// The Septuagint releases on a small fixture tree (with BSB Old Testament, a small LXX2012 and the
// sample's Nestle θεός), in Chromium against orlenta-serve with an interface built for the tree:
// Explore Greek on an Old Testament passage, the chosen word across a reload, the lemma explorer,
// the additional-verses disclosure and the Greek context of the English Septuagint.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { lxx2012FixtureFiles } from "../src/greek/englishSeptuagint/lxx2012Fixture";
import { NESTLE_THEOS_ID, septuagintFiles } from "../src/greek/septuagint/fixtures/septuagintTree";
import { RESEARCH_RELEASE_ID } from "../src/greek/septuagint/septuagintRelease";
import { browserSession, openPage, serveFixtureWithProfile, SHELL_ASSET_FOLDERS } from "./harness";

const treeFiles = (files: Record<string, string>) => Object.fromEntries(Object.entries(files).map(([path, text]) => [path.replace(/^\//, ""), text]));

// The New Testament side reads the sample's Nestle lemma file of θεός (its first page lies in Matthew).
const NESTLE = "analysis/nestle-analysis-1.3-m3-v1";
const THEOS = { id: "3f4df2b15c6c9f82ceff", count: 1309 };
const LEMMA_INDEX = `analysis/${RESEARCH_RELEASE_ID}/lemmas.json`;

function researchTree(): Record<string, string> {
  const files = treeFiles(septuagintFiles());
  const index = JSON.parse(files[LEMMA_INDEX]!) as { entries: { nt: { id: string; count: number }[] }[] };
  for (const entry of index.entries) entry.nt = entry.nt.map((row) => (row.id === NESTLE_THEOS_ID ? THEOS : row));
  return { ...files, [LEMMA_INDEX]: JSON.stringify(index) };
}

const session = browserSession(() =>
  serveFixtureWithProfile({
    copy: [...SHELL_ASSET_FOLDERS, "corpus/bsb-ot-2026-10-07-v1", "corpus/n1904-2026-09-05-m2-v1", `${NESTLE}/manifest.json`, `${NESTLE}/MAT`, `${NESTLE}/lemmas/${THEOS.id}.json`],
    files: { ...researchTree(), ...treeFiles(lxx2012FixtureFiles()) },
  }),
);

const panel = (page: Page) => page.locator("dialog.study-panel");
const words = (page: Page) => panel(page).locator("button.word-button");

async function open(address: string) {
  const { page, problems } = await openPage(session.browser);
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.goto(session.server.url(address));
  return { page, problems };
}

const GENESIS = "/read/GEN/1?translation=BSB&passage=GEN.1.1-GEN.1.4&panel=greek";

describe("Explore Greek on an Old Testament passage", () => {
  test("Genesis 1:1–3 in Greek and 1:4 as a placeholder; a chosen word survives a reload", async () => {
    const { page, problems } = await open(GENESIS);
    await words(page).first().waitFor();
    expect(await words(page).count()).toBe(18);
    await panel(page).getByText("Genesis 1:4 · correspondence unavailable").first().waitFor();

    await words(page).nth(4).click();
    await page.waitForURL((url) => url.searchParams.get("token") === "lxx-t-genesis/1:1-5");
    await page.reload();
    const inspector = panel(page).getByRole("complementary", { name: "Word inspector" });
    await inspector.getByRole("heading", { name: "Explore θεός across Greek sources" }).waitFor();
    expect(await words(page).nth(4).getAttribute("aria-pressed")).toBe("true");
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("the lemma explorer marks the word on both sides", async () => {
    const { page, problems } = await open(`${GENESIS}&token=${encodeURIComponent("lxx-t-genesis/1:1-5")}`);
    const explorer = panel(page).getByRole("region", { name: "Explore θεός across Greek sources" });
    const sides = explorer.getByRole("group", { name: "Greek occurrence source" }).getByRole("button");
    await sides.first().waitFor();
    expect(await sides.allTextContents()).toEqual(["NT · Nestle 1904 (1,309 occurrences)", "Septuagint · source collection (4 occurrences)"]);
    const marks = explorer.locator(".explorer-rows mark");
    await marks.first().waitFor();
    expect(await marks.allTextContents()).toEqual(["θεὸς", "θεός", "θεῶν", "θεοῦ"]);

    await sides.first().click();
    await expect.poll(() => marks.count()).toBe(20);
    expect(await marks.first().textContent()).toBe("Θεός");
    expect(await explorer.getByRole("link").first().textContent()).toContain("Matthew 1:23");
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("the additional-verses disclosure lists the unpaired verses of the passage's books", async () => {
    const { page, problems } = await open(GENESIS);
    const disclosure = panel(page).locator("details.additional-verses");
    await disclosure.locator("summary").click();
    await disclosure.getByRole("link").first().waitFor();
    expect(await disclosure.getByRole("link").allTextContents()).toEqual(["Gen 1:3a (LXX) · explore this source verse"]);
    expect(await disclosure.locator("p[lang=grc]").allTextContents()).toEqual(["ἀρχῇ ἐν λογοσ"]);
    expect(problems.list).toEqual([]);
    await page.close();
  });
});

describe("the English Septuagint beside the Greek", () => {
  test("Nehemiah 1 studies the Greek of 2 Esdras 11", async () => {
    const { page, problems } = await open("/read/NEH/1?translation=LXX2012&panel=greek");
    await words(page).first().waitFor();
    expect(await words(page).allTextContents()).toEqual(["λόγοι", "Νεεμια"]);
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("the research view's verse links to its LXX2012 chapter", async () => {
    const { page, problems } = await open("/greek?verse=2-esdras%2F11%3A1");
    const link = page.getByRole("link", { name: "Nehemiah 1 · Open English as the main view →" });
    await link.waitFor();
    expect(await link.getAttribute("href")).toBe("/read/NEH/1?translation=LXX2012&parallel=1");
    expect(problems.list).toEqual([]);
    await page.close();
  });
});
