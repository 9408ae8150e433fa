// The search index files of an edition as one list: every entry checked, the files joined and put
// in canonical order of their references.

import { referenceOrdinal } from "../references";
import { isScriptureError } from "../scriptureError";
import type { SearchEntry } from "../textSearch";

function isSearchEntry(value: unknown): value is SearchEntry {
  if (typeof value !== "object" || value === null) return false;
  const entry = value as Record<string, unknown>;
  return typeof entry.anchor === "string" && typeof entry.book === "string" && typeof entry.text === "string";
}

// The anchor's canonical position, or null when it is not a Reference (read once: checked and placed).
function ordinalOf(anchor: string): number | null {
  try {
    return referenceOrdinal(anchor);
  } catch (error) {
    if (isScriptureError(error)) return null;
    throw error;
  }
}

/** The joined entries in canonical order, or null when a file is not a list of entries. */
export function searchEntriesOf(files: readonly unknown[]): SearchEntry[] | null {
  const ordered: { entry: SearchEntry; ordinal: number }[] = [];
  for (const file of files) {
    if (!Array.isArray(file)) return null;
    for (const entry of file) {
      const ordinal = isSearchEntry(entry) ? ordinalOf(entry.anchor) : null;
      if (ordinal === null) return null;
      ordered.push({ entry: entry as SearchEntry, ordinal });
    }
  }
  return ordered.sort((a, b) => a.ordinal - b.ordinal).map(({ entry }) => entry);
}
