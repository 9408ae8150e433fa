import { describe, expect, it } from "vitest";
import { chapterModel, type BlockModel, type ChapterSection, type TextRunModel, type VerseRunModel } from "./chapterModel";
import type { ChapterFile } from "../scripture/chapterData";

// Only the fields the model reads; the provider verifies the rest.
const chapterFile = (fields: object) => fields as ChapterFile;

const BSB = { id: "BSB", name: "Berean Standard Bible", language: "en" };

const john3 = chapterFile({
  book: "JHN",
  chapter: 3,
  blocks: [
    { marker: "s1", role: "publisher-heading", runs: [{ text: "Jesus and Nicodemus", anchor: null, marks: [] }] },
    {
      marker: "p",
      role: "scripture",
      runs: [
        { verse: "16", anchor: "JHN.3.16" },
        { text: "For God so loved the world ", anchor: "JHN.3.16", marks: ["wj"] },
        { noteId: "JHN.3.note.5", anchor: "JHN.3.16" },
        { noteId: "JHN.3.note.99", anchor: "JHN.3.16" },
        { verse: "17", anchor: "JHN.3.17" },
        { text: "For God did not send His Son", anchor: "JHN.3.17", marks: [] },
      ],
    },
  ],
  segments: [
    { id: "JHN.3.16", anchors: ["JHN.3.16"], text: "For God so loved the world" },
    { id: "JHN.3.17", anchors: ["JHN.3.17"], text: "For God did not send His Son" },
  ],
  notes: [{ id: "JHN.3.note.5", anchor: "JHN.3.16", original: { type: "note", content: ["3:16 Or only begotten"] } }],
  coverage: [],
});

const thirdJohn = chapterFile({
  book: "3JN",
  chapter: 1,
  blocks: [
    {
      marker: "p",
      role: "scripture",
      runs: [
        { verse: "14", anchor: "3JN.1.14", anchors: ["3JN.1.14", "3JN.1.15"] },
        { text: "Peace to you.", anchor: "3JN.1.14" },
      ],
    },
  ],
  segments: [{ id: "3JN.1.14", sourceRef: "3JN.1.14", anchors: ["3JN.1.14", "3JN.1.15"], text: "Peace to you." }],
  notes: [],
  coverage: [],
});

const kinds = (sections: ChapterSection[]) => sections.map((s) => s.kind);
const textBlocks = (sections: ChapterSection[]): BlockModel[] => {
  const text = sections.find((s) => s.kind === "text");
  if (text?.kind !== "text") throw new Error("no text section");
  return text.blocks;
};

describe("chapter render model", () => {
  it("draws the sections in order", () => {
    const model = chapterModel({ chapter: john3, index: 1, edition: BSB, selected: new Set(), units: { status: "absent" } });
    expect(model.title).toBe("John 3");
    expect(kinds(model.sections)).toEqual(["heading", "text", "notes"]);
    const genesis = chapterFile({ ...john3, book: "GEN", chapter: 1, notes: [] });
    const first = chapterModel({ chapter: genesis, index: 0, edition: { ...BSB, id: "MSB" }, selected: new Set(), units: { status: "failed" } });
    expect(first.sections.slice(0, 2)).toEqual([
      { kind: "ot-disclosure", text: "MSB uses the BSB Old Testament wording." },
      { kind: "commentary-failed" },
    ]);
  });

  it("labels headings, links verses and records focus identifiers on text runs", () => {
    const model = chapterModel({ chapter: john3, index: 0, edition: BSB, selected: new Set(["JHN.3.17"]), units: { status: "absent" } });
    const [heading, paragraph] = textBlocks(model.sections);
    expect(heading).toMatchObject({ kind: "heading", label: "BSB publisher heading or subscription" });
    expect(heading!.runs[0]).toMatchObject({ kind: "text", focusId: "reading", verses: [] });
    const runs = paragraph!.runs;
    expect(runs[0]).toMatchObject({
      kind: "verse",
      id: "JHN.3.16",
      linkId: "study-verse-JHN-3-1-0",
      linkLabel: "Study John 3:16",
      href: "/read/JHN/3?translation=BSB&passage=JHN.3.16",
      studyReference: "JHN.3.16",
      syncAnchors: ["JHN.3.16"],
      selected: false,
    });
    expect(runs[1]).toMatchObject({ kind: "text", verses: ["JHN.3.16"], focusId: "study-verse-JHN-3-1-0", selected: false, marks: ["wj"] });
    expect(runs[2]).toMatchObject({ kind: "note", callId: "call-JHN.3.note.5" });
    expect(runs[3]).toMatchObject({ kind: "note", note: null });
    expect((runs[4] as VerseRunModel).selected).toBe(true);
    expect((runs[5] as TextRunModel).focusId).toBe("study-verse-JHN-3-1-4");
  });

  it("links the joined verse of 3 John to both verses", () => {
    const model = chapterModel({ chapter: thirdJohn, index: 0, edition: BSB, selected: new Set(["3JN.1.15"]), units: { status: "absent" } });
    const verse = textBlocks(model.sections)[0]!.runs[0] as VerseRunModel;
    expect(verse.studyReference).toBe("3JN.1.14-3JN.1.15");
    expect(verse.href).toBe("/read/3JN/1?translation=BSB&passage=3JN.1.14-3JN.1.15");
    expect(verse.syncAnchors).toEqual(["3JN.1.14", "3JN.1.15"]);
    expect(verse.selected).toBe(true);
  });

  it("places reviewed units beside verses, in the disclosure and on notes", () => {
    const unit = { id: "candidate-7", title: "Only Son", ranges: [{ start: "JHN.3.16", end: "JHN.3.16" }], presentation: "publisher-note" };
    const model = chapterModel({ chapter: john3, index: 0, edition: BSB, selected: new Set(), units: { status: "loaded", units: [unit] } });
    expect(model.sections[0]).toEqual({ kind: "commentary", units: [{ unit, label: "John 3:16 · Only Son" }] });
    const runs = textBlocks(model.sections)[1]!.runs;
    expect((runs[0] as VerseRunModel).units).toEqual([unit]);
    expect((runs[4] as VerseRunModel).units).toEqual([]);
    const notes = model.sections.at(-1);
    expect(notes).toMatchObject({
      kind: "notes",
      heading: "BSB publisher’s notes",
      notes: [{ id: "JHN.3.note.5", summary: "3:16 · Publisher note", units: [{ unit, label: "Read Calvenor commentary on John 3:16" }] }],
    });
  });

  it("keeps edition alternatives apart", () => {
    const withAlternatives = chapterFile({ ...john3, notes: [], alternatives: [{ label: "Byzantine alternative: John 7:53–8:11", sourceRef: "JHN.7.53", text: "Καὶ ἀπῆλθεν" }] });
    const model = chapterModel({ chapter: withAlternatives, index: 0, edition: { id: "RP2018", name: "Robinson–Pierpont 2018", language: "grc" }, selected: new Set(), units: { status: "absent" } });
    expect(model.sections.at(-1)).toMatchObject({ kind: "alternatives", editionName: "Robinson–Pierpont 2018" });
    expect(model.sections.find((s) => s.kind === "text")).toMatchObject({ language: "grc" });
  });
});
