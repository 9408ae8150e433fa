import { describe, expect, test } from "vitest";
import { memoryStore } from "../../content/testStore";
import { parsePassage } from "../../scripture/references";
import type { LemmaFile } from "../greekToken";
import { placeholderSegment } from "./passageSegments";
import { createSeptuagint } from "./septuagint";
import { lemmaId, septuagintFiles, septuagintProfile, SHARED_LEMMA } from "./fixtures/septuagintTree";
import { RESEARCH_RELEASE_ID, SEPTUAGINT_RELEASE_ID } from "./septuagintRelease";

const canonical = (path: string) => `/analysis/${SEPTUAGINT_RELEASE_ID}/${path}`;
const research = (path: string) => `/analysis/${RESEARCH_RELEASE_ID}/${path}`;

type Files = Record<string, string>;
const edit = (files: Files, path: string, change: (document: Record<string, any>) => void): Files => {
  const document = JSON.parse(files[path]!);
  change(document);
  return { ...files, [path]: JSON.stringify(document) };
};

const ntLemma = (count: number, lemma = SHARED_LEMMA): LemmaFile => ({
  lemma,
  lemmaId: "00000000000000000aaa",
  releaseId: "nestle",
  hits: Array.from({ length: count }, (_, index) => ({ tokenId: `n${index}`, sourceRef: `JHN.1.${index + 1}`, anchor: `JHN.1.${index + 1}`, surface: "θεός", text: "θεός" })),
});

function setup(files: Files = septuagintFiles(), nt: LemmaFile = ntLemma(2)) {
  const store = memoryStore(files);
  const septuagint = createSeptuagint({
    profile: septuagintProfile(),
    fetch: store.fetch,
    analysis: () => ({ lemma: async () => nt, resolveOccurrences: async (rows) => rows.map((row) => ({ ...row, start: 0, end: 4 })) }),
  });
  return { septuagint, research: septuagint.research!, store };
}

describe("Old Testament passage analysis", () => {
  test("Genesis 1:1–3 gives three segments; a verse without correspondence a placeholder", async () => {
    const segments = await setup().septuagint.passageAnalysis(parsePassage("Genesis 1:1-4"));
    expect(segments.map((segment) => [segment.sourceRef, segment.status])).toEqual([
      ["genesis/1:1", "available"],
      ["genesis/1:2", "available"],
      ["genesis/1:3", "available"],
      ["GEN.1.4", "unavailable"],
    ]);
    expect(segments[3]).toMatchObject({ sourceLabel: "Genesis 1:4 · correspondence unavailable", tokens: [], text: "" });
  });

  test.each([
    ["JOS.1.2", "joshua-vaticanus-b"],
    ["NEH.1.1", "2-esdras"],
    ["EZR.1.1", "2-esdras"],
    ["PSA.23.1", "psalms-lxx"],
    ["SNG.1.1", "song-of-solomon"],
    ["1SA.1.1", "1-samuel"],
  ])("a placeholder for %s names source book %s", (reference, book) => {
    expect(placeholderSegment(reference).sourceBook).toBe(book);
  });

  test("a passage reaching into the New Testament is refused", async () => {
    await expect(setup().septuagint.passageAnalysis(parsePassage("Malachi 4:6-Matthew 1:1"))).rejects.toThrow("Choose Greek study within one Testament.");
  });
});

describe("canonical loader checks", () => {
  test("a chapter the count table lacks is never requested", async () => {
    const { septuagint, store } = setup();
    await expect(septuagint.chapterSegments("EXO/1.json")).rejects.toThrow("Septuagint chapter data is incomplete or invalid.");
    expect(store.requests).toEqual([]);
  });

  test.each([
    ["a count other than the table's", (d: Record<string, any>) => d.segments.pop(), "Septuagint chapter data is incomplete or invalid."],
    ["a slice that is not its surface", (d: Record<string, any>) => (d.segments[0].tokens[1].start += 1), "Septuagint chapter data is incomplete or invalid."],
    ["another release", (d: Record<string, any>) => (d.releaseId = "other"), "Septuagint release mismatch."],
  ])("%s fails", async (_name, change, message) => {
    const { septuagint } = setup(edit(septuagintFiles(), canonical("GEN/1.json"), change));
    await expect(septuagint.chapterSegments("GEN/1.json")).rejects.toThrow(message);
  });

  test("a missing file fails, and the next request reads again", async () => {
    const files = septuagintFiles();
    const { septuagint, store } = setup({ ...files, [canonical("GEN/1.json")]: undefined as unknown as string });
    await expect(septuagint.chapterSegments("GEN/1.json")).rejects.toThrow("The local Septuagint data could not be loaded.");
    store.files[canonical("GEN/1.json")] = files[canonical("GEN/1.json")]!;
    expect(await septuagint.chapterSegments("GEN/1.json")).toHaveLength(3);
  });

  test("lemma ids, checks and hit order", async () => {
    const { septuagint } = setup();
    await expect(septuagint.lemma("lxx-ABC")).rejects.toThrow("Invalid Septuagint lemma identifier");
    const file = await septuagint.lemma(lemmaId(SHARED_LEMMA));
    expect(file.hits.map((hit) => hit.anchor)).toEqual(["GEN.1.1", "GEN.1.3"]);
    const broken = setup(edit(septuagintFiles(), canonical(`lemmas/${lemmaId(SHARED_LEMMA)}.json`), (d) => (d.hits[0].tokenId = "n-1")));
    await expect(broken.septuagint.lemma(lemmaId(SHARED_LEMMA))).rejects.toThrow("Septuagint occurrence data is incomplete or invalid.");
  });
});

