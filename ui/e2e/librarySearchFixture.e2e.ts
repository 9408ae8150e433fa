// Library search on a small tree indexed by orlenta-index: a Greek study in Markdown, a Keil &
// Delitzsch chapter with Hebrew and an ISBE entry whose excerpt shard was altered after indexing.
import { spawnSync } from "node:child_process";
import { cpSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import {
  browserSession,
  BUILD_DIR,
  buildInterfaceForTree,
  makeFixtureTree,
  makeTempDir,
  openPage,
  packContent,
  SHELL_ASSET_FOLDERS,
  startServer,
} from "./harness";

const INDEX_TOOL = join(BUILD_DIR, "src/content/orlenta-index");
const STUDIES = "qv-studies-2026-11-07-v9";
const KD = "kd-2026-10-08-v1";
const ENCYCLOPEDIAS = "encyclopedias-2026-10-16-v2";

const STUDY_MARKDOWN = [
  "## The word in the Gospels",
  "The noun **ἀγάπη** names the love of God.",
  "- first, ἀγάπη as gift\n- second, as command",
  "Compare [the lexicon](/lexicon/agape/), [an old page](http://example.org/agape) and ![Papyrus plate](plate.png).",
].join("\n\n");

const STUDY = { slug: "agape", title: "Love freely given", author: "A. Tavelin", contentSha256: "a".repeat(64) };

const TREE = {
  // The library's own index: the search view sits in the library, which loads it first.
  copy: [...SHELL_ASSET_FOLDERS, "library/index.json"],
  files: {
    [`qv/${STUDIES}/index.json`]: { schemaVersion: 2, releaseId: STUDIES, articles: [{ ...STUDY, url: "https://www.calvenor.invalid/qv/agape/" }] },
    [`qv/${STUDIES}/articles/agape.json`]: { schemaVersion: 2, releaseId: STUDIES, article: { ...STUDY, markdown: STUDY_MARKDOWN } },
    [`commentaries/${KD}/chapters/GEN/1.json`]: {
      schemaVersion: 1,
      releaseId: KD,
      book: "GEN",
      chapter: 1,
      name: "Genesis",
      introEnd: 0,
      paragraphs: ["The first word בְּרֵאשִׁית opens the book of beginnings.", "Light is called forth on the first day."],
      sections: [],
    },
    [`library/encyclopedias/${ENCYCLOPEDIAS}/articles/isbe/aaron.json`]: {
      schemaVersion: 1,
      releaseId: ENCYCLOPEDIAS,
      work: "isbe",
      id: "aaron",
      title: "AARON",
      label: "Aaron",
      paragraphs: ["Aaron served the sanctuary as priest."],
    },
  },
};

/** The tree with its search release written in by orlenta-index, the ISBE excerpt shard then altered. */
async function serveIndexedTree() {
  const tree = makeFixtureTree(TREE);
  const out = makeTempDir("search-release");
  const run = spawnSync(INDEX_TOOL, [tree, out, "--no-cache"], { encoding: "utf8" });
  if (run.status !== 0) throw new Error(`orlenta-index failed (${run.status ?? run.signal}): ${run.stderr}`);
  cpSync(out, tree, { recursive: true });
  const [release] = readdirSync(join(tree, "library/search"));
  const text = join(tree, "library/search", release!, "text");
  const isbeShards = readdirSync(text).filter((name) => name.startsWith("isbe"));
  expect(isbeShards).toHaveLength(1);
  const shard = join(text, isbeShards[0]!);
  const bytes = readFileSync(shard);
  bytes.writeUInt8(bytes.readUInt8(bytes.length - 1) ^ 0xff, bytes.length - 1);
  writeFileSync(shard, bytes);
  return startServer(packContent(tree, await buildInterfaceForTree(tree)));
}

const session = browserSession(serveIndexedTree);

async function search(page: Page, query: string): Promise<void> {
  await page.goto(session.server.url(`/library?view=fulltext&q=${encodeURIComponent(query)}`));
  await page.getByRole("heading", { name: "Search resource text", level: 1 }).waitFor();
}

const hitTitles = (page: Page) => page.locator(".fulltext-hit h2").allTextContents();

describe("library search on an indexed fixture tree", () => {
  test("a Greek word without accents finds the study written with them", async () => {
    const { page, problems } = await openPage(session.browser);
    for (const query of ["αγαπη", "ἀγάπη", "ΑΓΑΠΗ"]) {
      await search(page, query);
      await page.getByText(/matching resources · Page 1 of 1$/).waitFor();
      expect(await hitTitles(page)).toEqual(["Love freely given"]);
      expect(await page.locator(".fulltext-hit mark").first().textContent()).toBe("ἀγάπη");
    }
    expect(problems.list).toEqual([]);
  });

  test("the context reader draws the study's Markdown blocks and keeps only HTTPS links", async () => {
    const { page, problems } = await openPage(session.browser);
    await search(page, "αγαπη");
    await page.getByRole("link", { name: "Open in context →" }).click();
    const blocks = page.locator(".fulltext-context-blocks");
    await blocks.getByRole("heading", { name: "The word in the Gospels" }).waitFor();
    await expect.poll(() => page.locator(".fulltext-block-match").evaluate((element) => element === document.activeElement)).toBe(true);
    expect(await blocks.locator("strong").first().textContent()).toBe("ἀγάπη");
    expect(await blocks.locator("li").allTextContents()).toEqual(["first, ἀγάπη as gift", "second, as command"]);
    const lexicon = blocks.getByRole("link", { name: "the lexicon" });
    expect(await lexicon.getAttribute("href")).toBe("https://www.calvenor.invalid/lexicon/agape/");
    expect(await blocks.getByRole("link", { name: "an old page" }).count()).toBe(0);
    expect(await blocks.getByText("an old page").isVisible()).toBe(true);
    expect(await blocks.locator("img").count()).toBe(0);
    expect(await blocks.getByText("Papyrus plate").isVisible()).toBe(true);
    expect(problems.list).toEqual([]);
  });

  test("Hebrew in commentary text is found unpointed and shown as an isolated right-to-left run", async () => {
    const { page } = await openPage(session.browser);
    await search(page, "בראשית");
    await page.getByText(/matching resources · Page 1 of 1$/).waitFor();
    expect(await hitTitles(page)).toEqual(["Genesis · source chapter group 1"]);
    await page.getByRole("link", { name: "Open in context →" }).click();
    const match = page.locator(".fulltext-block-match");
    await match.waitFor();
    const run = match.locator('span[dir="rtl"]');
    expect(await run.textContent()).toBe("בְּרֵאשִׁית");
    expect(await run.locator("mark").textContent()).toBe("בְּרֵאשִׁית");
    expect(await match.locator("p").getAttribute("dir")).toBe("ltr");
  });

  test("an excerpt shard unlike the manifest fails the search that needs it, and only that one", async () => {
    const { page } = await openPage(session.browser);
    await search(page, "sanctuary");
    const alert = page.getByRole("alert");
    await alert.waitFor();
    expect(await alert.textContent()).toBe(
      "Library search data does not match this release. Please reload. No complete result count is available.",
    );
    expect(await page.locator(".fulltext-hit").count()).toBe(0);
    await search(page, "light");
    await page.getByText(/matching resources · Page 1 of 1$/).waitFor();
    expect(await hitTitles(page)).toEqual(["Genesis · source chapter group 1"]);
  });
});
