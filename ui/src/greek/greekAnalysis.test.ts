import { describe, expect, it, vi } from "vitest";
import { memoryStore } from "../content/testStore";
import { editionRecord } from "../scripture/catalog";
import { fixtureChapter, fixtureStore, type FixtureChapter } from "../scripture/fixtures/chapterFixtures";
import { createPassageProvider } from "../scripture/passageProvider";
import { parsePassage } from "../scripture/references";
import { isScriptureError } from "../scripture/scriptureError";
import {
  analysisChapter,
  analysisPath,
  analysisProfile,
  analysisSegment,
  N1904,
  unavailableSegment,
  wholeAnalysisChapter,
} from "./fixtures/analysisFixtures";
import { createGreekAnalysis } from "./greekAnalysis";
import type { OccurrenceRow } from "./greekToken";
import { SEPTUAGINT_NOT_INSTALLED } from "./septuagintAnalysis";

/** 2 Corinthians 13 as N1904 numbers it: verse 12 carries English 12–13, verse 13 carries 14. */
function secondCorinthians13(): FixtureChapter {
  const file = fixtureChapter(N1904, "2CO", 13);
  const segments = file.segments.slice(0, 13).map((segment) =>
    segment.id === "2CO.13.12"
      ? { ...segment, anchors: ["2CO.13.12", "2CO.13.13"] }
      : segment.id === "2CO.13.13"
        ? { ...segment, anchors: ["2CO.13.14"] }
        : segment,
  );
  const carrier: Record<string, string> = { "2CO.13.13": "2CO.13.12", "2CO.13.14": "2CO.13.13" };
  const coverage = file.coverage.map((entry) => {
    const segmentId = carrier[entry.anchor];
    if (segmentId === undefined) return entry;
    return { ...entry, placements: [{ book: "2CO", chapter: 13, segmentId, sourceRef: segmentId, mappingType: "join" }] };
  });
  return { ...file, segments, coverage };
}

function setup(analysisFiles: Record<string, unknown>, chapters: Record<string, number[] | number> = { MRK: [16], "2CO": [13], "1TI": [1] }) {
  const text = fixtureStore(
    Object.fromEntries(
      [fixtureChapter(N1904, "MRK", 16), secondCorinthians13(), fixtureChapter(N1904, "1TI", 1), fixtureChapter(N1904, "JHN", 1)].map(
        (file) => [`/corpus/${N1904}/${file.book}/${file.chapter}.json`, file],
      ),
    ),
  );
  const store = memoryStore(Object.fromEntries(Object.entries(analysisFiles).map(([path, body]) => [analysisPath(path), JSON.stringify(body)])));
  const analysis = createGreekAnalysis({
    fetch: store.fetch,
    profile: analysisProfile(chapters),
    text: createPassageProvider(editionRecord("N1904"), { fetch: text.fetch }),
  });
  return { analysis, store, text };
}

const mark16 = () => wholeAnalysisChapter("MRK", 16, 20);

async function failure(promise: Promise<unknown>): Promise<{ code: string; message: string }> {
  const error = await promise.then(
    () => {
      throw new Error("expected a failure");
    },
    (caught: unknown) => caught,
  );
  if (!isScriptureError(error)) throw error;
  return { code: error.code, message: error.message };
}

