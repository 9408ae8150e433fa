// The two sides of a connection display and their order.
import { isOldTestament } from "../../scripture/canon";
import type { ReferenceRange } from "../../scripture/references";

export interface DisplaySide {
  readonly oldTestament: boolean;
  readonly ranges: readonly ReferenceRange[];
}

export const rangesInOldTestament = (ranges: readonly ReferenceRange[]): boolean => isOldTestament(ranges[0]?.start.split(".")[0] ?? "");

export const side = (ranges: readonly ReferenceRange[]): DisplaySide => ({ oldTestament: rangesInOldTestament(ranges), ranges });

/** The side in the given Testament first, the other after it (a stable order otherwise). */
export function sidesFirstIn(sides: readonly DisplaySide[], oldTestamentFirst: boolean): DisplaySide[] {
  return [...sides].sort((a, b) => Number(b.oldTestament === oldTestamentFirst) - Number(a.oldTestament === oldTestamentFirst));
}

/** The New Testament side and the Old Testament side of a pair of sides. */
export function byTestament(sides: readonly DisplaySide[]): { newTestament: DisplaySide | undefined; oldTestament: DisplaySide | undefined } {
  return { newTestament: sides.find((entry) => !entry.oldTestament), oldTestament: sides.find((entry) => entry.oldTestament) };
}
