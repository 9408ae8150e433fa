// The background panel's rules: the verse limit and the merging of the chapters' rows into one
// list of articles citing the selected verses.
import { expandRange, type ReferenceRange } from "../../scripture/references";
import { plainEntryAddress } from "../encyclopedias/encyclopediaAddress";
import type { BackgroundRow } from "./backgroundFile";

export const BACKGROUND_VERSE_LIMIT = 200;

export interface ChapterRows {
  /** "<BOOK>.<chapter>". */
  readonly key: string;
  readonly rows: readonly BackgroundRow[];
}

export interface MergedRow {
  readonly work: string;
  readonly id: string;
  /** [verse reference "BOOK.C.V", paragraph citing it], in the order met. */
  readonly matches: ReadonlyArray<readonly [string, number]>;
}

/** The selected verses, or null when there are more than the limit. */
export function selectedVerses(ranges: readonly ReferenceRange[]): ReadonlySet<string> | null {
  const verses = new Set<string>();
  for (const range of ranges) {
    for (const reference of expandRange(range)) {
      verses.add(reference);
      if (verses.size > BACKGROUND_VERSE_LIMIT) return null;
    }
  }
  return verses;
}

/** One row per "<work>/<id>" in order of first appearance, holding the matches on selected verses. */
export function mergeBackgroundRows(chapters: readonly ChapterRows[], selected: ReadonlySet<string>): MergedRow[] {
  const merged = new Map<string, { work: string; id: string; matches: Array<readonly [string, number]> }>();
  for (const { key, rows } of chapters) {
    for (const row of rows) {
      const kept = row.matches.map(([verse, paragraph]) => [`${key}.${verse}`, paragraph] as const).filter(([reference]) => selected.has(reference));
      if (kept.length === 0) continue;
      const rowKey = `${row.work}/${row.id}`;
      const existing = merged.get(rowKey);
      if (existing) existing.matches.push(...kept);
      else merged.set(rowKey, { work: row.work, id: row.id, matches: [...kept] });
    }
  }
  return [...merged.values()];
}

/** The article paragraph a row links to: the citing paragraph of its first match. */
export function backgroundRowAddress(row: MergedRow): string {
  const paragraph = row.matches[0]?.[1] ?? 0;
  return `${plainEntryAddress(row.work, row.id)}#encyclopedia-${row.work}-${row.id}-p-${paragraph}`;
}
