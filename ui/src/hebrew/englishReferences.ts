// The OSHB numbering catalogue entries of a WLC verse that name a real English verse.
import { versesInChapter } from "../scripture/canon";
import type { EnglishReference, SourceVerse } from "./corpusDocuments";

const PLAIN_NUMBER = /^\d+$/;

export function isValidEnglishReference(reference: string): boolean {
  const [code = "", chapter = "", verse = "", ...rest] = reference.split(".");
  if (rest.length > 0 || !PLAIN_NUMBER.test(chapter) || !PLAIN_NUMBER.test(verse)) return false;
  const last = versesInChapter(code, Number(chapter));
  const number = Number(verse);
  return last !== undefined && number >= 1 && number <= last;
}

export function validEnglishReferences(verse: Pick<SourceVerse, "englishReferences">): EnglishReference[] {
  return verse.englishReferences.filter((entry) => isValidEnglishReference(entry.reference));
}
