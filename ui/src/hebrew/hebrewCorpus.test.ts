// The release loader on a small fixture store: paths, checks and the forgetting of failures.
import { describe, expect, it } from "vitest";
import type { ReleaseProfile } from "../content/releaseProfileTypes";
import { memoryStore } from "../content/testStore";
import { CORPUS_MESSAGES } from "./corpusRelease";
import { createHebrewCorpus } from "./hebrewCorpus";

const RELEASE = "original-languages-2026-10-09-v1";
const ROOT = `/corpus/${RELEASE}`;
const STUDIES = "/qv/hebrew-studies-2026-11-07-v5/index.json";

function profile(options: { studies?: number } = {}): ReleaseProfile {
  return {
    tree: "partial",
    releases: [`corpus/${RELEASE}`, ...(options.studies === undefined ? [] : ["qv/hebrew-studies-2026-11-07-v5"])],
    files: [],
    scripture: {},
    digests: {},
    counts: {
      [`corpus/${RELEASE}/WLC`]: { books: 2, verses: 5 },
      ...(options.studies === undefined ? {} : { "qv/hebrew-studies-2026-11-07-v5": { articleCount: options.studies } }),
    },
  };
}

const verse = (number: number, englishReferences: Array<{ reference: string; type: string }> = []) => ({
  verse: number, text: "", parts: [], notes: [], englishReferences,
});

const manifest = {
  releaseId: RELEASE, editionId: "WLC", name: "Westminster Leningrad Codex · Hebrew / Aramaic", language: "he", direction: "rtl", verseCount: 5,
  books: [
    { code: "RUT", name: "Ruth", chapters: [1, 2], verses: 3 },
    { code: "JOL", name: "Joel", chapters: [1], verses: 2 },
  ],
};

const ruth = {
  releaseId: RELEASE, code: "RUT", name: "Ruth",
  chapters: [
    { chapter: 1, verses: [verse(1, [{ reference: "RUT.1.1", type: "same-number" }]), verse(2, [{ reference: "RUT.1.2", type: "partial" }])] },
    { chapter: 2, verses: [verse(1, [{ reference: "RUT.2.1", type: "full" }])] },
  ],
};

const analysis = (code: string, chapter: number) => ({ releaseId: RELEASE, code, chapter, verses: [{ verse: 1, tokens: [{ id: "08001", keys: ["H1"] }] }] });

function store(overrides: Record<string, unknown> = {}) {
  const files: Record<string, unknown> = {
    [`${ROOT}/WLC/manifest.json`]: manifest,
    [`${ROOT}/WLC/books/RUT.json`]: ruth,
    [`${ROOT}/analysis/RUT/1.json`]: analysis("RUT", 1),
    [`${ROOT}/analysis/RUT/2.json`]: analysis("RUT", 2),
    [`${ROOT}/hebrew-index.json`]: { releaseId: RELEASE, lemmas: [{ key: "H1", form: "א", count: 2, articles: ["x"] }], articles: [{ slug: "release-own" }], tokenCount: 2 },
    [`${ROOT}/lemmas/H1350a.json`]: { releaseId: RELEASE, key: "H1350a", occurrences: [] },
    [`${ROOT}/WLC/search.json`]: { releaseId: RELEASE, verses: [{ book: "RUT", chapter: 1, verse: 1, text: "וַיְהִ֗י בִּימֵי֙" }] },
    ...overrides,
  };
  return memoryStore(Object.fromEntries(Object.entries(files).filter(([, v]) => v !== undefined).map(([path, value]) => [path, JSON.stringify(value)])));
}

