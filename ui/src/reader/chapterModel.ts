// The render model of one chapter: every section in drawing order, computed from the chapter file.

import { bookByCode, isOldTestament } from "../scripture/canon";
import { displayPassage, displayReference, parseReference, readerAddress, type ReferenceRange } from "../scripture/references";
import { noteCategory, NOTE_CATEGORY_TEXTS } from "../greek/comparisons/publisherNoteCategories";
import { coverageNotices, type CoverageNotice } from "./coverageNotices";
import type { ChapterAlternative, ChapterBlock, ChapterFile, ChapterNote, VerseNumberRun } from "../scripture/chapterData";
import { isNoteCallRun, isVerseNumberRun } from "./readingChapter";
import type { ReviewedUnitRef } from "./reviewedUnit";
import { unitsInChapter, unitsOnVerse, unitsOnVerses } from "./unitRanges";

export interface ModelEdition {
  id: string;
  name: string;
  language: string;
}

export interface VerseRunModel {
  kind: "verse";
  id: string;
  label: string;
  linkId: string;
  linkLabel: string;
  href: string;
  studyReference: string;
  syncAnchors: string[];
  selected: boolean;
  units: ReviewedUnitRef[];
}

export interface NoteRunModel {
  kind: "note";
  noteId: string;
  callId: string;
  note: ChapterNote | null;
  /** The note's category name and its "About this category: " line, when the note is pinned. */
  category: NoteCategoryTexts;
  /** Reviewed units whose ranges hold the note's verse. */
  units: ReviewedUnitRef[];
}

export interface NoteCategoryTexts {
  name: string | null;
  about: string | null;
}

export interface TextRunModel {
  kind: "text";
  text: string;
  verses: string[];
  focusId: string;
  selected: boolean;
  marks: readonly string[];
}

export type RunModel = VerseRunModel | NoteRunModel | TextRunModel;

export type BlockModel =
  | { kind: "heading"; marker: string; label: string; runs: RunModel[] }
  | { kind: "alternative"; marker: string; runs: RunModel[] }
  | { kind: "paragraph"; marker: string; title: boolean; runs: RunModel[] };

export interface NoteEntryModel {
  id: string;
  callId: string;
  summary: string;
  original: unknown;
  /** "About this category: …" when the note is pinned to a category that has an explanation. */
  about: string | null;
  units: { unit: ReviewedUnitRef; label: string }[];
}

export type ChapterSection =
  | { kind: "ot-disclosure"; text: string }
  | { kind: "heading"; editionName: string; title: string }
  | { kind: "commentary"; units: { unit: ReviewedUnitRef; label: string }[] }
  | { kind: "commentary-failed" }
  | { kind: "notices"; notices: CoverageNotice[] }
  | { kind: "text"; language: string; blocks: BlockModel[] }
  | { kind: "alternatives"; editionName: string; items: ChapterAlternative[] }
  | { kind: "notes"; heading: string; notes: NoteEntryModel[] };

export interface ChapterModel {
  key: string;
  book: string;
  chapter: number;
  title: string;
  sections: ChapterSection[];
}

/** The reviewed units as the reader has them: loaded, not installed in this content, or failed. */
export type UnitsState = { status: "loaded"; units: readonly ReviewedUnitRef[] } | { status: "absent" } | { status: "failed" };

export interface ChapterModelInput {
  chapter: ChapterFile;
  /** Position among the chapters drawn (0 for the first). */
  index: number;
  edition: ModelEdition;
  selected: ReadonlySet<string>;
  units: UnitsState;
}

const JOINED_LINK_BOOKS = new Set(["3JN", "2CO"]);

export function chapterTitle(book: string, chapter: number): string {
  return `${bookByCode(book)?.name ?? book} ${chapter}`;
}

export function otDisclosure(editionId: string): string {
  if (editionId === "MSB") return "MSB uses the BSB Old Testament wording.";
  if (editionId === "BLB") return "Berean Literal Bible — publisher early draft. Supplied-word brackets are retained.";
  return "Old Testament English reading.";
}

function segmentOfRun(chapter: ChapterFile, run: VerseNumberRun) {
  const own = run.sourceAnchor ?? run.anchor;
  return chapter.segments.find((segment) => (segment.sourceRef ?? segment.id) === own);
}

/** The passage a verse link opens: the verse, or the whole joined segment in 3 John and 2 Corinthians. */
export function verseLinkRange(chapter: ChapterFile, run: VerseNumberRun): ReferenceRange {
  const segment = segmentOfRun(chapter, run);
  if (segment && segment.anchors.length > 1 && JOINED_LINK_BOOKS.has(chapter.book)) {
    return { start: segment.anchors[0]!, end: segment.anchors.at(-1)! };
  }
  return { start: run.anchor, end: run.anchor };
}

function syncAnchors(chapter: ChapterFile, run: VerseNumberRun): string[] {
  return [...(segmentOfRun(chapter, run)?.anchors ?? run.anchors ?? [run.anchor])];
}

