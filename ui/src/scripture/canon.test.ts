import { existsSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import {
  BOOKS,
  OLD_TESTAMENT_BOOK_COUNT,
  TOTAL_VERSES,
  bookByAlias,
  bookByCode,
  bookByOrder,
  isOldTestament,
  verseAtOrdinal,
  verseOrdinal,
  versesInChapter,
} from "./canon";

const sum = (values: readonly number[]): number => values.reduce((a, b) => a + b, 0);

// Code, name, OSIS, chapters, verses of every book in canonical order.
const PUBLISHED_TABLE: readonly (readonly [string, string, string, number, number])[] = [
  ["GEN", "Genesis", "Gen", 50, 1_533],
  ["EXO", "Exodus", "Exod", 40, 1_213],
  ["LEV", "Leviticus", "Lev", 27, 859],
  ["NUM", "Numbers", "Num", 36, 1_288],
  ["DEU", "Deuteronomy", "Deut", 34, 959],
  ["JOS", "Joshua", "Josh", 24, 658],
  ["JDG", "Judges", "Judg", 21, 618],
  ["RUT", "Ruth", "Ruth", 4, 85],
  ["1SA", "1 Samuel", "1Sam", 31, 810],
  ["2SA", "2 Samuel", "2Sam", 24, 695],
  ["1KI", "1 Kings", "1Kgs", 22, 816],
  ["2KI", "2 Kings", "2Kgs", 25, 719],
  ["1CH", "1 Chronicles", "1Chr", 29, 942],
  ["2CH", "2 Chronicles", "2Chr", 36, 822],
  ["EZR", "Ezra", "Ezra", 10, 280],
  ["NEH", "Nehemiah", "Neh", 13, 406],
  ["EST", "Esther", "Esth", 10, 167],
  ["JOB", "Job", "Job", 42, 1_070],
  ["PSA", "Psalms", "Ps", 150, 2_461],
  ["PRO", "Proverbs", "Prov", 31, 915],
  ["ECC", "Ecclesiastes", "Eccl", 12, 222],
  ["SNG", "Song of Solomon", "Song", 8, 117],
  ["ISA", "Isaiah", "Isa", 66, 1_292],
  ["JER", "Jeremiah", "Jer", 52, 1_364],
  ["LAM", "Lamentations", "Lam", 5, 154],
  ["EZK", "Ezekiel", "Ezek", 48, 1_273],
  ["DAN", "Daniel", "Dan", 12, 357],
  ["HOS", "Hosea", "Hos", 14, 197],
  ["JOL", "Joel", "Joel", 3, 73],
  ["AMO", "Amos", "Amos", 9, 146],
  ["OBA", "Obadiah", "Obad", 1, 21],
  ["JON", "Jonah", "Jonah", 4, 48],
  ["MIC", "Micah", "Mic", 7, 105],
  ["NAM", "Nahum", "Nah", 3, 47],
  ["HAB", "Habakkuk", "Hab", 3, 56],
  ["ZEP", "Zephaniah", "Zeph", 3, 53],
  ["HAG", "Haggai", "Hag", 2, 38],
  ["ZEC", "Zechariah", "Zech", 14, 211],
  ["MAL", "Malachi", "Mal", 4, 55],
  ["MAT", "Matthew", "Matt", 28, 1_071],
  ["MRK", "Mark", "Mark", 16, 678],
  ["LUK", "Luke", "Luke", 24, 1_151],
  ["JHN", "John", "John", 21, 879],
  ["ACT", "Acts", "Acts", 28, 1_007],
  ["ROM", "Romans", "Rom", 16, 436],
  ["1CO", "1 Corinthians", "1Cor", 16, 437],
  ["2CO", "2 Corinthians", "2Cor", 13, 257],
  ["GAL", "Galatians", "Gal", 6, 149],
  ["EPH", "Ephesians", "Eph", 6, 155],
  ["PHP", "Philippians", "Phil", 4, 104],
  ["COL", "Colossians", "Col", 4, 95],
  ["1TH", "1 Thessalonians", "1Thess", 5, 89],
  ["2TH", "2 Thessalonians", "2Thess", 3, 47],
  ["1TI", "1 Timothy", "1Tim", 6, 113],
  ["2TI", "2 Timothy", "2Tim", 4, 83],
  ["TIT", "Titus", "Titus", 3, 46],
  ["PHM", "Philemon", "Phlm", 1, 25],
  ["HEB", "Hebrews", "Heb", 13, 303],
  ["JAS", "James", "Jas", 5, 108],
  ["1PE", "1 Peter", "1Pet", 5, 105],
  ["2PE", "2 Peter", "2Pet", 3, 61],
  ["1JN", "1 John", "1John", 5, 105],
  ["2JN", "2 John", "2John", 1, 13],
  ["3JN", "3 John", "3John", 1, 15],
  ["JUD", "Jude", "Jude", 1, 25],
  ["REV", "Revelation", "Rev", 22, 405],
];

const gridPath = fileURLToPath(new URL("../../../../shared/verse-grid.json", import.meta.url));

describe("book table", () => {
  it("lists the 66 books with their codes, names, OSIS names and sizes in order", () => {
    expect(BOOKS.map((b) => [b.code, b.name, b.osis, b.verses.length, sum(b.verses)])).toEqual(PUBLISHED_TABLE);
    BOOKS.forEach((book, order) => {
      expect(book.order).toBe(order);
      expect(book.usfm).toBe(book.code);
      expect(book.code).toMatch(/^[A-Z0-9]{3}$/);
      expect(book.aliases.slice(0, 3)).toEqual([book.code, book.name, book.osis]);
    });
  });

  it("has 1,189 chapters and 31,107 verses, split 929/260 and 23,145/7,962", () => {
    const oldTestament = BOOKS.slice(0, OLD_TESTAMENT_BOOK_COUNT);
    const newTestament = BOOKS.slice(OLD_TESTAMENT_BOOK_COUNT);
    expect(sum(BOOKS.map((b) => b.verses.length))).toBe(1189);
    expect(sum(oldTestament.map((b) => b.verses.length))).toBe(929);
    expect(sum(newTestament.map((b) => b.verses.length))).toBe(260);
    expect(TOTAL_VERSES).toBe(31107);
    expect(sum(oldTestament.map((b) => sum(b.verses)))).toBe(23145);
    expect(sum(newTestament.map((b) => sum(b.verses)))).toBe(7962);
  });

  it.each([
    ["ROM", 14, 26],
    ["ROM", 16, 27],
    ["3JN", 1, 15],
    ["2CO", 13, 14],
    ["REV", 12, 18],
    ["ACT", 19, 41],
    ["MAL", 4, 6],
    ["JOL", 2, 32],
    ["PSA", 119, 176],
    ["MAL", 5, undefined],
    ["JOL", 4, undefined],
    ["JHN", 0, undefined],
    ["XYZ", 1, undefined],
  ] as const)("%s %i has %s verses", (code, chapter, count) => {
    expect(versesInChapter(code, chapter)).toBe(count);
  });

  it("has Psalm 119 as the longest chapter and Psalms as the book with most chapters", () => {
    expect(Math.max(...BOOKS.flatMap((b) => b.verses))).toBe(176);
    expect(Math.max(...BOOKS.map((b) => b.verses.length))).toBe(bookByCode("PSA")?.verses.length);
    expect(bookByCode("PSA")?.verses.length).toBe(150);
  });

  it.skipIf(!existsSync(gridPath))("equals the shared verse grid", () => {
    const grid = JSON.parse(readFileSync(gridPath, "utf8")) as { books: { code: string; verses: number[] }[] };
    expect(BOOKS.map((b) => ({ code: b.code, verses: [...b.verses] }))).toEqual(grid.books);
  });
});

describe("lookups", () => {
  it.each([
    ["Phi", "PHP"],
    ["Phil", "PHP"],
    ["Phlm", "PHM"],
    ["philemon", "PHM"],
    ["1 cor.", "1CO"],
    ["1cor", "1CO"],
    ["1 Corinthians", "1CO"],
    ["Psalm", "PSA"],
    ["ps", "PSA"],
    ["song of solomon", "SNG"],
    ["Mat", "MAT"],
    ["Jud", "JUD"],
    ["Judg", "JDG"],
    ["1 JOH", "1JN"],
    ["Joh", "JHN"],
    ["2 The", "2TH"],
    ["Jam", "JAS"],
    ["Jhn", "JHN"],
  ])("alias %j names %s", (text, code) => {
    expect(bookByAlias(text)?.code).toBe(code);
  });

  it.each(["", "Jo", "Gospel of John", "1 Corinth"])("alias %j names no book", (text) => {
    expect(bookByAlias(text)).toBeUndefined();
  });

  it.each([
    ["GEN", true],
    ["MAL", true],
    ["MAT", false],
    ["REV", false],
    ["mal", false],
    ["XYZ", false],
  ] as const)("isOldTestament(%s) is %s", (code, expected) => {
    expect(isOldTestament(code)).toBe(expected);
  });

  it("finds books by code and order", () => {
    expect(bookByCode("JHN")?.name).toBe("John");
    expect(bookByCode("jhn")).toBeUndefined();
    expect(bookByOrder(38)?.code).toBe("MAL");
    expect(bookByOrder(66)).toBeUndefined();
  });

  it("numbers every verse of the grid consecutively and back", () => {
    const mismatches: string[] = [];
    let expected = 0;
    for (const book of BOOKS) {
      book.verses.forEach((count, index) => {
        for (let verse = 1; verse <= count; verse += 1) {
          const back = verseAtOrdinal(expected);
          const same = back?.book === book && back.chapter === index + 1 && back.verse === verse;
          if (verseOrdinal(book, index + 1, verse) !== expected || !same) mismatches.push(`${book.code} ${index + 1}:${verse}`);
          expected += 1;
        }
      });
    }
    expect(mismatches).toEqual([]);
    expect(verseAtOrdinal(31107)).toBeUndefined();
    expect(verseAtOrdinal(-1)).toBeUndefined();
  });
});
