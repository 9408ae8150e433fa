// References (BOOK.C.V), ranges, canonical order, expansion and chapter steps over the verse grid.

import { BOOKS, bookByCode, chapterCount, verseAtOrdinal, verseOrdinal, type Book } from "./canon";
import { ScriptureError } from "./scriptureError";

/** Canonical text of one verse, e.g. "JHN.3.16". */
export type Reference = string;

export interface ParsedReference {
  readonly book: Book;
  readonly chapter: number;
  readonly verse: number;
}

/** Start and end References, start not after end; a single verse has start === end. */
export interface ReferenceRange {
  readonly start: Reference;
  readonly end: Reference;
}

/** A chapter named by book code. */
export interface ChapterLocation {
  readonly code: string;
  readonly chapter: number;
}

/** The eight user sentences of a Reference error. */
export const REFERENCE_MESSAGES = {
  notCanonical: "Use a biblical reference, such as Genesis 1:1 or Romans 3:23.",
  outsideRegistry: "That chapter or verse is outside the Bible reference registry.",
  endBeforeStart: "A passage must end after it begins.",
  enterBookAndChapter: "Enter a book and chapter, or a passage such as Romans 3:23–26.",
  chooseBook: "Choose one of the 66 Bible books.",
  startAndEnd: "Use a start and end for each range.",
  orderedRanges: "Separate ranges must be ordered and must not overlap.",
  unknownChapter: "Unknown chapter.",
} as const;

export type ReferenceMessage = (typeof REFERENCE_MESSAGES)[keyof typeof REFERENCE_MESSAGES];

/** A ScriptureError with code `invalid-reference` and one of the eight sentences. */
export function referenceError(message: ReferenceMessage): ScriptureError {
  return new ScriptureError("invalid-reference", message);
}

const CANONICAL_REFERENCE = /^([A-Z0-9]{3})\.(\d+)\.(\d+)$/;

/** Canonical text of a verse, without leading zeros. */
export function formatReference(code: string, chapter: number, verse: number): Reference {
  return `${code}.${chapter}.${verse}`;
}

/** The verse when book, chapter and verse exist in the grid, else undefined. */
export function validVerse(book: Book, chapter: number, verse: number): ParsedReference | undefined {
  const count = book.verses[chapter - 1];
  if (!Number.isInteger(chapter) || chapter < 1 || count === undefined) return undefined;
  if (!Number.isInteger(verse) || verse < 1 || verse > count) return undefined;
  return { book, chapter, verse };
}

// The parsed verse, or the sentence explaining why the text is not a Reference.
function readCanonical(text: string): ParsedReference | ReferenceMessage {
  const match = CANONICAL_REFERENCE.exec(text);
  if (match === null) return REFERENCE_MESSAGES.notCanonical;
  const book = bookByCode(match[1] ?? "");
  const parsed = book && validVerse(book, Number(match[2]), Number(match[3]));
  return parsed ?? REFERENCE_MESSAGES.outsideRegistry;
}

/** Parses the exact upper-case form BOOK.C.V (leading zeros ignored); throws a Reference error. */
export function parseReference(text: string): ParsedReference {
  const result = readCanonical(text);
  if (typeof result === "string") throw referenceError(result);
  return result;
}

/** True when the text is a valid canonical Reference. */
export function isReference(text: string): boolean {
  return typeof readCanonical(text) !== "string";
}

/** Canonical text of a parsed reference. */
export function referenceText(reference: ParsedReference): Reference {
  return formatReference(reference.book.code, reference.chapter, reference.verse);
}

/** Position 0–31,106 of a Reference in canonical order; throws a Reference error. */
export function referenceOrdinal(reference: Reference): number {
  const parsed = parseReference(reference);
  return verseOrdinal(parsed.book, parsed.chapter, parsed.verse);
}

/** Negative, zero or positive by book order, chapter, verse; the sort order of every reference list. */
export function compareReferences(a: Reference, b: Reference): number {
  return referenceOrdinal(a) - referenceOrdinal(b);
}

/** Canonical text of the verse at a grid position. */
export function referenceAtOrdinal(ordinal: number): Reference {
  const verse = verseAtOrdinal(ordinal);
  if (verse === undefined) throw referenceError(REFERENCE_MESSAGES.outsideRegistry);
  return formatReference(verse.book.code, verse.chapter, verse.verse);
}

/** Every verse from start to end inclusive, across chapters and books; throws if the range is reversed. */
export function expandRange(range: ReferenceRange): Reference[] {
  const first = referenceOrdinal(range.start);
  const last = referenceOrdinal(range.end);
  if (last < first) throw referenceError(REFERENCE_MESSAGES.endBeforeStart);
  const verses: Reference[] = [];
  for (let ordinal = first; ordinal <= last; ordinal += 1) verses.push(referenceAtOrdinal(ordinal));
  return verses;
}

/** Verse 1 to the last verse of the chapter; throws "Unknown chapter." when it does not exist. */
export function wholeChapter(code: string, chapter: number): ReferenceRange {
  const book = bookByCode(code);
  const last = book && Number.isInteger(chapter) && chapter >= 1 ? book.verses[chapter - 1] : undefined;
  if (book === undefined || last === undefined) throw referenceError(REFERENCE_MESSAGES.unknownChapter);
  return { start: formatReference(book.code, chapter, 1), end: formatReference(book.code, chapter, last) };
}

/** The chapter `step` away, crossing into the neighbouring book; null before Genesis 1 or after Revelation 22; throws "Unknown chapter." for a chapter that does not exist. */
export function neighbourChapter(code: string, chapter: number, step: number): ChapterLocation | null {
  const book = bookByCode(code);
  if (book === undefined || !Number.isInteger(chapter) || chapter < 1 || chapter > chapterCount(book)) {
    throw referenceError(REFERENCE_MESSAGES.unknownChapter);
  }
  const target = chapter + step;
  if (target >= 1 && target <= chapterCount(book)) return { code: book.code, chapter: target };
  const next = BOOKS[book.order + step];
  if (next === undefined) return null;
  return { code: next.code, chapter: step > 0 ? 1 : chapterCount(next) };
}
