// The canon: 66 books in canonical order with codes, names, aliases and the shared verse grid.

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

type BookRow = readonly [code: string, name: string, osis: string, furtherAliases: readonly string[], verses: readonly number[]];

// Verse counts per chapter: the King James grid plus Romans 14:24–26, 3 John 1:15 and Revelation 12:18.
const BOOK_ROWS: readonly BookRow[] = [
  ["GEN", "Genesis", "Gen", [], [31,25,24,26,32,22,24,22,29,32,32,20,18,24,21,16,27,33,38,18,34,24,20,67,34,35,46,22,35,43,55,32,20,31,29,43,36,30,23,23,57,38,34,34,28,34,31,22,33,26]],
  ["EXO", "Exodus", "Exod", [], [22,25,22,31,23,30,25,32,35,29,10,51,22,31,27,36,16,27,25,26,36,31,33,18,40,37,21,43,46,38,18,35,23,35,35,38,29,31,43,38]],
  ["LEV", "Leviticus", "Lev", [], [17,16,17,35,19,30,38,36,24,20,47,8,59,57,33,34,16,30,37,27,24,33,44,23,55,46,34]],
  ["NUM", "Numbers", "Num", [], [54,34,51,49,31,27,89,26,23,36,35,16,33,45,41,50,13,32,22,29,35,41,30,25,18,65,23,31,40,16,54,42,56,29,34,13]],
  ["DEU", "Deuteronomy", "Deut", [], [46,37,29,49,33,25,26,20,29,22,32,32,18,29,23,22,20,22,21,20,23,30,25,22,19,19,26,68,29,20,30,52,29,12]],
  ["JOS", "Joshua", "Josh", [], [18,24,17,24,15,27,26,35,27,43,23,24,33,15,63,10,18,28,51,9,45,34,16,33]],
  ["JDG", "Judges", "Judg", [], [36,23,31,24,31,40,25,35,57,18,40,15,25,20,20,31,13,31,30,48,25]],
  ["RUT", "Ruth", "Ruth", [], [22,23,18,22]],
  ["1SA", "1 Samuel", "1Sam", [], [28,36,21,22,12,21,17,22,27,27,15,25,23,52,35,23,58,30,24,42,15,23,29,22,44,25,12,25,11,31,13]],
  ["2SA", "2 Samuel", "2Sam", [], [27,32,39,12,25,23,29,18,13,19,27,31,39,33,37,23,29,33,43,26,22,51,39,25]],
  ["1KI", "1 Kings", "1Kgs", [], [53,46,28,34,18,38,51,66,28,29,43,33,34,31,34,34,24,46,21,43,29,53]],
  ["2KI", "2 Kings", "2Kgs", [], [18,25,27,44,27,33,20,29,37,36,21,21,25,29,38,20,41,37,37,21,26,20,37,20,30]],
  ["1CH", "1 Chronicles", "1Chr", [], [54,55,24,43,26,81,40,40,44,14,47,40,14,17,29,43,27,17,19,8,30,19,32,31,31,32,34,21,30]],
  ["2CH", "2 Chronicles", "2Chr", [], [17,18,17,22,14,42,22,18,31,19,23,16,22,15,19,14,19,34,11,37,20,12,21,27,28,23,9,27,36,27,21,33,25,33,27,23]],
  ["EZR", "Ezra", "Ezra", [], [11,70,13,24,17,22,28,36,15,44]],
  ["NEH", "Nehemiah", "Neh", [], [11,20,32,23,19,19,73,18,38,39,36,47,31]],
  ["EST", "Esther", "Esth", [], [22,23,15,17,14,14,10,17,32,3]],
  ["JOB", "Job", "Job", [], [22,13,26,21,27,30,21,22,35,22,20,25,28,22,35,22,16,21,29,29,34,30,17,25,6,14,23,28,25,31,40,22,33,37,16,33,24,41,30,24,34,17]],
  ["PSA", "Psalms", "Ps", ["Psalm"], [6,12,8,8,12,10,17,9,20,18,7,8,6,7,5,11,15,50,14,9,13,31,6,10,22,12,14,9,11,12,24,11,22,22,28,12,40,22,13,17,13,11,5,26,17,11,9,14,20,23,19,9,6,7,23,13,11,11,17,12,8,12,11,10,13,20,7,35,36,5,24,20,28,23,10,12,20,72,13,19,16,8,18,12,13,17,7,18,52,17,16,15,5,23,11,13,12,9,9,5,8,28,22,35,45,48,43,13,31,7,10,10,9,8,18,19,2,29,176,7,8,9,4,8,5,6,5,6,8,8,3,18,3,3,21,26,9,8,24,13,10,7,12,15,21,10,20,14,9,6]],
  ["PRO", "Proverbs", "Prov", [], [33,22,35,27,23,35,27,36,18,32,31,28,25,35,33,33,28,24,29,30,31,29,35,34,28,28,27,28,27,33,31]],
  ["ECC", "Ecclesiastes", "Eccl", [], [18,26,22,16,20,12,29,17,18,20,10,14]],
  ["SNG", "Song of Solomon", "Song", [], [17,17,11,16,16,13,13,14]],
  ["ISA", "Isaiah", "Isa", [], [31,22,26,6,30,13,25,22,21,34,16,6,22,32,9,14,14,7,25,6,17,25,18,23,12,21,13,29,24,33,9,20,24,17,10,22,38,22,8,31,29,25,28,28,25,13,15,22,26,11,23,15,12,17,13,12,21,14,21,22,11,12,19,12,25,24]],
  ["JER", "Jeremiah", "Jer", [], [19,37,25,31,31,30,34,22,26,25,23,17,27,22,21,21,27,23,15,18,14,30,40,10,38,24,22,17,32,24,40,44,26,22,19,32,21,28,18,16,18,22,13,30,5,28,7,47,39,46,64,34]],
  ["LAM", "Lamentations", "Lam", [], [22,22,66,22,22]],
  ["EZK", "Ezekiel", "Ezek", [], [28,10,27,17,17,14,27,18,11,22,25,28,23,23,8,63,24,32,14,49,32,31,49,27,17,21,36,26,21,26,18,32,33,31,15,38,28,23,29,49,26,20,27,31,25,24,23,35]],
  ["DAN", "Daniel", "Dan", [], [21,49,30,37,31,28,28,27,27,21,45,13]],
  ["HOS", "Hosea", "Hos", [], [11,23,5,19,15,11,16,14,17,15,12,14,16,9]],
  ["JOL", "Joel", "Joel", [], [20,32,21]],
  ["AMO", "Amos", "Amos", [], [15,16,15,13,27,14,17,14,15]],
  ["OBA", "Obadiah", "Obad", [], [21]],
  ["JON", "Jonah", "Jonah", [], [17,10,10,11]],
  ["MIC", "Micah", "Mic", [], [16,13,12,13,15,16,20]],
  ["NAM", "Nahum", "Nah", [], [15,13,19]],
  ["HAB", "Habakkuk", "Hab", [], [17,20,19]],
  ["ZEP", "Zephaniah", "Zeph", [], [18,15,20]],
  ["HAG", "Haggai", "Hag", [], [15,23]],
  ["ZEC", "Zechariah", "Zech", [], [21,13,10,14,11,15,14,23,17,12,17,14,9,21]],
  ["MAL", "Malachi", "Mal", [], [14,17,18,6]],
  ["MAT", "Matthew", "Matt", ["Mat"], [25,23,17,25,48,34,29,34,38,42,30,50,58,36,39,28,27,35,30,34,46,46,39,51,46,75,66,20]],
  ["MRK", "Mark", "Mark", ["Mar"], [45,28,35,41,43,56,37,38,50,52,33,44,37,72,47,20]],
  ["LUK", "Luke", "Luke", ["Luk"], [80,52,38,44,39,49,50,56,62,42,54,59,35,35,32,31,37,43,48,47,38,71,56,53]],
  ["JHN", "John", "John", ["Joh"], [51,25,36,54,47,71,53,59,41,42,57,50,38,31,27,33,26,40,42,31,25]],
  ["ACT", "Acts", "Acts", ["Act"], [26,47,26,37,42,15,60,40,43,48,30,25,52,28,41,40,34,28,41,38,40,30,35,27,27,32,44,31]],
  ["ROM", "Romans", "Rom", [], [32,29,31,25,21,23,25,39,33,21,36,21,14,26,33,27]],
  ["1CO", "1 Corinthians", "1Cor", ["1 Cor"], [31,16,23,21,13,20,40,13,27,33,34,31,13,40,58,24]],
  ["2CO", "2 Corinthians", "2Cor", ["2 Cor"], [24,17,18,18,21,18,16,24,15,18,33,21,14]],
  ["GAL", "Galatians", "Gal", [], [24,21,29,31,26,18]],
  ["EPH", "Ephesians", "Eph", [], [23,22,21,32,33,24]],
  ["PHP", "Philippians", "Phil", ["Phi"], [30,30,21,23]],
  ["COL", "Colossians", "Col", [], [29,23,25,18]],
  ["1TH", "1 Thessalonians", "1Thess", ["1 The"], [10,20,13,18,28]],
  ["2TH", "2 Thessalonians", "2Thess", ["2 The"], [12,17,18]],
  ["1TI", "1 Timothy", "1Tim", ["1 Tim"], [20,15,16,16,25,21]],
  ["2TI", "2 Timothy", "2Tim", ["2 Tim"], [18,26,17,22]],
  ["TIT", "Titus", "Titus", ["Tit"], [16,15,15]],
  ["PHM", "Philemon", "Phlm", ["Phi"], [25]],
  ["HEB", "Hebrews", "Heb", [], [14,18,19,16,14,20,28,13,28,39,40,29,25]],
  ["JAS", "James", "Jas", ["Jam"], [27,26,18,17,20]],
  ["1PE", "1 Peter", "1Pet", ["1 Pet"], [25,25,22,19,14]],
  ["2PE", "2 Peter", "2Pet", ["2 Pet"], [21,22,18]],
  ["1JN", "1 John", "1John", ["1 Joh"], [10,29,24,21,21]],
  ["2JN", "2 John", "2John", ["2 Joh"], [13]],
  ["3JN", "3 John", "3John", ["3 Joh"], [15]],
  ["JUD", "Jude", "Jude", ["Jud"], [25]],
  ["REV", "Revelation", "Rev", [], [20,29,22,11,14,17,17,13,21,11,19,18,18,20,8,21,18,24,21,15,27,21]],
];

/** Number of Old Testament books; they occupy orders 0–38. */
export const OLD_TESTAMENT_BOOK_COUNT = 39;

/** All 66 books in canonical order. */
export const BOOKS: readonly Book[] = Object.freeze(
  BOOK_ROWS.map(([code, name, osis, further, verses], order): Book =>
    Object.freeze({
      code,
      name,
      verses: Object.freeze([...verses]),
      order,
      usfm: code,
      osis,
      aliases: Object.freeze([code, name, osis, ...further]),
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
