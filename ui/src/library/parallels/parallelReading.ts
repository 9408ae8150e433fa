// The open reading of a parallel record: one account per range of the record, in sorted range
// order, each with its verse texts, the verses the edition leaves out and the publisher notes of
// the covered verses.
import { ContentError } from "../../content/contentError";
import { releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import type { ChapterNote, ChapterSegment } from "../../scripture/chapterData";
import { isChapterPackaged } from "../../scripture/editionAvailability";
import type { PassageProvider } from "../../scripture/passageProvider";
import { expandRange, referenceOrdinal, type ReferenceRange } from "../../scripture/references";
import { sortedRanges } from "./parallelGroups";
import type { ParallelRecord } from "./parallelsIndex";

export const READING_MESSAGES = {
  accounts: "One or more accounts could not be loaded.",
  note: "A publisher note could not be loaded.",
} as const;

/** A verse text, or the line for a covered verse the edition leaves out of its main reading. */
export type AccountLine =
  | { readonly kind: "segment"; readonly segment: ChapterSegment }
  | { readonly kind: "absent"; readonly reference: string };

export interface ParallelAccount {
  readonly range: ReferenceRange;
  /** The record's own section (the others are its explicit references). */
  readonly isSource: boolean;
  /** In reading order. */
  readonly lines: readonly AccountLine[];
  /** Each note once, in chapter order. */
  readonly notes: readonly ChapterNote[];
}

const sameRange = (a: ReferenceRange, b: ReferenceRange) => a.start === b.start && a.end === b.end;

/** Whether the edition packages every chapter the record's ranges touch. */
export function readingInstalled(record: ParallelRecord, editionId: string, profile: ReleaseProfile = releaseProfile): boolean {
  return sortedRanges(record)
    .flatMap(expandRange)
    .every((reference) => {
      const [book = "", chapter = ""] = reference.split(".");
      return isChapterPackaged(editionId, book, Number(chapter), profile);
    });
}

async function loadAccount(record: ParallelRecord, range: ReferenceRange, provider: PassageProvider): Promise<ParallelAccount> {
  const accountsFailed = (cause: unknown) => new ContentError(READING_MESSAGES.accounts, { cause });
  let passage;
  let chapters;
  try {
    [passage, chapters] = await Promise.all([provider.getPassage([range]), provider.getReadingChapters([range])]);
  } catch (error) {
    if (error instanceof ContentError) throw accountsFailed(error);
    throw error;
  }
  if (passage.coverage.some((entry) => entry.dataState !== "available" || entry.textState === "unknown")) {
    throw accountsFailed(undefined);
  }
  const anchors = new Set(passage.coverage.map((entry) => entry.anchor));
  const namedNotes = new Set(passage.coverage.flatMap((entry) => entry.publisherNoteIds));
  const notes = new Map<string, ChapterNote>();
  for (const note of chapters.flatMap((chapter) => chapter.notes)) {
    if ((anchors.has(note.anchor) || namedNotes.has(note.id)) && !notes.has(note.id)) notes.set(note.id, note);
  }
  if ([...namedNotes].some((id) => !notes.has(id))) throw new ContentError(READING_MESSAGES.note);

  const ordinalOf = (line: AccountLine) =>
    referenceOrdinal(line.kind === "absent" ? line.reference : (line.segment.anchors.find((a) => anchors.has(a)) ?? range.start));
  const lines: AccountLine[] = [
    ...passage.segments.map((segment): AccountLine => ({ kind: "segment", segment })),
    ...passage.coverage.filter((entry) => entry.textState === "absent").map((entry): AccountLine => ({ kind: "absent", reference: entry.anchor })),
  ];
  lines.sort((a, b) => ordinalOf(a) - ordinalOf(b));
  return { range, isSource: sameRange(range, record.sourceRange), lines, notes: [...notes.values()] };
}

/** Every account of the record in one edition, through the given (fresh) passage provider. */
export function loadParallelReading(record: ParallelRecord, provider: PassageProvider): Promise<ParallelAccount[]> {
  return Promise.all(sortedRanges(record).map((range) => loadAccount(record, range, provider)));
}
