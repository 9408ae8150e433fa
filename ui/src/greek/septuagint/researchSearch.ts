// Search over the compact source books. Each book is prepared once when it loads: its surfaces
// normalised (plain and accent-folded) and its lemmas in NFC, each with the positions where it
// occurs, and its parts of speech and forms numbered, so a query looks words up instead of scanning.
import type { SourceVerse } from "./researchFiles";

export type SearchMode = "text" | "lemma" | "morphology";

export interface SearchOptions {
  readonly query: string;
  readonly mode: SearchMode;
  readonly pos: string;
  readonly form: string;
  readonly fold: boolean;
  readonly sourceOnly: boolean;
  readonly page: number;
}

/** Where a word occurs: verse index and token position, pair after pair. */
type Postings = number[];

export interface PreparedBook {
  readonly id: string;
  readonly verses: readonly SourceVerse[];
  /** Per verse, per token: the normalised surface, and the same with accents folded. */
  readonly surfaces: readonly (readonly string[])[];
  readonly folded: readonly (readonly string[])[];
  readonly bySurface: ReadonlyMap<string, Postings>;
  readonly byFolded: ReadonlyMap<string, Postings>;
  readonly byLemma: ReadonlyMap<string, Postings>;
  /** Distinct parts of speech and forms, and per verse, per token, their numbers. */
  readonly positions: readonly string[];
  readonly forms: readonly string[];
  readonly posIds: readonly (readonly number[])[];
  readonly formIds: readonly (readonly number[])[];
}

export interface SearchHit {
  readonly verse: SourceVerse;
  /** Token positions to mark, ascending. */
  readonly positions: readonly number[];
}

export interface SearchResult {
  readonly hits: readonly SearchHit[];
  readonly total: number;
  readonly page: number;
  readonly pages: number;
}

export const PAGE_SIZE = 20;

const FINAL_SIGMA = /ς/g;
const MARKS = /\p{M}/gu;

/** NFC, Greek lower case, final sigma as σ; with folding also without any combining mark. */
export function normaliseWord(word: string, fold: boolean): string {
  const lower = word.normalize("NFC").toLowerCase().replace(FINAL_SIGMA, "σ");
  return fold ? lower.normalize("NFD").replace(MARKS, "") : lower;
}

function post(index: Map<string, Postings>, key: string, verse: number, position: number): void {
  const list = index.get(key);
  if (list) list.push(verse, position);
  else index.set(key, [verse, position]);
}

function numbering(): { ids: Map<string, number>; id: (value: string) => number } {
  const ids = new Map<string, number>();
  return {
    ids,
    id: (value) => {
      let id = ids.get(value);
      if (id === undefined) {
        id = ids.size;
        ids.set(value, id);
      }
      return id;
    },
  };
}

export function prepareBook(id: string, verses: readonly SourceVerse[]): PreparedBook {
  const bySurface = new Map<string, Postings>();
  const byFolded = new Map<string, Postings>();
  const byLemma = new Map<string, Postings>();
  const pos = numbering();
  const form = numbering();
  const surfaces: string[][] = [];
  const folded: string[][] = [];
  const posIds: number[][] = [];
  const formIds: number[][] = [];
  verses.forEach((verse, v) => {
    const plain = verse.tokens.map((token) => normaliseWord(token[0], false));
    const bare = plain.map((word) => word.normalize("NFD").replace(MARKS, ""));
    plain.forEach((word, p) => {
      post(bySurface, word, v, p);
      post(byFolded, bare[p]!, v, p);
      post(byLemma, verse.tokens[p]![1].normalize("NFC"), v, p);
    });
    surfaces.push(plain);
    folded.push(bare);
    posIds.push(verse.tokens.map((token) => pos.id(token[2])));
    formIds.push(verse.tokens.map((token) => form.id(token[3])));
  });
  return { id, verses, surfaces, folded, bySurface, byFolded, byLemma, positions: [...pos.ids.keys()], forms: [...form.ids.keys()], posIds, formIds };
}

/** Page rounded down and clamped to 1 … the last page (at least 1). */
export function clampPage(requested: number, total: number): { page: number; pages: number } {
  const pages = Math.max(1, Math.ceil(total / PAGE_SIZE));
  const page = Number.isFinite(requested) ? Math.min(Math.max(Math.floor(requested), 1), pages) : 1;
  return { page, pages };
}

const isPhrase = (query: string): boolean => query.length >= 2 && query.startsWith('"') && query.endsWith('"');