describe("Hebrew corpus loader", () => {
  it("reads each file from its release path once while it succeeds", async () => {
    const { fetch, requests } = store();
    const corpus = createHebrewCorpus({ fetch, profile: profile() });
    await Promise.all([corpus.book("WLC", "RUT"), corpus.book("WLC", "RUT"), corpus.analysis("RUT", 2), corpus.occurrences("H1350a")]);
    expect(requests.sort()).toEqual([`${ROOT}/WLC/books/RUT.json`, `${ROOT}/WLC/manifest.json`, `${ROOT}/analysis/RUT/2.json`, `${ROOT}/lemmas/H1350a.json`].sort());
  });

  it.each([
    ["another release", { [`${ROOT}/hebrew-index.json`]: { releaseId: "original-languages-2026-01-01-v1", lemmas: [] } }, CORPUS_MESSAGES.mismatch],
    ["a missing file", { [`${ROOT}/hebrew-index.json`]: undefined }, CORPUS_MESSAGES.load],
  ])("fails with %s and tries again on the next request", async (_case, overrides, message) => {
    const broken = store(overrides);
    const corpus = createHebrewCorpus({ fetch: broken.fetch, profile: profile() });
    await expect(corpus.lemmaIndex()).rejects.toThrow(message);
    await expect(corpus.lemmaIndex()).rejects.toThrow(message);
    expect(broken.requests.filter((path) => path.endsWith("hebrew-index.json"))).toHaveLength(2);
  });

  it.each([
    ["38 books in place of the counted", { books: manifest.books.slice(0, 1) }],
    ["another verse count", { verseCount: 6 }],
    ["another edition", { editionId: "CVUL" }],
  ])("refuses a manifest with %s", async (_case, change) => {
    const { fetch } = store({ [`${ROOT}/WLC/manifest.json`]: { ...manifest, ...change } });
    await expect(createHebrewCorpus({ fetch, profile: profile() }).manifest("WLC")).rejects.toThrow(CORPUS_MESSAGES.inventory);
  });

  it.each([
    ["another chapter list", { chapters: ruth.chapters.slice(0, 1) }],
    ["another code", { code: "JOL" }],
    ["a verse fewer", { chapters: [ruth.chapters[0], { chapter: 2, verses: [] }] }],
  ])("refuses a book with %s", async (_case, change) => {
    const { fetch } = store({ [`${ROOT}/WLC/books/RUT.json`]: { ...ruth, ...change } });
    await expect(createHebrewCorpus({ fetch, profile: profile() }).book("WLC", "RUT")).rejects.toThrow(CORPUS_MESSAGES.incompleteBook);
  });

  it("asks nothing of a release this build does not hold", async () => {
    const { fetch, requests } = store();
    const corpus = createHebrewCorpus({ fetch, profile: { ...profile(), releases: [] } });
    await expect(corpus.manifest("WLC")).rejects.toThrow(CORPUS_MESSAGES.notInstalled);
    expect(requests).toEqual([]);
  });

  it("refuses a book outside the manifest without asking for it", async () => {
    const { fetch, requests } = store();
    await expect(createHebrewCorpus({ fetch, profile: profile() }).book("WLC", "JHN")).rejects.toThrow(CORPUS_MESSAGES.bookNotIncluded);
    expect(requests).toEqual([`${ROOT}/WLC/manifest.json`]);
  });

  it.each([
    ["the profile lists the book file", ["RUT"], [`${ROOT}/WLC/manifest.json`, `${ROOT}/WLC/books/RUT.json`]],
    ["the profile lists no book files", undefined, [`${ROOT}/WLC/manifest.json`]],
  ])("asks for a book with the manifest only when %s", async (_case, books, first) => {
    const { fetch, requests } = store();
    const corpus = createHebrewCorpus({ fetch, profile: { ...profile(), ...(books ? { sourceBooks: { WLC: books } } : {}) } });
    const loading = corpus.book("WLC", "RUT");
    expect(requests).toEqual(first);
    await expect(loading).resolves.toMatchObject({ code: "RUT" });
    expect(requests).toEqual([`${ROOT}/WLC/manifest.json`, `${ROOT}/WLC/books/RUT.json`]);
  });

  it("refuses a book the profile lists but the manifest does not", async () => {
    const { fetch } = store();
    const corpus = createHebrewCorpus({ fetch, profile: { ...profile(), sourceBooks: { WLC: ["RUT", "JHN"] } } });
    await expect(corpus.book("WLC", "JHN")).rejects.toThrow(CORPUS_MESSAGES.bookNotIncluded);
  });

  it.each(["H1350a", "A1005", "H1"])("loads the occurrences of %s", async (key) => {
    const { fetch, requests } = store({ [`${ROOT}/lemmas/${key}.json`]: { releaseId: RELEASE, key, occurrences: [] } });
    await createHebrewCorpus({ fetch, profile: profile() }).occurrences(key);
    expect(requests).toEqual([`${ROOT}/lemmas/${key}.json`]);
  });

  it.each(["h1350a", "H1350A", "G1", "H", "H12ab", "../H1"])("refuses the key %s before any request", async (key) => {
    const { fetch, requests } = store();
    await expect(createHebrewCorpus({ fetch, profile: profile() }).occurrences(key)).rejects.toThrow(CORPUS_MESSAGES.unknownKey);
    expect(requests).toEqual([]);
  });

  it("gives the lemma index no studies and asks nothing of the studies release when it is not installed", async () => {
    const { fetch, requests } = store();
    const index = await createHebrewCorpus({ fetch, profile: profile() }).lemmaIndex();
    expect(index.articles).toEqual([]);
    expect(requests).toEqual([`${ROOT}/hebrew-index.json`]);
  });

  const article = { slug: "goel", keys: ["H1350a"] };
  it.each([
    ["a complete studies index", { releaseId: "hebrew-studies-2026-11-07-v5", schemaVersion: 2, articles: [article] }, null],
    ["a short studies index", { releaseId: "hebrew-studies-2026-11-07-v5", schemaVersion: 2, articles: [] }, CORPUS_MESSAGES.studiesIncomplete],
    ["an article without keys", { releaseId: "hebrew-studies-2026-11-07-v5", schemaVersion: 2, articles: [{ slug: "goel", keys: [] }] }, CORPUS_MESSAGES.studiesIncomplete],
    ["another schema", { releaseId: "hebrew-studies-2026-11-07-v5", schemaVersion: 1, articles: [article] }, CORPUS_MESSAGES.studiesIncomplete],
    ["no studies index", undefined, CORPUS_MESSAGES.studiesLoad],
  ])("takes the studies from %s", async (_case, studiesIndex, message) => {
    const { fetch } = store({ [STUDIES]: studiesIndex });
    const loading = createHebrewCorpus({ fetch, profile: profile({ studies: 1 }) }).lemmaIndex();
    if (message === null) expect((await loading).articles).toEqual([article]);
    else await expect(loading).rejects.toThrow(message);
  });

  it("searches with the folded query and asks nothing for a query of points only", async () => {
    const { fetch, requests } = store();
    const corpus = createHebrewCorpus({ fetch, profile: profile() });
    expect(await corpus.search("WLC", " ִ֗ ")).toEqual([]);
    expect(requests).toEqual([]);
    expect(await corpus.search("WLC", "ויהי")).toHaveLength(1);
    expect(await corpus.search("WLC", "וַ/יְהִי")).toHaveLength(1);
    expect(await corpus.search("WLC", "בימים")).toEqual([]);
    expect(requests).toEqual([`${ROOT}/WLC/search.json`]);
  });
});

