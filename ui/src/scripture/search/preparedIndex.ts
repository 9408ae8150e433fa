// An edition's search index prepared once: every text lower-cased, and for every word the ordered
// positions of the entries holding it. A query then walks only what its kind needs: the word lists
// of its words, or the lower-cased texts for a phrase. Hits equal the plain rule's (textSearch.ts).

import { pageOfHits, parseSearchQuery, passesBookFilter, wordsOfLowerCased, type BookFilter, type SearchEntry, type SearchPage } from "../textSearch";

export interface PreparedIndex {
  readonly entries: readonly SearchEntry[];
  readonly lowered: readonly string[];
  readonly positions: ReadonlyMap<string, readonly number[]>;
}

/** Prepares entries already in canonical order. */
export function prepareIndex(entries: readonly SearchEntry[]): PreparedIndex {
  const lowered: string[] = new Array<string>(entries.length);
  const positions = new Map<string, number[]>();
  entries.forEach((entry, position) => {
    const text = entry.text.toLocaleLowerCase();
    lowered[position] = text;
    for (const word of wordsOfLowerCased(text)) {
      const list = positions.get(word);
      if (list === undefined) positions.set(word, [position]);
      else if (list[list.length - 1] !== position) list.push(position);
    }
  });
  return { entries, lowered, positions };
}

// Positions held by every list; each list is ascending, so one pass with a cursor per list.
function intersect(lists: readonly (readonly number[])[]): number[] {
  const [shortest, ...others] = [...lists].sort((a, b) => a.length - b.length);
  if (shortest === undefined) return [];
  const cursors = others.map(() => 0);
  const found: number[] = [];
  outer: for (const position of shortest) {
    for (let i = 0; i < others.length; i += 1) {
      const list = others[i]!;
      let cursor = cursors[i]!;
      while (cursor < list.length && list[cursor]! < position) cursor += 1;
      cursors[i] = cursor;
      if (cursor === list.length) break outer;
      if (list[cursor] !== position) continue outer;
    }
    found.push(position);
  }
  return found;
}

/** Every hit of a searchable query, in index order. */
export function preparedHits(index: PreparedIndex, query: string, filter: BookFilter): SearchEntry[] {
  const { entries, lowered } = index;
  const parsed = parseSearchQuery(query);
  const hits: SearchEntry[] = [];
  if (parsed.kind === "phrase") {
    entries.forEach((entry, position) => {
      if (passesBookFilter(entry.book, filter) && lowered[position]!.includes(parsed.phrase)) hits.push(entry);
    });
    return hits;
  }
  for (const position of wordPositions(index, parsed.words)) {
    const entry = entries[position]!;
    if (passesBookFilter(entry.book, filter)) hits.push(entry);
  }
  return hits;
}

// Positions of the entries holding every word; no words holds every entry, as in the plain rule.
function wordPositions(index: PreparedIndex, words: readonly string[]): readonly number[] {
  if (words.length === 0) return Array.from({ length: index.entries.length }, (_, position) => position);
  const lists: (readonly number[])[] = [];
  for (const word of words) {
    const list = index.positions.get(word);
    if (list === undefined) return [];
    lists.push(list);
  }
  return lists.length === 1 ? lists[0]! : intersect(lists);
}

/** The asked page of a searchable query's hits. */
export function searchPrepared(index: PreparedIndex, query: string, filter: BookFilter, page: unknown): SearchPage {
  return pageOfHits(preparedHits(index, query, filter), page);
}
