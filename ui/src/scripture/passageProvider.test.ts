import { describe, expect, it } from "vitest";
import { editionRecord } from "./catalog";
import { OLD_TESTAMENT_EVIDENCE } from "./chapterData";
import { memoryStore } from "../content/testStore";
import { fixtureChapter, fixtureStore, withAbsentVerse, type FixtureChapter } from "./fixtures/chapterFixtures";
import {
  createPassageProvider,
  GREEK_OLD_TESTAMENT_MESSAGE,
  INCOMPLETE_CHAPTER_MESSAGE,
  MISSING_SEGMENT_MESSAGE,
  ONE_TESTAMENT_MESSAGE,
  unavailableDataMessage,
} from "./passageProvider";
import { parsePassage } from "./references";

const BSB = "bsb-2026-09-05-m2-v1";
const BSB_OT = "bsb-ot-2026-10-07-v1";
const path = (release: string, file: FixtureChapter) => `/corpus/${release}/${file.book}/${file.chapter}.json`;

function storeOf(...chapters: [string, FixtureChapter][]) {
  return fixtureStore(Object.fromEntries(chapters.map(([release, file]) => [path(release, file), file])));
}

function bsbWith(...chapters: FixtureChapter[]) {
  const store = storeOf(...chapters.map((file): [string, FixtureChapter] => [file.releaseId, file]));
  return { store, provider: createPassageProvider(editionRecord("BSB"), { fetch: store.fetch }) };
}

/** BSB prints Romans 14:24–26 after Romans 16:24 as Romans 16:25–27. */
function romansDoxology(): FixtureChapter[] {
  const rom14 = fixtureChapter(BSB, "ROM", 14);
  rom14.segments = rom14.segments.filter((segment) => !["ROM.14.24", "ROM.14.25", "ROM.14.26"].includes(segment.id));
  for (const [index, entry] of rom14.coverage.entries()) {
    if (index < 23) continue;
    const segmentId = `ROM.16.${index + 2}`;
    entry.textState = "relocated";
    entry.placements = [{ book: "ROM", chapter: 16, segmentId, sourceRef: segmentId, mappingType: "relocated" }];
  }
  const rom16 = withAbsentVerse(fixtureChapter(BSB, "ROM", 16), "ROM.16.24");
  for (const segment of rom16.segments.slice(-3)) segment.anchors.push(`ROM.14.${Number(segment.id.split(".")[2]) - 1}`);
  return [rom14, rom16];
}

