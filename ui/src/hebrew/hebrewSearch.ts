// Source search: one folding for query and verse text, then a linear substring scan.

// Points, accents and the other marks of the Hebrew block (the maqaf U+05BE stays), and the
// source's word-part slash. No normalisation form is applied: the text is compared as stored.
const IGNORED = /[\u0591-\u05BD\u05BF-\u05C7/]/g;

export function foldSearchText(text: string): string {
  return text.replace(IGNORED, "").toLowerCase();
}

export interface FoldedVerse<V> {
  readonly verse: V;
  readonly folded: string;
}

/** Folds every verse once, when the search text is loaded. */
export function foldVerses<V extends { text: string }>(verses: readonly V[]): FoldedVerse<V>[] {
  return verses.map((verse) => ({ verse, folded: foldSearchText(verse.text) }));
}

/** Every verse whose folded text holds the folded query, in file order. */
export function scanFolded<V>(verses: readonly FoldedVerse<V>[], foldedQuery: string): V[] {
  const hits: V[] = [];
  for (const entry of verses) if (entry.folded.includes(foldedQuery)) hits.push(entry.verse);
  return hits;
}
