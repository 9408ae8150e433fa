import { describe, expect, test } from "vitest";
import { memoryStore } from "../../content/testStore";
import type { AnalysisSegment } from "../greekToken";
import { SEPTUAGINT_NOT_INSTALLED } from "../septuagintAnalysis";
import { loadGreekContext, type SeptuagintSourceVerses } from "./greekContext";
import { LXX2012_MESSAGES, LXX2012_RELEASE_ID } from "./lxx2012Documents";
import { lxx2012FixtureFiles, lxx2012FixtureProfile } from "./lxx2012Fixture";
import { createLxx2012Loader } from "./lxx2012Loader";
import { loadLxx2012Reading, withLxx2012Scope } from "./useLxx2012Chapter";

const ROOT = `/corpus/${LXX2012_RELEASE_ID}`;

function loaderOver(change: (files: Record<string, string>) => void = () => undefined) {
  const files = lxx2012FixtureFiles();
  change(files);
  const store = memoryStore(files);
  return { loader: createLxx2012Loader({ fetch: store.fetch, profile: lxx2012FixtureProfile() }), store };
}

const edit = (path: string, change: (document: Record<string, unknown>) => void) => (files: Record<string, string>) => {
  const document = JSON.parse(files[`${ROOT}/${path}`]!) as Record<string, unknown>;
  change(document);
  files[`${ROOT}/${path}`] = JSON.stringify(document);
};

describe("LXX2012 loader checks", () => {
  test.each([
    ["the manifest is missing", (files: Record<string, string>) => delete files[`${ROOT}/manifest.json`], LXX2012_MESSAGES.load],
    ["another release", edit("manifest.json", (manifest) => (manifest.releaseId = "lxx2012-2025-01-01-v1")), LXX2012_MESSAGES.mismatch],
    ["a verse count short", edit("manifest.json", (manifest) => (manifest.verseCount = 1)), LXX2012_MESSAGES.inventory],
    ["a book short", edit("manifest.json", (manifest) => (manifest.books as unknown[]).pop()), LXX2012_MESSAGES.inventory],
  ])("manifest: %s", async (_case, change, message) => {
    await expect(loaderOver(change).loader.manifest()).rejects.toThrow(message);
  });

  test.each([
    ["another code", edit("books/GEN.json", (book) => (book.code = "EXO")), LXX2012_MESSAGES.incompleteBook],
    ["a verse missing", edit("books/GEN.json", (book) => ((book.chapters as { verses: unknown[] }[])[0]!.verses.pop(), undefined)), LXX2012_MESSAGES.incompleteBook],
    ["chapters out of order", edit("books/GEN.json", (book) => (book.chapters as unknown[]).reverse()), LXX2012_MESSAGES.incompleteBook],
    ["another release", edit("books/GEN.json", (book) => (book.releaseId = "x")), LXX2012_MESSAGES.mismatch],
  ])("book: %s", async (_case, change, message) => {
    await expect(loaderOver(change).loader.book("GEN")).rejects.toThrow(message);
  });

  test("a book the manifest lacks is not included, whatever the store holds", async () => {
    const { loader } = loaderOver();
    await expect(loader.book("EXO")).rejects.toThrow(LXX2012_MESSAGES.bookNotIncluded);
    await expect(loader.book("../x")).rejects.toThrow(LXX2012_MESSAGES.bookNotIncluded);
  });

  test("without the release in the profile nothing is requested", async () => {
    const store = memoryStore(lxx2012FixtureFiles());
    const loader = createLxx2012Loader({ fetch: store.fetch, profile: { ...lxx2012FixtureProfile(), counts: {} } });
    await expect(loader.manifest()).rejects.toThrow("This edition is not installed in this build.");
    expect(store.requests).toEqual([]);
  });

  test("search: trimmed, case-insensitive substring, one book when given; search.json read once", async () => {
    const { loader, store } = loaderOver();
    expect(await loader.search("   ")).toEqual([]);
    expect((await loader.search(" GRACE ")).map((verse) => `${verse.book} ${verse.chapter}:${verse.verse}`)).toEqual(["GEN 2:2"]);
    expect((await loader.search("joel chapter")).length).toBe(3);
    expect((await loader.search("joel chapter", "GEN")).length).toBe(0);
    expect(store.requests.filter((path) => path.endsWith("search.json"))).toEqual([`${ROOT}/search.json`]);
  });
});

