// The search index files of an edition as one list: every entry checked, the files joined and put
// in canonical order of their references.

import { isReference, referenceOrdinal } from "../references";
import type { SearchEntry } from "../textSearch";

function isSearchEntry(value: unknown): value is SearchEntry {
  if (typeof value !== "object" || value === null) return false;
  const entry = value as Record<string, unknown>;
  return typeof entry.anchor === "string" && isReference(entry.anchor) && typeof entry.book === "string" && typeof entry.text === "string";
}

/** The joined entries in canonical order, or null when a file is not a list of entries. */
export function searchEntriesOf(files: readonly unknown[]): SearchEntry[] | null {
  const entries: SearchEntry[] = [];
  for (const file of files) {
    if (!Array.isArray(file) || !file.every(isSearchEntry)) return null;
    for (const entry of file) entries.push(entry);
  }
  const ordinals = new Map(entries.map((entry) => [entry, referenceOrdinal(entry.anchor)]));
  return entries.sort((a, b) => (ordinals.get(a) ?? 0) - (ordinals.get(b) ?? 0));
}
