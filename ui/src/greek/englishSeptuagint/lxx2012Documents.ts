// The LXX2012 release's files and the checks each passes before use.
import { ContentError } from "../../content/contentError";
import { asList, asRecord } from "../../content/documentChecks";

export const LXX2012_RELEASE_ID = "lxx2012-2026-10-09-v2";
export const LXX2012_EDITION_ID = "LXX2012";
export const LXX2012_NAME = "LXX2012 · English Septuagint";

export const LXX2012_MESSAGES = {
  load: "English Septuagint data could not be loaded.",
  mismatch: "English Septuagint release mismatch.",
  inventory: "Incomplete English Septuagint inventory.",
  bookNotIncluded: "This book is not included in LXX2012.",
  incompleteBook: "Incomplete English Septuagint book.",
  chapterNotIncluded: "That chapter is not included in this edition.",
  verseNotPresent: "That verse label is not present in this source chapter.",
  links: "English Septuagint links could not be loaded.",
} as const;

export interface Lxx2012BookRow {
  readonly code: string;
  readonly name: string;
  readonly apocrypha: boolean;
  readonly greekBook: string;
  readonly chapters: readonly number[];
  readonly verses: number;
}

export interface Lxx2012Manifest {
  readonly releaseId: string;
  readonly editionId: string;
  readonly name: string;
  readonly books: readonly Lxx2012BookRow[];
  readonly verseCount: number;
  readonly numbering: string;
  /** Present on a partial tree: the books installed and a description of the part. */
  readonly sampleScope?: { readonly books?: readonly string[]; readonly note?: string };
}

export interface PublisherNote {
  readonly id: string;
  readonly text: string;
}

export interface VersePart {
  readonly kind: "text" | "supplied";
  readonly text: string;
}

export interface Lxx2012Verse {
  readonly verse: number;
  readonly endVerse: number;
  readonly label: string;
  readonly parts: readonly VersePart[];
  readonly notes: readonly PublisherNote[];
  readonly text: string;
  readonly textState: "present" | "source-empty";
}

export interface Lxx2012Chapter {
  readonly chapter: number;
  readonly headings: readonly string[];
  readonly headingNotes: readonly PublisherNote[];
  readonly verses: readonly Lxx2012Verse[];
}

export interface Lxx2012Book {
  readonly code: string;
  readonly name: string;
  readonly preface: readonly string[];
  readonly otherNotes: readonly PublisherNote[];
  readonly chapters: readonly Lxx2012Chapter[];
}

export interface Lxx2012SearchVerse {
  readonly book: string;
  readonly chapter: number;
  readonly verse: number;
  readonly text: string;
}

export interface Lxx2012Notice {
  readonly text: string;
}

export interface Lxx2012Counts {
  readonly books: number;
  readonly verses: number;
}

const isText = (value: unknown): value is string => typeof value === "string";
const isCount = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 0;

/** Any file of the release: a JSON object with this release's id. */
function releaseDocument(document: unknown): Record<string, unknown> {
  const record = asRecord(document, LXX2012_MESSAGES.load);
  if (record.releaseId !== LXX2012_RELEASE_ID) throw new ContentError(LXX2012_MESSAGES.mismatch);
  return record;
}

function bookRow(value: unknown): Lxx2012BookRow {
  const row = asRecord(value, LXX2012_MESSAGES.inventory);
  const chapters = asList(row.chapters, LXX2012_MESSAGES.inventory);
  if (!isText(row.code) || !isText(row.name) || !isText(row.greekBook) || typeof row.apocrypha !== "boolean" || !isCount(row.verses) || !chapters.every(isCount)) {
    throw new ContentError(LXX2012_MESSAGES.inventory);
  }
  return row as unknown as Lxx2012BookRow;
}

/** The manifest with the tree's book and verse counts (54 and 28,326 in the full release). */
export function checkManifest(document: unknown, expected: Lxx2012Counts): Lxx2012Manifest {
  const manifest = releaseDocument(document);
  const books = asList(manifest.books, LXX2012_MESSAGES.inventory).map(bookRow);
  if (manifest.editionId !== LXX2012_EDITION_ID || books.length !== expected.books || manifest.verseCount !== expected.verses || !isText(manifest.name)) {
    throw new ContentError(LXX2012_MESSAGES.inventory);
  }
  return { ...(manifest as unknown as Lxx2012Manifest), books };
}

/** A book file that agrees with its manifest row: code, verse total, chapters in the same order. */
export function checkBook(document: unknown, row: Lxx2012BookRow): Lxx2012Book {
  const book = releaseDocument(document);
  const chapters = asList(book.chapters, LXX2012_MESSAGES.incompleteBook).map((value) => asRecord(value, LXX2012_MESSAGES.incompleteBook));
  const verses = chapters.map((chapter) => asList(chapter.verses, LXX2012_MESSAGES.incompleteBook).length);
  const total = verses.reduce((sum, count) => sum + count, 0);
  const sameChapters = chapters.length === row.chapters.length && chapters.every((chapter, index) => chapter.chapter === row.chapters[index]);
  if (book.code !== row.code || total !== row.verses || !sameChapters) throw new ContentError(LXX2012_MESSAGES.incompleteBook);
  return book as unknown as Lxx2012Book;
}

export function checkSearch(document: unknown): readonly Lxx2012SearchVerse[] {
  return asList(releaseDocument(document).verses, LXX2012_MESSAGES.load) as Lxx2012SearchVerse[];
}

export function checkNotice(document: unknown): Lxx2012Notice {
  const notice = releaseDocument(document);
  if (!isText(notice.text)) throw new ContentError(LXX2012_MESSAGES.load);
  return notice as unknown as Lxx2012Notice;
}
