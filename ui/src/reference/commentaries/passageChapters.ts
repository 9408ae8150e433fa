// Which chapters a passage touches, with the selected verses of each (used by the commentary
// panel, the background panel and study packets).
import { isOldTestament } from "../../scripture/canon";
import { expandRange, parseReference, type ReferenceRange } from "../../scripture/references";

export interface PassageChapter {
  readonly book: string;
  readonly chapter: number;
  /** Selected verse numbers of the chapter, in order of first appearance, without repeats. */
  readonly verses: readonly number[];
}

/** The chapters of the ranges in order of first appearance; Old Testament ones only when included. */
export function chaptersOfRanges(ranges: readonly ReferenceRange[], includeOldTestament: boolean): PassageChapter[] {
  const chapters = new Map<string, { book: string; chapter: number; verses: number[]; seen: Set<number> }>();
  for (const range of ranges) {
    for (const reference of expandRange(range)) {
      const { book, chapter, verse } = parseReference(reference);
      if (!includeOldTestament && isOldTestament(book.code)) continue;
      const key = `${book.code}.${chapter}`;
      let entry = chapters.get(key);
      if (entry === undefined) {
        entry = { book: book.code, chapter, verses: [], seen: new Set() };
        chapters.set(key, entry);
      }
      if (!entry.seen.has(verse)) {
        entry.seen.add(verse);
        entry.verses.push(verse);
      }
    }
  }
  return [...chapters.values()].map(({ book, chapter, verses }) => ({ book, chapter, verses }));
}

/** "<BOOK>.<chapter>". */
export const chapterKey = (chapter: Pick<PassageChapter, "book" | "chapter">): string => `${chapter.book}.${chapter.chapter}`;