describe("getPassage", () => {
  it("gives an absent verse a coverage entry but no segment (John 5:3–5)", async () => {
    const { provider } = bsbWith(withAbsentVerse(fixtureChapter(BSB, "JHN", 5), "JHN.5.4"));
    const passage = await provider.getPassage(parsePassage("John 5:3-5"));
    expect(passage.segments.map((segment) => segment.id)).toEqual(["JHN.5.3", "JHN.5.5"]);
    expect(passage.coverage.map((entry) => [entry.anchor, entry.textState, entry.placements?.length])).toEqual([
      ["JHN.5.3", "present", 1],
      ["JHN.5.4", "absent", 0],
      ["JHN.5.5", "present", 1],
    ]);
    expect(passage).toMatchObject({ editionId: "BSB", releaseId: BSB });
  });

  it("follows relocated verses into the chapter that prints them (Romans 14:23–26)", async () => {
    const { provider, store } = bsbWith(...romansDoxology());
    const chapters = await provider.getReadingChapters(parsePassage("Romans 14:23-26"));
    expect(chapters.map((file) => `${file.book} ${file.chapter}`)).toEqual(["ROM 14", "ROM 16"]);
    const passage = await provider.getPassage(parsePassage("Romans 14:23-26"));
    expect(passage.segments.map((segment) => segment.id)).toEqual(["ROM.14.23", "ROM.16.25", "ROM.16.26", "ROM.16.27"]);
    expect(passage.coverage.map((entry) => entry.textState)).toEqual(["present", "relocated", "relocated", "relocated"]);
    expect(store.requests).toHaveLength(2);
  });

  it("includes a joined segment for either of its verses (3 John 1:15)", async () => {
    const file = fixtureChapter(BSB, "3JN", 1);
    file.segments = file.segments.filter((segment) => segment.id !== "3JN.1.15");
    const joined = file.segments.find((segment) => segment.id === "3JN.1.14");
    if (!joined) throw new Error("fixture lacks 3JN.1.14");
    joined.anchors = ["3JN.1.14", "3JN.1.15"];
    joined.mappingType = "join";
    const last = file.coverage[14];
    if (!last) throw new Error("fixture lacks 3JN.1.15");
    last.placements = [{ book: "3JN", chapter: 1, segmentId: "3JN.1.14", sourceRef: "3JN.1.14", mappingType: "join" }];
    const { provider } = bsbWith(file);
    const passage = await provider.getPassage(parsePassage("3 John 1:15"));
    expect(passage.segments.map((segment) => [segment.id, segment.anchors])).toEqual([["3JN.1.14", ["3JN.1.14", "3JN.1.15"]]]);
    expect(passage.coverage).toHaveLength(1);
  });

  it("refuses a passage across both testaments, while each chapter still loads", async () => {
    const { provider } = bsbWith(fixtureChapter(BSB_OT, "MAL", 4, true), fixtureChapter(BSB, "MAT", 1));
    const ranges = parsePassage("Malachi 4:6-Matthew 1:1");
    await expect(provider.getPassage(ranges)).rejects.toMatchObject({ code: "unsupported-capability", message: ONE_TESTAMENT_MESSAGE });
    await expect(provider.getChapter("MAL", 4)).resolves.toMatchObject({ releaseId: BSB_OT });
    await expect(provider.getChapter("MAT", 1)).resolves.toMatchObject({ releaseId: BSB });
  });

  it("fails when a placement names a segment that no loaded chapter has", async () => {
    const [rom14, rom16] = romansDoxology();
    if (!rom14 || !rom16) throw new Error("fixture");
    rom16.segments = rom16.segments.filter((segment) => segment.id !== "ROM.16.26");
    rom16.coverage[25] = { ...rom16.coverage[25]!, placements: [{ book: "ROM", chapter: 15, segmentId: "ROM.15.1", sourceRef: "ROM.15.1", mappingType: "relocated" }] };
    const { provider } = bsbWith(rom14, rom16, fixtureChapter(BSB, "ROM", 15));
    await expect(provider.getPassage(parsePassage("Romans 14:25"))).rejects.toMatchObject({
      code: "unavailable-data",
      message: MISSING_SEGMENT_MESSAGE,
    });
  });
});