describe("Hebrew study passage", () => {
  it("assembles by English references, loading only the chapters they fall in", async () => {
    const { fetch, requests } = store();
    const passage = await createHebrewCorpus({ fetch, profile: profile() }).passageForRanges([{ start: "RUT.1.2", end: "RUT.1.3" }, { start: "JHN.1.1", end: "JHN.1.1" }]);
    expect(passage.verses.map((v) => [v.reference, v.anchors, v.partial, v.tokens.length])).toEqual([["RUT.1.2", ["RUT.1.2"], true, 0]]);
    expect(passage.missing).toEqual(["RUT.1.3", "JHN.1.1"]);
    expect(requests).not.toContain(`${ROOT}/analysis/RUT/2.json`);
  });

  // Ruth has 85 verses, John 1:1–3:19 another 95.
  it.each([
    ["JHN.3.19", 180],
    ["JHN.3.20", 181],
  ])("up to %s: %i verses", async (end, count) => {
    const { fetch, requests } = store();
    const assembling = createHebrewCorpus({ fetch, profile: profile() }).passageForRanges([{ start: "RUT.1.1", end: "RUT.4.22" }, { start: "JHN.1.1", end }]);
    if (count > 180) {
      await expect(assembling).rejects.toThrow(CORPUS_MESSAGES.tooManyVerses);
      expect(requests).toEqual([]);
    } else {
      const passage = await assembling;
      expect(passage.verses.map((v) => v.reference)).toEqual(["RUT.1.1", "RUT.1.2", "RUT.2.1"]);
      expect(passage.missing).toHaveLength(177);
    }
  });

  it("names a chapter the book lacks", async () => {
    const { fetch } = store();
    await expect(createHebrewCorpus({ fetch, profile: profile() }).passageForChapter("RUT", 3)).rejects.toThrow(CORPUS_MESSAGES.chapterUnavailable);
  });
});