describe("reading a location", () => {
  test.each([
    [{ book: "GEN", chapter: 2, verse: 3 }, "2-3"],
    [{ book: "GEN", chapter: 2, verse: 2 }, "2-3"],
    [{ book: "GEN", chapter: 1, verse: 0 }, null],
  ])("%j selects %s", async (location, label) => {
    const reading = await loadLxx2012Reading(loaderOver().loader, location);
    expect(reading.selected?.label ?? null).toBe(label);
  });

  test.each([
    [{ book: "GEN", chapter: 9, verse: 0 }, LXX2012_MESSAGES.chapterNotIncluded],
    [{ book: "GEN", chapter: 2, verse: 4 }, LXX2012_MESSAGES.verseNotPresent],
    [{ book: "EXO", chapter: 1, verse: 0 }, LXX2012_MESSAGES.bookNotIncluded],
  ])("%j fails with %s", async (location, message) => {
    await expect(loadLxx2012Reading(loaderOver().loader, location)).rejects.toThrow(message);
  });

  test("on a partial tree a refused book names the part installed", async () => {
    const store = memoryStore(lxx2012FixtureFiles({ sampleScope: true }));
    const manifest = await createLxx2012Loader({ fetch: store.fetch, profile: lxx2012FixtureProfile() }).manifest();
    expect(withLxx2012Scope(LXX2012_MESSAGES.bookNotIncluded, manifest)).toBe(
      "This book is not included in LXX2012. Only part of this edition is installed in this build. Sample content: only the listed books are included.",
    );
    expect(withLxx2012Scope(LXX2012_MESSAGES.chapterNotIncluded, manifest)).toBe(LXX2012_MESSAGES.chapterNotIncluded);
  });
});

describe("Greek context", () => {
  const segment = (sourceRef: string) => ({ sourceRef }) as unknown as AnalysisSegment;
  const source = (verses: string[]): SeptuagintSourceVerses & { asked: string[] } => {
    const asked: string[] = [];
    return {
      asked,
      bookVerses: async (id) => verses.filter((ref) => ref.startsWith(`${id}/`)).map((sourceRef) => ({ sourceRef })),
      sourceVerse: async (ref) => (asked.push(ref), segment(ref)),
    };
  };

  test("Nehemiah 1 reads 2 Esdras 11 through the book's Greek source", async () => {
    const verses = source(["2-esdras/10:1", "2-esdras/11:1", "2-esdras/11:2", "genesis/11:1"]);
    const segments = await loadGreekContext(loaderOver().loader.manifest, "NEH", 1, verses);
    expect(segments.map((entry) => entry.sourceRef)).toEqual(["2-esdras/11:1", "2-esdras/11:2"]);
  });

  test.each([
    ["a chapter the book lacks", "JOL", 4, "Greek reading context is unavailable for this source chapter."],
    ["a book the manifest lacks", "EXO", 1, "Greek reading context is unavailable for this source chapter."],
  ])("%s", async (_case, code, chapter, message) => {
    await expect(loadGreekContext(loaderOver().loader.manifest, code, chapter, source([]))).rejects.toThrow(message);
  });

  test("without the Septuagint source verses the Greek is not installed, and nothing is asked", async () => {
    const { loader, store } = loaderOver();
    await expect(loadGreekContext(loader.manifest, "GEN", 1, null)).rejects.toThrow(SEPTUAGINT_NOT_INSTALLED);
    expect(store.requests).toEqual([]);
  });
});