/** Whether the token at (verse, position) passes the part-of-speech and form filters. */
type Filter = (verse: number, position: number) => boolean;

function bookFilter(book: PreparedBook, options: SearchOptions): Filter | null {
  const tags = options.form.trim().toLowerCase().split(/\s+/).filter(Boolean);
  if (options.pos === "" && tags.length === 0) return null;
  const posOk = book.positions.map((value) => options.pos === "" || value === options.pos);
  const formOk = book.forms.map((value) => {
    const own = new Set(value.split(/[\s/]+/));
    return tags.every((tag) => own.has(tag));
  });
  return (verse, position) => posOk[book.posIds[verse]![position]!]! && formOk[book.formIds[verse]![position]!]!;
}

/** Positions by verse of a posting list, keeping those that pass. */
function byVerse(postings: Postings | undefined, passes: Filter): Map<number, number[]> {
  const verses = new Map<number, number[]>();
  if (!postings) return verses;
  for (let i = 0; i < postings.length; i += 2) {
    const verse = postings[i]!;
    const position = postings[i + 1]!;
    if (!passes(verse, position)) continue;
    const list = verses.get(verse);
    if (list) list.push(position);
    else verses.set(verse, [position]);
  }
  return verses;
}

const ALL: Filter = () => true;

/** Matching positions by verse index of one book. */
function bookMatches(book: PreparedBook, options: SearchOptions): Map<number, number[]> {
  const passes = bookFilter(book, options) ?? ALL;
  if (options.mode === "lemma") return byVerse(book.byLemma.get(options.query.normalize("NFC")), passes);
  const phrase = options.mode === "text" && isPhrase(options.query);
  const text = phrase ? options.query.slice(1, -1) : options.query;
  const words = options.mode === "text" ? text.trim().split(/\s+/).filter(Boolean).map((word) => normaliseWord(word, options.fold)) : [];
  if (words.length === 0) {
    const verses = new Map<number, number[]>();
    book.verses.forEach((verse, v) => {
      const positions: number[] = [];
      for (let p = 0; p < verse.tokens.length; p += 1) if (passes(v, p)) positions.push(p);
      if (positions.length > 0) verses.set(v, positions);
    });
    return verses;
  }
  const index = options.fold ? book.byFolded : book.bySurface;
  const surfaces = options.fold ? book.folded : book.surfaces;
  if (phrase) {
    const verses = new Map<number, number[]>();
    // The rarest word of the phrase finds the candidate windows.
    const pivot = words.reduce((best, word, offset) => ((index.get(word)?.length ?? 0) < (index.get(words[best]!)?.length ?? 0) ? offset : best), 0);
    const candidates = byVerse(index.get(words[pivot]!), ALL);
    for (const [v, found] of candidates) {
      const own = surfaces[v]!;
      const positions = new Set<number>();
      for (const start of found.map((position) => position - pivot).filter((start) => start >= 0)) {
        if (!words.every((word, offset) => own[start + offset] === word)) continue;
        const window = words.map((_, offset) => start + offset);
        if (window.some((position) => passes(v, position))) window.forEach((position) => positions.add(position));
      }
      if (positions.size > 0) verses.set(v, [...positions].sort((a, b) => a - b));
    }
    return verses;
  }
  const perWord = [...new Set(words)].map((word) => byVerse(index.get(word), passes));
  const [smallest] = [...perWord].sort((a, b) => a.size - b.size);
  const verses = new Map<number, number[]>();
  for (const v of smallest?.keys() ?? []) {
    if (!perWord.every((matches) => matches.has(v))) continue;
    verses.set(v, [...new Set(perWord.flatMap((matches) => matches.get(v)!))].sort((a, b) => a - b));
  }
  return verses;
}

/** Hits in the order of the books and their verses, one page of them. */
export function searchBooks(books: readonly PreparedBook[], options: SearchOptions): SearchResult {
  const marked = options.query.trim() !== "" || options.pos !== "" || options.form.trim() !== "";
  const all: SearchHit[] = [];
  for (const book of books) {
    const matches = bookMatches(book, options);
    for (const v of [...matches.keys()].sort((a, b) => a - b)) {
      const verse = book.verses[v]!;
      if (options.sourceOnly && verse.anchors.length > 0) continue;
      all.push({ verse, positions: marked ? matches.get(v)! : [] });
    }
  }
  const { page, pages } = clampPage(options.page, all.length);
  return { hits: all.slice((page - 1) * PAGE_SIZE, page * PAGE_SIZE), total: all.length, page, pages };
}
