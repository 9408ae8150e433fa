// Where continuous listening goes when a chapter ends: the next chapter in BSB, across books;
// nothing after Revelation 22.

import { neighbourChapter } from "../../scripture/references";
import { chapterAddress } from "../readerAddress";

export const AUDIO_EDITION = "BSB";

export interface NextChapter {
  readonly book: string;
  readonly chapter: number;
  readonly address: string;
}

export function nextAudioChapter(book: string, chapter: number): NextChapter | null {
  const next = neighbourChapter(book, chapter, 1);
  if (next === null) return null;
  return { book: next.code, chapter: next.chapter, address: chapterAddress(next.code, next.chapter, AUDIO_EDITION) };
}