describe("research loader checks", () => {
  test.each([
    ["a six-value token", research("books/genesis.json"), (d: Record<string, any>) => d.verses[0].tokens[0].pop(), "book", "Incomplete Septuagint source book"],
    ["a verse short", research("books/genesis.json"), (d: Record<string, any>) => d.verses.pop(), "book", "Incomplete Septuagint source book"],
    ["one lemma entry short", research("lemmas.json"), (d: Record<string, any>) => d.entries.pop(), "index", "Incomplete full-source lemma index"],
    ["count ≠ mapped + sourceOnly", research("lemmas.json"), (d: Record<string, any>) => (d.entries[1].lxx.count += 1), "index", "Incomplete full-source lemma index"],
    ["a token count short", research("manifest.json"), (d: Record<string, any>) => (d.counts.tokens -= 1), "book", "Incomplete research inventory"],
    ["another parent", research("manifest.json"), (d: Record<string, any>) => (d.parentRelease = "x"), "index", "Incomplete research inventory"],
    ["another release", research("lemmas.json"), (d: Record<string, any>) => (d.releaseId = "x"), "index", "Septuagint research release mismatch"],
  ])("%s fails", async (_name, path, change, what, message) => {
    const { research: files } = setup(edit(septuagintFiles(), path, change));
    const load = what === "book" ? files.book("genesis") : files.lemmaIndex().then(() => files.manifest());
    await expect(load).rejects.toThrow(message);
  });

  test("source verses come from their chapter file or extra/, and must agree", async () => {
    const { research: files } = setup();
    expect((await files.sourceVerse("genesis/1:2")).segment.tokens).toHaveLength(6);
    expect((await files.sourceVerse("genesis/1:3a")).segment.sourceBook).toBe("genesis");
    await expect(files.book("exodus")).rejects.toThrow("Unknown Septuagint source book");
    await expect(files.sourceVerse("genesis/9:9")).rejects.toThrow("Unknown source verse");
    const changed = setup(edit(septuagintFiles(), research("extra/genesis.json"), (d) => (d.segments[0].text += " καί")));
    await expect(changed.research.sourceVerse("genesis/1:3a")).rejects.toThrow("Source verse data mismatch");
  });
});

describe("lemma occurrences", () => {
  const entryOf = async (files: ReturnType<typeof setup>["research"], lemma: string) => (await files.lemmaIndex()).find((entry) => entry.lemma === lemma)!;

  test("both sides, with highlights", async () => {
    const { septuagint, research: files } = setup();
    const entry = await entryOf(files, SHARED_LEMMA);
    const lxx = await septuagint.occurrences(entry, "lxx");
    expect(lxx.map((row) => [row.sourceRef, row.surface, row.anchor])).toEqual([
      ["genesis/1:1", "θεὸς", "GEN.1.1"],
      ["genesis/1:3", "θεός", "GEN.1.3"],
      ["genesis/1:3", "θεῶν", "GEN.1.3"],
      ["joshua/0:1", "θεοῦ", undefined],
    ]);
    expect(await septuagint.highlight(lxx, "lxx")).toEqual(lxx.map(({ tokenId, start, end }) => ({ tokenId, start, end })));
    const nt = await septuagint.occurrences(entry, "nt");
    expect(nt.map((row) => [row.sourceBook, row.start])).toEqual([["JHN", 0], ["JHN", 0]]);
  });

  test.each([
    ["an NT count off", ntLemma(3), "nt", "NT lemma inventory mismatch"],
    ["an NT lemma spelled otherwise", ntLemma(2, "θεος"), "nt", "NT lemma inventory mismatch"],
  ])("%s fails", async (_name, nt, side, message) => {
    const { septuagint, research: files } = setup(septuagintFiles(), nt);
    await expect(septuagint.occurrences(await entryOf(files, SHARED_LEMMA), side as "nt")).rejects.toThrow(message);
  });

  test("a book count or total off fails", async () => {
    const { septuagint, research: files } = setup();
    const entry = await entryOf(files, SHARED_LEMMA);
    const lxx = entry.lxx!;
    await expect(septuagint.occurrences({ ...entry, lxx: { ...lxx, books: { ...lxx.books, genesis: 2 } } }, "lxx")).rejects.toThrow("LXX lemma inventory mismatch");
    await expect(septuagint.occurrences({ ...entry, lxx: { ...lxx, count: 5 } }, "lxx")).rejects.toThrow("Incomplete LXX occurrence inventory");
    const moved = (await septuagint.occurrences(entry, "lxx")).map((row) => ({ ...row, start: row.start + 1 }));
    await expect(septuagint.highlight(moved.slice(0, 1), "lxx")).rejects.toThrow("Greek token highlight mismatch");
  });
});
