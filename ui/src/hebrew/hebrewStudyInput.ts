// What the study panel's Hebrew mode asks of the corpus: the chapters its Hebrew chapter selector
// offers, and the passage for its ranges or for one chosen source chapter.
import { ContentError } from "../content/contentError";
import type { ReferenceRange } from "../scripture/references";
import { isOldTestament } from "../scripture/canon";
import type { HebrewCorpus } from "./hebrewCorpus";
import { scopedFailureMessage } from "./sourceNavigation";
import type { HebrewStudyPassage } from "./studyPassage";

export type HebrewStudyInput =
  | { readonly kind: "ranges"; readonly ranges: readonly ReferenceRange[] }
  | { readonly kind: "chapter"; readonly book: string; readonly chapter: number };

/** The WLC chapters of a book (the selector's list); none for a book outside the WLC. */
export async function hebrewChapterList(corpus: HebrewCorpus, book: string): Promise<readonly number[]> {
  if (!isOldTestament(book)) return [];
  const row = (await corpus.manifest("WLC")).books.find((entry) => entry.code === book);
  return row?.chapters ?? [];
}

export async function hebrewStudyPassage(corpus: HebrewCorpus, input: HebrewStudyInput): Promise<HebrewStudyPassage> {
  try {
    return await (input.kind === "ranges" ? corpus.passageForRanges(input.ranges) : corpus.passageForChapter(input.book, input.chapter));
  } catch (error) {
    // On a partial tree a refused book or chapter also names the part installed.
    const message = await scopedFailureMessage(() => corpus.manifest("WLC"), error);
    throw error instanceof Error && error.message === message ? error : new ContentError(message);
  }
}