describe("passage analysis", () => {
  it("keeps the passage's verses of Mark 16 and requests only that chapter file", async () => {
    const { analysis, store } = setup({ "MRK/16.json": mark16() });
    const segments = await analysis.passageAnalysis(parsePassage("Mark 16:9-20"));
    expect(segments.map((segment) => segment.sourceRef)).toEqual(Array.from({ length: 12 }, (_, i) => `MRK.16.${i + 9}`));
    expect(store.requests).toEqual([analysisPath("MRK/16.json")]);
  });

  it("gives 2 Corinthians 13:12 as one segment anchored to two English verses", async () => {
    const file = analysisChapter("2CO", 13, [
      ...Array.from({ length: 11 }, (_, i) => analysisSegment(`2CO.13.${i + 1}`)),
      analysisSegment("2CO.13.12", ["2CO.13.12", "2CO.13.13"]),
      analysisSegment("2CO.13.13", ["2CO.13.14"]),
    ]);
    const { analysis } = setup({ "2CO/13.json": file });
    const segments = await analysis.passageAnalysis(parsePassage("2 Corinthians 13:12-13"));
    expect(segments.map((segment) => [segment.sourceRef, segment.anchors])).toEqual([["2CO.13.12", ["2CO.13.12", "2CO.13.13"]]]);
  });

  it("returns an unavailable segment with its text and reason and no tokens", async () => {
    const file = analysisChapter("1TI", 1, [
      ...Array.from({ length: 15 }, (_, i) => analysisSegment(`1TI.1.${i + 1}`)),
      unavailableSegment("1TI.1.16"),
      ...Array.from({ length: 4 }, (_, i) => analysisSegment(`1TI.1.${i + 17}`)),
    ]);
    const { analysis } = setup({ "1TI/1.json": file });
    const [segment] = await analysis.passageAnalysis(parsePassage("1 Timothy 1:16"));
    expect(segment).toMatchObject({ status: "unavailable", tokens: [], reason: expect.stringContaining("No word analysis") });
  });

  it("shares one request between two callers", async () => {
    const { analysis, store } = setup({ "MRK/16.json": mark16() });
    await Promise.all([analysis.passageAnalysis(parsePassage("Mark 16:1")), analysis.passageAnalysis(parsePassage("Mark 16:2-3"))]);
    expect(store.requests).toHaveLength(1);
  });

  it("asks for the verses' analysis chapter before the N1904 text has answered", async () => {
    const { store, text } = setup({ "MRK/16.json": mark16() });
    const provider = createPassageProvider(editionRecord("N1904"), { fetch: text.fetch });
    let answer = () => {};
    const textAnswered = new Promise<void>((resolve) => (answer = resolve));
    const analysis = createGreekAnalysis({
      fetch: store.fetch,
      profile: analysisProfile({ MRK: [16] }),
      text: { releaseId: provider.releaseId, getPassage: (ranges) => textAnswered.then(() => provider.getPassage(ranges)) },
    });
    const segments = analysis.passageAnalysis(parsePassage("Mark 16:1-2"));
    await vi.waitFor(() => expect(store.requests).toEqual([analysisPath("MRK/16.json")]));
    answer();
    expect((await segments).map((segment) => segment.sourceRef)).toEqual(["MRK.16.1", "MRK.16.2"]);
    expect(store.requests).toHaveLength(1);
  });

  it("forgets a failed file so a retry reads again", async () => {
    const { analysis, store } = setup({});
    expect(await failure(analysis.passageAnalysis(parsePassage("Mark 16:1")))).toEqual({
      code: "unavailable-data",
      message: "The local analysis data could not be loaded.",
    });
    store.files[analysisPath("MRK/16.json")] = JSON.stringify(mark16());
    expect(await analysis.passageAnalysis(parsePassage("Mark 16:1"))).toHaveLength(1);
    expect(store.requests).toEqual([analysisPath("MRK/16.json"), analysisPath("MRK/16.json")]);
  });

  it.each([
    ["another release", { ...mark16(), releaseId: "nestle-analysis-1.2-v1" }, "Analysis release mismatch."],
    ["another text release", { ...mark16(), textReleaseId: "n1904-2020-v1" }, "Analysis release mismatch."],
    ["a missing verse", { ...mark16(), segments: mark16().segments.slice(1) }, "Analysis chapter data is incomplete."],
    ["another chapter", { ...mark16(), chapter: 15 }, "Analysis chapter data is incomplete."],
    ["a token off its text", analysisChapter("MRK", 16, mark16().segments.map((s) => ({ ...s, text: `x${s.text}` }))), "Analysis chapter data is incomplete."],
  ])("fails on a file with %s", async (_case, file, message) => {
    const { analysis } = setup({ "MRK/16.json": file });
    expect(await failure(analysis.passageAnalysis(parsePassage("Mark 16:1-2")))).toEqual({ code: "unavailable-data", message });
  });

  it("fails when the N1904 release is not the one the analysis was matched against", async () => {
    const store = memoryStore({});
    const analysis = createGreekAnalysis({
      fetch: store.fetch,
      profile: analysisProfile({ MRK: 16 }),
      text: { releaseId: "n1904-2027-01-01-v1", getPassage: () => Promise.reject(new Error("not asked")) },
    });
    expect(await failure(analysis.passageAnalysis(parsePassage("Mark 16:1")))).toEqual({
      code: "unavailable-data",
      message: "Analysis and Scripture releases do not match.",
    });
  });

  it.each([
    ["a book without analysis", "John 1:1-3", "Greek word analysis for John is not installed in this build."],
    ["an Old Testament range", "Genesis 1:1", SEPTUAGINT_NOT_INSTALLED],
    ["a range ending in the Old Testament", "Malachi 4:6", SEPTUAGINT_NOT_INSTALLED],
  ])("requests no analysis for %s", async (_case, passage, message) => {
    const { analysis, store, text } = setup({ "MRK/16.json": mark16() });
    expect(await failure(analysis.passageAnalysis(parsePassage(passage)))).toEqual({ code: "unavailable-data", message });
    expect(store.requests).toEqual([]);
    if (passage.startsWith("John")) expect(text.requests).toEqual([`/corpus/${N1904}/JHN/1.json`]);
  });
});

