// An edition's search index prepared once: every text lower-cased when loaded, and for each word
// asked, the ordered positions of the entries holding it as a whole word, found once and kept.
// Finding them is one substring pass over the lower-cased texts with a boundary check at each
// occurrence, about the cost of a phrase query; listing every word of every text when loading cost
// far more than the queries a reader asks. Hits equal the plain rule's (textSearch.ts).

import { pageOfHits, parseSearchQuery, passesBookFilter, type BookFilter, type SearchEntry, type SearchPage } from "../textSearch";

export interface PreparedIndex {
  readonly entries: readonly SearchEntry[];
  readonly lowered: readonly string[];
  /** Positions of the entries holding a word, filled as words are asked. */
  readonly positions: Map<string, readonly number[]>;
}

/** Prepares entries already in canonical order. */
export function prepareIndex(entries: readonly SearchEntry[]): PreparedIndex {
  return { entries, lowered: entries.map((entry) => entry.text.toLocaleLowerCase()), positions: new Map() };
}

const LETTER_OR_DIGIT = /^[\p{L}\p{N}]$/u;
const asciiWordChars = Array.from({ length: 128 }, (_, code) => LETTER_OR_DIGIT.test(String.fromCharCode(code)));

function isWordCodePoint(codePoint: number | undefined): boolean {
  if (codePoint === undefined) return false;
  return codePoint < 128 ? asciiWordChars[codePoint]! : LETTER_OR_DIGIT.test(String.fromCodePoint(codePoint));
}

// The code point that ends just before `index` (a surrogate pair read whole).
function codePointBefore(text: string, index: number): number | undefined {
  if (index === 0) return undefined;
  const last = text.charCodeAt(index - 1);
  if (last >= 0xdc00 && last <= 0xdfff && index >= 2) {
    const lead = text.charCodeAt(index - 2);
    if (lead >= 0xd800 && lead <= 0xdbff) return text.codePointAt(index - 2);
  }
  return last;
}

/**
 * Whether `word` (a run of letters and digits) is one of the words of `text`: an occurrence with
 * no letter or digit on either side is a maximal run, and so a word of the text.
 */
function holdsWord(text: string, word: string): boolean {
  for (let at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
    if (!isWordCodePoint(codePointBefore(text, at)) && !isWordCodePoint(text.codePointAt(at + word.length))) return true;
  }
  return false;
}

function wordPositions(index: PreparedIndex, word: string): readonly number[] {
  const known = index.positions.get(word);
  if (known !== undefined) return known;
  const found: number[] = [];
  index.lowered.forEach((text, position) => {
    if (holdsWord(text, word)) found.push(position);
  });
  index.positions.set(word, found);
  return found;
}

// Positions held by every list; each list is ascending, so one pass with a cursor per list.
function intersect(lists: readonly (readonly number[])[]): readonly number[] {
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

// Positions of the entries holding every word. Words found before give their kept lists; a new
// word is then looked for only in the entries those lists leave (or, with none, found everywhere).
function wordMatches(index: PreparedIndex, words: readonly string[]): readonly number[] {
  // No words at all holds every entry, as in the plain rule.
  if (words.length === 0) return index.entries.map((_, position) => position);
  const known = words.filter((word) => index.positions.has(word));
  const unknown = words.filter((word) => !index.positions.has(word));
  let candidates = known.length > 0 ? intersect(known.map((word) => index.positions.get(word)!)) : wordPositions(index, unknown.shift()!);
  for (const word of unknown) candidates = candidates.filter((position) => holdsWord(index.lowered[position]!, word));
  return candidates;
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
  for (const position of wordMatches(index, parsed.words)) {
    const entry = entries[position]!;
    if (passesBookFilter(entry.book, filter)) hits.push(entry);
  }
  return hits;
}

/** The asked page of a searchable query's hits. */
export function searchPrepared(index: PreparedIndex, query: string, filter: BookFilter, page: unknown): SearchPage {
  return pageOfHits(preparedHits(index, query, filter), page);
}
