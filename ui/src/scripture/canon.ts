// The canon: 66 books in canonical order with codes, names, aliases and the shared verse grid.

import { SCRIPTURE_TABLES } from "./scriptureTables";

export interface Book {
  /** USFM book identifier, used in every Reference. */
  readonly code: string;
  readonly name: string;
  /** Verse count of each chapter; its length is the chapter count. */
  readonly verses: readonly number[];
  /** Position 0–65 in canonical order. */
  readonly order: number;
  readonly usfm: string;
  readonly osis: string;
  /** Names accepted in typed input: code, name, OSIS and further abbreviations. */
  readonly aliases: readonly string[];
}

// The rows come from the shared tables. Verse counts per chapter: the King James grid plus
// Romans 14:24–26, 3 John 1:15 and Revelation 12:18.
const BOOK_ROWS = SCRIPTURE_TABLES.books;

/** Number of Old Testament books; they occupy the first orders (0–38). */
export const OLD_TESTAMENT_BOOK_COUNT: number = BOOK_ROWS.filter((row) => row.testament === "OT").length;

/** All 66 books in canonical order. */
export const BOOKS: readonly Book[] = Object.freeze(
  BOOK_ROWS.map(({ code, name, osis, aliases, verses }, order): Book =>
    Object.freeze({
      code,
      name,
      verses: Object.freeze([...verses]),
      order,
      usfm: code,
      osis,
      aliases: Object.freeze([code, name, osis, ...aliases]),
    }),
  ),
);

const BOOKS_BY_CODE: ReadonlyMap<string, Book> = new Map(BOOKS.map((book) => [book.code, book]));

/** Book with exactly this (upper-case) code, or undefined. */
export function bookByCode(code: string): Book | undefined {
  return BOOKS_BY_CODE.get(code);
}

/** Book at canonical order 0–65, or undefined. */
export function bookByOrder(order: number): Book | undefined {
  return BOOKS[order];
}

/** True when the code names one of the first 39 books. */
export function isOldTestament(code: string): boolean {
  const book = BOOKS_BY_CODE.get(code);
  return book !== undefined && book.order < OLD_TESTAMENT_BOOK_COUNT;
}

/** Number of chapters of the book. */
export function chapterCount(book: Book): number {
  return book.verses.length;
}

/** Verse count of the chapter, or undefined when the book or chapter does not exist. */
export function versesInChapter(code: string, chapter: number): number | undefined {
  const book = BOOKS_BY_CODE.get(code);
  if (book === undefined || !Number.isInteger(chapter) || chapter < 1) return undefined;
  return book.verses[chapter - 1];
}

/** Alias key: lower case without full stops or white space ("1 Cor." and "1cor" agree). */
export function aliasKey(text: string): string {
  return text.toLowerCase().replace(/[.\s]/g, "");
}

// First book in canonical order wins, so "Phi" stays Philippians rather than Philemon.
const BOOKS_BY_ALIAS: ReadonlyMap<string, Book> = (() => {
  const map = new Map<string, Book>();
  for (const book of BOOKS) {
    for (const alias of book.aliases) {
      const key = aliasKey(alias);
      if (!map.has(key)) map.set(key, book);
    }
  }
  return map;
})();

/** First book in canonical order with an alias matching the typed text, or undefined. */
export function bookByAlias(text: string): Book | undefined {
  return BOOKS_BY_ALIAS.get(aliasKey(text));
}

// Offset of each chapter's first verse in the whole grid, book by book.
const CHAPTER_OFFSETS: readonly (readonly number[])[] = (() => {
  let total = 0;
  return BOOKS.map((book) =>
    book.verses.map((count) => {
      const offset = total;
      total += count;
      return offset;
    }),
  );
})();

/** Total verses of the grid (31,107). */
export const TOTAL_VERSES: number = BOOKS.reduce((sum, book) => sum + book.verses.reduce((a, b) => a + b, 0), 0);

/** Position 0–31,106 of a valid verse in canonical order; consecutive verses differ by one across chapters and books. */
export function verseOrdinal(book: Book, chapter: number, verse: number): number {
  const offset = CHAPTER_OFFSETS[book.order]?.[chapter - 1];
  if (offset === undefined) throw new RangeError(`No chapter ${book.code} ${chapter}`);
  return offset + verse - 1;
}

/** The verse at a canonical position, or undefined outside the grid. */
export function verseAtOrdinal(ordinal: number): { book: Book; chapter: number; verse: number } | undefined {
  if (!Number.isInteger(ordinal) || ordinal < 0 || ordinal >= TOTAL_VERSES) return undefined;
  let low = 0;
  let high = BOOKS.length - 1;
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if ((CHAPTER_OFFSETS[middle]?.[0] ?? Infinity) <= ordinal) low = middle;
    else high = middle - 1;
  }
  const book = BOOKS[low];
  const offsets = CHAPTER_OFFSETS[low];
  if (book === undefined || offsets === undefined) return undefined;
  let chapterIndex = offsets.length - 1;
  while (chapterIndex > 0 && (offsets[chapterIndex] ?? 0) > ordinal) chapterIndex -= 1;
  return { book, chapter: chapterIndex + 1, verse: ordinal - (offsets[chapterIndex] ?? 0) + 1 };
}
