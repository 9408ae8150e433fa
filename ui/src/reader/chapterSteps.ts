// Previous and next chapter from the current ranges, with the edition that can read the target.

import { isOldTestament } from "../scripture/canon";
import { neighbourChapter, parseReference, type ReferenceRange } from "../scripture/references";
import { DEFAULT_EDITION, chapterAddress } from "./readerAddress";

export interface ChapterSteps {
  previous: string | null;
  next: string | null;
}

/** The chapter address in the edition, or in BSB for an Old Testament book the edition cannot read. */
export function chapterStepAddress(book: string, chapter: number, edition: string, readsOldTestament: boolean): string {
  const target = isOldTestament(book) && !readsOldTestament ? DEFAULT_EDITION : edition;
  return chapterAddress(book, chapter, target);
}

export function chapterSteps(ranges: readonly ReferenceRange[], edition: string, readsOldTestament: boolean): ChapterSteps {
  const first = ranges[0];
  const last = ranges.at(-1);
  if (!first || !last) return { previous: null, next: null };
  const start = parseReference(first.start);
  const end = parseReference(last.end);
  const previous = neighbourChapter(start.book.code, start.chapter, -1);
  const next = neighbourChapter(end.book.code, end.chapter, 1);
  return {
    previous: previous && chapterStepAddress(previous.code, previous.chapter, edition, readsOldTestament),
    next: next && chapterStepAddress(next.code, next.chapter, edition, readsOldTestament),
  };
}