describe("getChapter", () => {
  it("refuses an Old Testament chapter in a Greek edition without a request", async () => {
    const store = fixtureStore({});
    const provider = createPassageProvider(editionRecord("N1904"), { fetch: store.fetch });
    await expect(provider.getChapter("GEN", 1)).rejects.toMatchObject({ code: "unsupported-capability", message: GREEK_OLD_TESTAMENT_MESSAGE });
    expect(store.requests).toEqual([]);
  });

  it("reads MSB Genesis 1 from the Old Testament release and rebuilds its placements", async () => {
    const genesis = fixtureChapter("msb-ot-2026-10-07-v1", "GEN", 1, true);
    const store = storeOf(["msb-ot-2026-10-07-v1", genesis]);
    const provider = createPassageProvider(editionRecord("MSB"), { fetch: store.fetch });
    const file = await provider.getChapter("GEN", 1);
    expect(store.requests).toEqual(["/corpus/msb-ot-2026-10-07-v1/GEN/1.json"]);
    expect(file.coverage[2]).toEqual({
      anchor: "GEN.1.3",
      dataState: "available",
      textState: "present",
      publisherNoteIds: [],
      placements: [{ book: "GEN", chapter: 1, segmentId: "GEN.1.3", sourceRef: "GEN.1.3", mappingType: "exact" }],
      evidence: OLD_TESTAMENT_EVIDENCE,
    });
  });

  it("rejects an unknown book or chapter with its reference error", async () => {
    const { provider, store } = bsbWith();
    await expect(provider.getChapter("JHN", 22)).rejects.toMatchObject({
      code: "invalid-reference",
      message: "That chapter or verse is outside the Bible reference registry.",
    });
    expect(store.requests).toEqual([]);
  });

  const john3 = () => fixtureChapter(BSB, "JHN", 3);
  const firstEntry = (file: FixtureChapter) => file.coverage[0]!;
  it.each<[string, (file: FixtureChapter) => FixtureChapter | void]>([
    ["another release", (file) => ({ ...file, releaseId: "bsb-2026-09-05-m2-v0" })],
    ["another book", (file) => ({ ...file, book: "MRK" })],
    ["another chapter", (file) => ({ ...file, chapter: 4 })],
    ["no segments", (file) => ({ ...file, segments: [] })],
    ["no blocks", (file) => ({ ...file, blocks: [] })],
    ["one coverage entry too few", (file) => ({ ...file, coverage: file.coverage.slice(1) })],
    ["entries out of verse order", (file) => ({ ...file, coverage: [file.coverage[1]!, file.coverage[0]!, ...file.coverage.slice(2)] })],
    ["an entry not available", (file) => {
      firstEntry(file).dataState = "unavailable";
    }],
    ["an entry without placements", (file) => {
      delete firstEntry(file).placements;
    }],
    ["an entry without evidence", (file) => {
      firstEntry(file).evidence = "";
    }],
    ["a present verse with no placement", (file) => {
      firstEntry(file).placements = [];
    }],
    ["a placement to a missing segment", (file) => {
      firstEntry(file).placements![0]!.segmentId = "JHN.3.99";
    }],
    ["a placement to a segment not carrying the verse", (file) => {
      firstEntry(file).placements![0]!.segmentId = "JHN.3.2";
    }],
  ])("fails verification on %s, and a retry reads again", async (_case, spoil) => {
    const file = john3();
    const { provider, store } = bsbWith();
    store.files[`/corpus/${BSB}/JHN/3.json`] = spoil(file) ?? file;
    await expect(provider.getChapter("JHN", 3)).rejects.toMatchObject({ code: "unavailable-data", message: INCOMPLETE_CHAPTER_MESSAGE });
    store.files[`/corpus/${BSB}/JHN/3.json`] = john3();
    await expect(provider.getChapter("JHN", 3)).resolves.toMatchObject({ book: "JHN", chapter: 3 });
    expect(store.requests).toHaveLength(2);
  });

  it("reports a failed fetch as the edition's data error and reads again on retry", async () => {
    const { provider, store } = bsbWith();
    await expect(provider.getChapter("JHN", 3)).rejects.toMatchObject({ code: "unavailable-data", message: unavailableDataMessage("BSB") });
    store.files[`/corpus/${BSB}/JHN/3.json`] = fixtureChapter(BSB, "JHN", 3);
    await expect(provider.getChapter("JHN", 3)).resolves.toMatchObject({ chapter: 3 });
    expect(store.requests).toHaveLength(2);
  });

  it("shares one request between concurrent callers", async () => {
    const { provider, store } = bsbWith(fixtureChapter(BSB, "JHN", 3));
    const [a, b] = await Promise.all([provider.getChapter("JHN", 3), provider.getPublisherNotes("JHN", 3)]);
    expect(a.notes).toBe(b);
    expect(store.requests).toEqual([`/corpus/${BSB}/JHN/3.json`]);
  });
});

describe("the content store", () => {
  const profile = {
    tree: "partial" as const,
    releases: [`corpus/${BSB}`],
    files: [],
    scripture: { [BSB]: { chapters: { JHN: 21 }, search: false } },
    digests: {},
    counts: {},
  };

  it("reads packaged chapters through the loading discipline and never asks for unpackaged files", async () => {
    const store = memoryStore({ [`/corpus/${BSB}/JHN/3.json`]: JSON.stringify(fixtureChapter(BSB, "JHN", 3)) });
    const provider = createPassageProvider(editionRecord("BSB"), { profile, contentFetch: store.fetch });
    await expect(provider.getChapter("JHN", 3)).resolves.toMatchObject({ book: "JHN", chapter: 3 });
    await expect(provider.getChapter("JHN", 4)).rejects.toMatchObject({ code: "unavailable-data", message: unavailableDataMessage("BSB") });
    await expect(provider.getChapter("ROM", 1)).rejects.toMatchObject({ code: "unavailable-data" });
    await expect(provider.searchText("word", "", 1)).rejects.toMatchObject({ code: "unavailable-data" });
    expect(store.requests).toEqual([`/corpus/${BSB}/JHN/3.json`, `/corpus/${BSB}/JHN/4.json`]);
  });
});