function runVerses(run: { anchor: string | null; anchors?: readonly string[] }): string[] {
  if (run.anchors && run.anchors.length > 0) return [...run.anchors];
  return run.anchor ? [run.anchor] : [];
}

export function noteCallId(noteId: string): string {
  return `call-${noteId}`;
}

function blockModels(input: ChapterModelInput, units: readonly ReviewedUnitRef[]): BlockModel[] {
  const { chapter, edition, selected } = input;
  const isSelected = (verses: readonly string[]) => verses.some((verse) => selected.has(verse));
  let focusId = "reading";
  return chapter.blocks.map((block: ChapterBlock, blockIndex): BlockModel => {
    const runs = block.runs.map((run, runIndex): RunModel => {
      if (isVerseNumberRun(run)) {
        const range = verseLinkRange(chapter, run);
        const linkId = `study-verse-${chapter.book}-${chapter.chapter}-${blockIndex}-${runIndex}`;
        focusId = linkId;
        const carried = runVerses(run);
        return {
          kind: "verse",
          id: run.anchor,
          label: run.verse,
          linkId,
          linkLabel: `Study ${displayReference(run.anchor)}`,
          href: readerAddress([range], edition.id),
          studyReference: range.start === range.end ? range.start : `${range.start}-${range.end}`,
          syncAnchors: syncAnchors(chapter, run),
          selected: isSelected(carried),
          units: unitsOnVerses(units, carried),
        };
      }
      if (isNoteCallRun(run)) {
        const note = chapter.notes.find((entry) => entry.id === run.noteId) ?? null;
        return {
          kind: "note",
          noteId: run.noteId,
          callId: noteCallId(run.noteId),
          note,
          category: note ? categoryTexts(chapter.releaseId, note) : { name: null, about: null },
          units: note ? unitsOnVerse(units, note.anchor) : [],
        };
      }
      const verses = runVerses(run);
      return { kind: "text", text: run.text, verses, focusId, selected: isSelected(verses), marks: run.marks ?? [] };
    });
    if (block.role === "publisher-heading") {
      const subscription = isOldTestament(chapter.book) ? "" : " or subscription";
      return { kind: "heading", marker: block.marker, label: `${edition.id} publisher heading${subscription}`, runs };
    }
    if (block.role === "publisher-alternative") return { kind: "alternative", marker: block.marker, runs };
    return { kind: "paragraph", marker: block.marker, title: block.role === "scripture-title", runs };
  });
}

function unitLink(unit: ReviewedUnitRef) {
  return { unit, label: `${displayPassage(unit.ranges)} · ${unit.title}` };
}

function categoryTexts(releaseId: string, note: ChapterNote): NoteCategoryTexts {
  const category = noteCategory(releaseId, note);
  return { name: category?.name ?? null, about: category?.about === undefined ? null : NOTE_CATEGORY_TEXTS.about + category.about };
}

function noteEntries(chapter: ChapterFile, units: readonly ReviewedUnitRef[]): NoteEntryModel[] {
  return chapter.notes.map((note) => {
    const verse = parseReference(note.anchor);
    const place = `${verse.book.name} ${verse.chapter}:${verse.verse}`;
    const category = categoryTexts(chapter.releaseId, note);
    return {
      id: note.id,
      callId: noteCallId(note.id),
      summary: `${verse.chapter}:${verse.verse} · Publisher note${category.name === null ? "" : ` · ${category.name}`}`,
      original: note.original,
      about: category.about,
      units: unitsOnVerse(units, note.anchor).map((unit) => ({ unit, label: `Read Calvenor commentary on ${place}` })),
    };
  });
}

export function chapterModel(input: ChapterModelInput): ChapterModel {
  const { chapter, index, edition, selected } = input;
  const units = input.units.status === "loaded" ? input.units.units : [];
  const title = chapterTitle(chapter.book, chapter.chapter);
  const sections: ChapterSection[] = [];

  if (isOldTestament(chapter.book)) sections.push({ kind: "ot-disclosure", text: otDisclosure(edition.id) });
  if (index > 0) sections.push({ kind: "heading", editionName: edition.name, title });
  if (input.units.status === "failed") sections.push({ kind: "commentary-failed" });
  else {
    const touching = unitsInChapter(units, chapter.book, chapter.chapter);
    if (touching.length > 0) sections.push({ kind: "commentary", units: touching.map(unitLink) });
  }
  const notices = coverageNotices(chapter.coverage, selected, units, edition.id);
  if (notices.length > 0) sections.push({ kind: "notices", notices });
  sections.push({ kind: "text", language: edition.language, blocks: blockModels(input, units) });
  if (chapter.alternatives && chapter.alternatives.length > 0) {
    sections.push({ kind: "alternatives", editionName: edition.name, items: [...chapter.alternatives] });
  }
  if (chapter.notes.length > 0) {
    sections.push({ kind: "notes", heading: `${edition.id} publisher’s notes`, notes: noteEntries(chapter, units) });
  }
  return { key: `${chapter.book}/${chapter.chapter}`, book: chapter.book, chapter: chapter.chapter, title, sections };
}
