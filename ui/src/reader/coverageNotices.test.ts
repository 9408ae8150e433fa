import { describe, expect, it } from "vitest";
import { coverageNotices } from "./coverageNotices";
import type { CoverageEntry } from "../scripture/chapterData";

const present = (anchor: string): CoverageEntry => ({
  anchor,
  dataState: "available",
  textState: "present",
  publisherNoteIds: [],
  placements: [{ book: anchor.split(".")[0]!, chapter: Number(anchor.split(".")[1]), segmentId: anchor, sourceRef: anchor, mappingType: "exact" }],
});
const relocated = (anchor: string, source: string): CoverageEntry => ({
  anchor,
  dataState: "available",
  textState: "relocated",
  publisherNoteIds: [],
  placements: [{ book: "ROM", chapter: 16, segmentId: source, sourceRef: source, mappingType: "relocated" }],
});
const bracketed = (anchor: string): CoverageEntry => ({ ...present(anchor), textState: "bracketed" });
const absent = (anchor: string, notes: string[] = []): CoverageEntry => ({ anchor, dataState: "available", textState: "absent", publisherNoteIds: notes, placements: [] });
const joined = (anchor: string, source: string): CoverageEntry => ({
  anchor,
  dataState: "available",
  textState: "present",
  publisherNoteIds: [],
  placements: [{ book: "3JN", chapter: 1, segmentId: source, sourceRef: source, mappingType: "join" }],
});

const summary = (notices: ReturnType<typeof coverageNotices>) => notices.map((n) => `${n.label} ${n.text}`.trim());

describe("coverage notices", () => {
  it("gives each relocated verse of Romans 14:23–26 its own notice", () => {
    const coverage = [present("ROM.14.23"), relocated("ROM.14.24", "ROM.16.25"), relocated("ROM.14.25", "ROM.16.26"), relocated("ROM.14.26", "ROM.16.27")];
    const selected = new Set(["ROM.14.23", "ROM.14.24", "ROM.14.25", "ROM.14.26"]);
    expect(summary(coverageNotices(coverage, selected, [], "BSB"))).toEqual([
      "Romans 14:24 has an edition-specific numbering or placement relationship. Source: ROM.16.25. The source chapter is included below.",
      "Romans 14:25 has an edition-specific numbering or placement relationship. Source: ROM.16.26. The source chapter is included below.",
      "Romans 14:26 has an edition-specific numbering or placement relationship. Source: ROM.16.27. The source chapter is included below.",
    ]);
  });

  it("merges consecutive bracketed verses only", () => {
    const coverage = [bracketed("JHN.7.53"), bracketed("JHN.8.1"), present("JHN.8.2")];
    const chapter8 = [bracketed("JHN.8.1"), bracketed("JHN.8.2"), bracketed("JHN.8.3"), present("JHN.8.4"), bracketed("JHN.8.5")];
    const all = new Set(["JHN.7.53", "JHN.8.1", "JHN.8.2", "JHN.8.3", "JHN.8.4", "JHN.8.5"]);
    expect(summary(coverageNotices(coverage, all, [], "N1904"))).toHaveLength(2);
    expect(summary(coverageNotices(chapter8, all, [], "N1904"))).toEqual([
      "John 8:1–3 is within brackets in this source. The original brackets are retained.",
      "John 8:5 is within brackets in this source. The original brackets are retained.",
    ]);
  });

  it("names the joined source and carries the absent verse's identifier and notes", () => {
    const notices = coverageNotices([joined("3JN.1.15", "3JN.1.14"), absent("JHN.5.4", ["JHN.5.note.1"])], new Set(["3JN.1.15", "JHN.5.4"]), [], "BSB");
    expect(summary(notices)).toEqual([
      "3 John 1:15 has an edition-specific numbering or placement relationship. Source: 3JN.1.14. Joined or split verses are shown in their full source context.",
      "John 5:4 is not in the BSB main text. Context follows.",
    ]);
    expect(notices.map((n) => n.id)).toEqual([null, "JHN.5.4"]);
    expect(notices[1]!.noteIds).toEqual(["JHN.5.note.1"]);
  });

  it("without a selection shows an absent verse only when a reviewed unit covers it", () => {
    const coverage = [present("JHN.5.3"), absent("JHN.5.4"), present("JHN.5.5")];
    const unit = { id: "u", title: "The angel at the pool", ranges: [{ start: "JHN.5.3", end: "JHN.5.4" }] };
    expect(coverageNotices(coverage, new Set(), [], "BSB")).toEqual([]);
    const notices = coverageNotices(coverage, new Set(), [unit], "BSB");
    expect(summary(notices)).toEqual(["John 5:4 is not in the BSB main text. Context follows."]);
    expect(notices[0]!.units).toEqual([unit]);
  });
});
