// The check of a typed comparison side: one Testament, at most 60 verses.
import { isOldTestament } from "../../scripture/canon";
import { expandRange, parsePassage, type ReferenceRange } from "../../scripture/references";

export const SIDE_VERSE_LIMIT = 60;
export const SIDE_TOO_LONG = "Choose at most 60 verses per comparison side.";
export const sideTestamentMessage = (oldTestament: boolean): string =>
  "Choose " + (oldTestament ? "an Old" : "a New") + " Testament passage for this side.";

export type SideCheck = { readonly ok: true; readonly ranges: ReferenceRange[] } | { readonly ok: false; readonly message: string };

const inOld = (reference: string): boolean => isOldTestament(reference.split(".")[0] ?? "");

/** The parsed ranges, or the message of the first rule they break (a parse failure gives its own). */
export function checkSide(text: string, oldTestament: boolean): SideCheck {
  let ranges: ReferenceRange[];
  try {
    ranges = parsePassage(text);
  } catch (error) {
    return { ok: false, message: error instanceof Error ? error.message : String(error) };
  }
  if (!ranges.every((range) => inOld(range.start) === oldTestament && inOld(range.end) === oldTestament)) {
    return { ok: false, message: sideTestamentMessage(oldTestament) };
  }
  let verses = 0;
  for (const range of ranges) {
    verses += expandRange(range).length;
    if (verses > SIDE_VERSE_LIMIT) return { ok: false, message: SIDE_TOO_LONG };
  }
  return { ok: true, ranges };
}
