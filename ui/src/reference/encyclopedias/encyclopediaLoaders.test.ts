import { createHash } from "node:crypto";
import { describe, expect, test } from "vitest";
import { memoryStore } from "../../content/testStore";
import { createReferenceRelease, REFERENCE_MESSAGES } from "../annotations/referenceRelease";
import { referenceFixture } from "../fixtures/referenceFixture";
import { ARTICLE_MESSAGES, createArticleLoader } from "./encyclopediaArticle";
import { CATALOG_INCOMPLETE, loadEncyclopediaCatalog, type CatalogCounts, type CatalogEntry, type EncyclopediaWork } from "./encyclopediaCatalog";
import { twoWorks } from "./fixtures/catalogFixture";

const RELEASE = "encyclopedias-2026-10-16-v2";
const fixtureWorks = twoWorks().works;
const workRecord = ({ entries: _entries, ...record }: EncyclopediaWork) => record;
const entryRecord = ({ work: _work, folded: _folded, ...record }: CatalogEntry) => record;

function catalogDocuments(works: readonly EncyclopediaWork[] = fixtureWorks): Record<string, unknown> {
  const documents: Record<string, unknown> = { "catalog.json": { schemaVersion: 1, releaseId: RELEASE, works: works.map(workRecord) } };
  for (const work of works) {
    documents[`catalog/${work.id}.json`] = { ...workRecord(work), entries: work.entries.map(entryRecord) };
    documents[`catalog/${work.id}/A.json`] = { ...workRecord(work), entries: work.entries.filter((e) => e.letter === "A").map(entryRecord) };
  }
  return documents;
}

const FULL_COUNTS: CatalogCounts = { works: 2, entries: { isbe: 9, lutheran: 5 } };

function catalogStore(options: { unlisted?: string[] } = {}) {
  const fixture = referenceFixture(catalogDocuments(), options);
  const store = memoryStore(fixture.files);
  const release = createReferenceRelease({ fetch: store.fetch, profile: fixture.profile });
  const requested = () => store.requests.map((path) => path.replace(/^.*reference-integration-2026-10-19-v3\//, ""));
  return { release, requested };
}

describe("the encyclopedia catalog", () => {
  test("the full catalog reads every work's entries", async () => {
    const { release, requested } = catalogStore();
    const catalog = await loadEncyclopediaCatalog(release, { counts: FULL_COUNTS });
    expect(catalog.works.map((work) => [work.id, work.entries.length])).toEqual([["isbe", 9], ["lutheran", 5]]);
    expect(catalog.works[1]?.entries[2]).toMatchObject({ work: "lutheran", label: "Altar-Fellowship", folded: "altar-fellowship" });
    expect(requested()).toEqual(["runtime.json", "catalog.json", "catalog/isbe.json", "catalog/lutheran.json"]);
  });

  test("one letter reads only that letter's files", async () => {
    const { release, requested } = catalogStore();
    const catalog = await loadEncyclopediaCatalog(release, { letter: "A", counts: FULL_COUNTS });
    expect(catalog.works.map((work) => work.entries.length)).toEqual([7, 4]);
    expect(requested()).toEqual(["runtime.json", "catalog.json", "catalog/isbe/A.json", "catalog/lutheran/A.json"]);
  });

  test.each<[string, CatalogCounts | undefined, string | undefined]>([
    ["one work fewer than the tree", { works: 3, entries: { isbe: 9, lutheran: 5 } }, "A"],
    ["an entry fewer than the tree", { works: 2, entries: { isbe: 10, lutheran: 5 } }, undefined],
    ["no counts for the build", undefined, "A"],
    ["a letter that is not one capital", FULL_COUNTS, "a"],
  ])("%s: the catalog is incomplete", async (_name, counts, letter) => {
    const { release } = catalogStore();
    await expect(loadEncyclopediaCatalog(release, letter === undefined ? { counts } : { counts, letter })).rejects.toThrow(CATALOG_INCOMPLETE);
  });

  test("a work file runtime.json does not list is never requested", async () => {
    const { release, requested } = catalogStore({ unlisted: ["catalog/lutheran.json"] });
    await expect(loadEncyclopediaCatalog(release, { counts: FULL_COUNTS })).rejects.toThrow(REFERENCE_MESSAGES.unavailable);
    expect(requested()).not.toContain("catalog/lutheran.json");
  });
});

describe("an encyclopedia article", () => {
  const aaron = fixtureWorks[0]!.entries[1]!;
  const article = { schemaVersion: 1, releaseId: RELEASE, work: "isbe", id: "v1-aaron", title: "Aaron", label: "Aaron", textSha256: "a".repeat(64), source: "ISBE", paragraphs: ["ar'-un"], redirect: null, suppliedVolume: 1, suppliedSection: null };
  const path = `/library/encyclopedias/${RELEASE}/articles/isbe/v1-aaron.json`;
  const digest = (text: string) => createHash("sha256").update(text).digest("hex");

  function load(body: object | null, options: { tamper?: boolean; signal?: AbortSignal } = {}) {
    const text = body === null ? "" : JSON.stringify(body);
    const store = memoryStore(body === null ? {} : { [path]: options.tamper ? text.replace("ar'-un", "ar'-un.") : text });
    const entry = { ...aaron, sha256: digest(text) };
    return createArticleLoader(store.fetch)(entry, options.signal ?? new AbortController().signal);
  }

  test("an article that matches its entry", async () => {
    await expect(load(article)).resolves.toMatchObject({ id: "v1-aaron", paragraphs: ["ar'-un"], redirect: null });
    await expect(load({ ...article, redirect: { label: "ALTAR", targets: [], status: "unresolved" } })).resolves.toMatchObject({
      redirect: { label: "ALTAR", targets: [] },
    });
  });

  test.each<[string, object | null, boolean, string]>([
    ["a missing file", null, false, ARTICLE_MESSAGES.load],
    ["one byte altered", article, true, ARTICLE_MESSAGES.integrity],
    ["another title", { ...article, title: "Aaronites" }, false, ARTICLE_MESSAGES.incomplete],
    ["another release", { ...article, releaseId: "encyclopedias-2026-01-01-v1" }, false, ARTICLE_MESSAGES.incomplete],
    ["schema 2", { ...article, schemaVersion: 2 }, false, ARTICLE_MESSAGES.incomplete],
    ["paragraphs not a list", { ...article, paragraphs: "ar'-un" }, false, ARTICLE_MESSAGES.incomplete],
    ["a redirect without targets list", { ...article, redirect: { label: "X" } }, false, ARTICLE_MESSAGES.incomplete],
  ])("%s", async (_name, body, tamper, message) => {
    await expect(load(body, { tamper })).rejects.toThrow(message);
  });

  test("a cancelled load fails with the cancellation, not a message", async () => {
    const controller = new AbortController();
    controller.abort();
    await expect(load(article, { signal: controller.signal })).rejects.toSatisfy((error) => controller.signal.reason === error);
  });
});
