import { describe, expect, it } from "vitest";
import type { ChapterFile, ChapterNote, CoverageEntry } from "../../scripture/chapterData";
import type { Passage, PassageProvider } from "../../scripture/passageProvider";
import { fixtureRelease } from "../fulltext/testRelease";
import { realTable } from "../lectionary/calendarTestSupport";
import { BUILD_MESSAGES, buildFailureMessage, buildPacket, commentaryIncomplete, commentaryUnavailable, gatherCommentary, readRange } from "./buildPacket";
import { DEFAULT_OPTIONS, commentaryGroups } from "./packetOptions";

const RANGE = { start: "JHN.3.16", end: "JHN.3.17" };

const coverage = (anchor: string, change: Partial<CoverageEntry> = {}): CoverageEntry => ({
  anchor,
  dataState: "available",
  textState: "present",
  publisherNoteIds: [],
  ...change,
});
const note = (id: string, anchor: string): ChapterNote => ({ id, anchor, type: "publisher-note", marker: "f", sourceId: "s", body: id, original: null });

function provider(entries: CoverageEntry[], notes: ChapterNote[]): PassageProvider {
  const passage: Passage = { editionId: "BSB", releaseId: "bsb-2026-09-05-m2-v1", ranges: [RANGE], segments: [], coverage: entries };
  const chapter = { notes } as unknown as ChapterFile;
  return {
    editionId: "BSB",
    releaseId: passage.releaseId,
    getPassage: () => Promise.resolve(passage),
    getReadingChapters: () => Promise.resolve([chapter]),
  } as unknown as PassageProvider;
}

const signal = () => new AbortController().signal;

describe("a packet reading", () => {
  it("keeps the notes anchored in the range or named by its coverage, each once", async () => {
    const notes = [note("a", "JHN.3.16"), note("b", "JHN.3.18"), note("c", "JHN.3.2"), note("a", "JHN.3.16")];
    const reading = await readRange(provider([coverage("JHN.3.16"), coverage("JHN.3.17", { publisherNoteIds: ["b"] })], notes), RANGE, signal());
    expect(reading.notes.map((entry) => entry.id)).toEqual(["a", "b"]);
    expect([reading.name, reading.releaseId]).toEqual(["Berean Standard Bible", "bsb-2026-09-05-m2-v1"]);
  });

  it.each<[string, CoverageEntry[], string]>([
    ["text state unknown", [coverage("JHN.3.16", { textState: "unknown" })], BUILD_MESSAGES.coverage],
    ["data unavailable", [coverage("JHN.3.16", { dataState: "unavailable" })], BUILD_MESSAGES.coverage],
    ["a named note missing", [coverage("JHN.3.16", { publisherNoteIds: ["gone"] })], BUILD_MESSAGES.missingNote],
  ])("fails on %s", async (_, entries, message) => {
    await expect(readRange(provider(entries, []), RANGE, signal())).rejects.toThrow(message);
  });
});

describe("related commentary", () => {
  const ruth = (extra: { blocks: string[] }) =>
    fixtureRelease({
      kd: [
        { local: "RUT:1", title: "Ruth · source chapter group 1", blocks: ["First.", "Second."], book: "RUT" },
        { local: "RUT:2", title: "Ruth · source chapter group 2", blocks: extra.blocks, book: "RUT", shard: "text/kd-2.bin" },
      ],
    });
  const gather = (ranges: { start: string; end: string }[], packed: ReturnType<ReturnType<typeof ruth>["pack"]>) =>
    gatherCommentary(commentaryGroups(ranges), {
      table: realTable(),
      signal: signal(),
      fetch: packed.store.fetch,
      searchManifestSha256: packed.manifestSha256,
    });
  const RUTH_1_2 = [{ start: "RUT.1.1", end: "RUT.2.1" }];

  it("takes each group's blocks after the title, reading each file once", async () => {
    const packed = ruth({ blocks: ["Only."] }).pack();
    const result = await gather(RUTH_1_2, packed);
    expect(result.map((entry) => entry.paragraphs.map((block) => block.text))).toEqual([["First.", "Second."], ["Only."]]);
    expect(new Set(packed.store.requests).size).toBe(packed.store.requests.length);
  });

  it("names a group the collection lacks", async () => {
    await expect(gather([{ start: "RUT.3.1", end: "RUT.3.1" }], ruth({ blocks: ["Only."] }).pack())).rejects.toThrow(
      commentaryUnavailable("Ruth · K&D source chapter group 3"),
    );
  });

  it("refuses a shard with a wrong block count, and a group with only its title", async () => {
    const tampered = ruth({ blocks: ["Only.", "More."] });
    const shard = tampered.documents.get("text/kd-2.bin") as { documents: Record<string, unknown[]> };
    shard.documents["kd:RUT:2"] = (shard.documents["kd:RUT:2"] ?? []).slice(0, 2);
    const incomplete = commentaryIncomplete("Ruth · K&D source chapter group 2");
    await expect(gather(RUTH_1_2, tampered.pack())).rejects.toThrow(incomplete);
    await expect(gather(RUTH_1_2, ruth({ blocks: [] }).pack())).rejects.toThrow(incomplete);
  });
});

describe("cancellation", () => {
  it("a cancelled build reports nothing", async () => {
    const controller = new AbortController();
    controller.abort();
    const failure = await buildPacket(DEFAULT_OPTIONS, { table: realTable(), signal: controller.signal }).catch((error: unknown) => error);
    expect(buildFailureMessage(failure, controller.signal)).toBeNull();
  });
});
