// What a reading address asks for: its ranges, whether a selection was asked, and its recent entry.

import { ScriptureError } from "../scripture/scriptureError";
import { displayPassage, expandRange, parsePassage, parseReference, wholeChapter, type ReferenceRange } from "../scripture/references";
import type { ReaderAddress } from "./readerAddress";

export const INVALID_READING_LINK = "That reading link is not valid.";

export interface ReadingPlan {
  ranges: ReferenceRange[];
  selectionAsked: boolean;
  selected: ReadonlySet<string>;
  /** The address recorded among recent passages. */
  recentUrl: string;
  label: string;
}

/** Throws a ScriptureError with the user's sentence when the address cannot be read. */
export function readingPlan(address: ReaderAddress, search: string): ReadingPlan {
  const path = address.path;
  if (path.kind !== "home" && path.kind !== "chapter") throw new ScriptureError("invalid-reference", INVALID_READING_LINK);
  const chapterRange = path.kind === "home" ? wholeChapter("JHN", 1) : wholeChapter(path.book, path.chapter);
  let ranges: ReferenceRange[] = [chapterRange];
  if (address.passage !== null) ranges = parsePassage(address.passage);
  else if (address.verses !== null && path.kind === "chapter") ranges = parsePassage(`${path.book} ${path.chapter}:${address.verses}`);
  const selectionAsked = address.passage !== null || (address.verses !== null && path.kind === "chapter");
  const first = parseReference(ranges[0]!.start);
  const recentPath = path.kind === "home" ? `/read/${first.book.code}/${first.chapter}` : `/read/${path.book}/${path.chapter}`;
  return {
    ranges,
    selectionAsked,
    selected: new Set(selectionAsked ? ranges.flatMap(expandRange) : []),
    recentUrl: recentPath + search,
    label: displayPassage(ranges),
  };
}