describe("lemma loading", () => {
  const lemma = { lemma: "λόγος", lemmaId: "0123456789abcdef0123", releaseId: "nestle-analysis-1.3-m3-v1", hits: [] };

  it("loads a lemma file by its twenty hexadecimal digits", async () => {
    const { analysis, store } = setup({ "lemmas/0123456789abcdef0123.json": lemma });
    expect(await analysis.lemma("0123456789abcdef0123")).toEqual(lemma);
    expect(store.requests).toEqual([analysisPath("lemmas/0123456789abcdef0123.json")]);
  });

  it.each([
    ["0123456789ABCDEF0123", "Invalid lemma identifier"],
    ["../lexicon/G1", "Invalid lemma identifier"],
    ["lxx-0123456789abcdef0123", SEPTUAGINT_NOT_INSTALLED],
  ])("refuses %s without a request", async (lemmaId, message) => {
    const { analysis, store } = setup({});
    expect((await failure(analysis.lemma(lemmaId))).message).toBe(message);
    expect(store.requests).toEqual([]);
  });

  it("fails on a lemma file of another identity", async () => {
    const { analysis } = setup({ "lemmas/0123456789abcdef0123.json": { ...lemma, lemmaId: "ffffffffffffffffffff" } });
    expect((await failure(analysis.lemma("0123456789abcdef0123"))).message).toBe("Lemma occurrence data is incomplete.");
  });
});

describe("dictionary entry", () => {
  const entry = (n: number) => ({
    id: `G${n}`,
    headword: "εἰμί",
    text: `${n} εἰμί i-mee'`,
    originalXml: `<entry strongs="0${n}"><greek BETA="EI)MI/" unicode="εἰμί" translit="eim&#237;"/><pronunciation strongs="i-mee&apos;"/></entry>`,
    sourceId: `strongsgreek.xml v1.4 entry strongs="0${n}"`,
  });

  it.each([
    ["01768", "lexicon/G1768.json"],
    ["1510&5719", "lexicon/G1510.json"],
    ["5624", "lexicon/G5624.json"],
  ])("%s looks up %s", async (strongs, path) => {
    const number = Number(/G(\d+)/.exec(path)?.[1]);
    const { analysis, store } = setup({ [path]: entry(number) });
    expect(await analysis.dictionaryEntry(strongs)).toMatchObject({ id: `G${number}`, transliteration: "eimí", pronunciation: "i-mee'" });
    expect(store.requests).toEqual([analysisPath(path)]);
  });

  it.each(["0", "5625", "", "G1510", "12a"])("%j looks up nothing", async (strongs) => {
    const { analysis, store } = setup({});
    expect(await analysis.dictionaryEntry(strongs)).toBeNull();
    expect(store.requests).toEqual([]);
  });

  it("gives null guide fields for missing or empty attributes", async () => {
    const { analysis } = setup({ "lexicon/G2.json": { ...entry(2), originalXml: '<entry><greek unicode="x"/><greek translit=""/><pronunciation/></entry>' } });
    expect(await analysis.dictionaryEntry("2")).toMatchObject({ transliteration: null, pronunciation: null });
  });
});

describe("occurrence resolution", () => {
  const file = () => mark16();
  const row = (ref: string, n: number, overrides: Partial<OccurrenceRow> = {}): OccurrenceRow => {
    const segment = file().segments.find((s) => s.sourceRef === ref)!;
    const token = segment.tokens[n - 1]!;
    return { tokenId: token.id, sourceRef: ref, text: segment.text, surface: token.surface, ...overrides };
  };

  it("adds the offsets to every row, reading each chapter once", async () => {
    const { analysis, store } = setup({ "MRK/16.json": file() });
    const rows = [row("MRK.16.1", 2), row("MRK.16.9", 5)];
    const resolved = await analysis.resolveOccurrences(rows);
    expect(resolved.map(({ start, end }) => [start, end])).toEqual([
      [3, 7],
      [13, 18],
    ]);
    expect(store.requests).toEqual([analysisPath("MRK/16.json")]);
  });

  it.each([
    ["another text", { text: "ἄλλο" }, "Occurrence does not match its stored source token"],
    ["another surface", { surface: "λόγου" }, "Occurrence does not match its stored source token"],
    ["an unknown token", { tokenId: "MRK.16.1!99" }, "Occurrence does not match its stored source token"],
    ["a malformed reference", { sourceRef: "mrk.16.1" }, "Invalid occurrence source reference"],
    ["a Septuagint row with a bad path", { tokenId: "lxx-0123456789abcdef0123", chapterPath: "../GEN/1.json" }, "Invalid Septuagint occurrence path"],
    ["a Septuagint row in this build", { tokenId: "lxx-0123456789abcdef0123", chapterPath: "GEN/1.json" }, SEPTUAGINT_NOT_INSTALLED],
  ])("fails the whole list on %s", async (_case, overrides, message) => {
    const { analysis } = setup({ "MRK/16.json": file() });
    expect((await failure(analysis.resolveOccurrences([row("MRK.16.1", 1), row("MRK.16.2", 1, overrides)]))).message).toBe(message);
  });

  it("fails on a chapter file of another release", async () => {
    const { analysis } = setup({ "MRK/16.json": { ...file(), textReleaseId: "other" } });
    expect((await failure(analysis.resolveOccurrences([row("MRK.16.1", 1)]))).message).toBe("Occurrence analysis release mismatch");
  });
});
