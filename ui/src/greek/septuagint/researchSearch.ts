// Search over the compact source books: each book's surfaces are normalised once when it is
// prepared, so a query only compares strings.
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

export interface PreparedBook {
  readonly id: string;
  readonly verses: readonly SourceVerse[];
  /** Per verse, per token: the normalised surface, and the same with accents folded. */
  readonly surfaces: readonly (readonly string[])[];
  readonly folded: readonly (readonly string[])[];
  /** Per verse, per token: the NFC lemma. */
  readonly lemmas: readonly (readonly string[])[];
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

export function prepareBook(id: string, verses: readonly SourceVerse[]): PreparedBook {
  const surfaces = verses.map((verse) => verse.tokens.map((token) => normaliseWord(token[0], false)));
  const folded = verses.map((verse) => verse.tokens.map((token) => normaliseWord(token[0], true)));
  const lemmas = verses.map((verse) => verse.tokens.map((token) => token[1].normalize("NFC")));
  return { id, verses, surfaces, folded, lemmas };
}

/** Page rounded down and clamped to 1 … the last page (at least 1). */
export function clampPage(requested: number, total: number): { page: number; pages: number } {
  const pages = Math.max(1, Math.ceil(total / PAGE_SIZE));
  const page = Number.isFinite(requested) ? Math.min(Math.max(Math.floor(requested), 1), pages) : 1;
  return { page, pages };
}

const isPhrase = (query: string): boolean => query.length >= 2 && query.startsWith('"') && query.endsWith('"');

const formTagCache = new Map<string, ReadonlySet<string>>();
const formTags = (form: string): ReadonlySet<string> => {
  let tags = formTagCache.get(form);
  if (!tags) {
    tags = new Set(form.split(/[\s/]+/).filter(Boolean));
    formTagCache.set(form, tags);
  }
  return tags;
};

type Verse = SourceVerse;

/** The matching token positions of one verse, or an empty list. */
type Matcher = (verse: Verse, surfaces: readonly string[], lemmas: readonly string[]) => number[];

function matcher(options: SearchOptions): Matcher {
  const tags = options.form.trim().toLowerCase().split(/\s+/).filter(Boolean);
  const pos = options.pos;
  const passes = (verse: Verse, index: number): boolean => {
    const token = verse.tokens[index];
    if (token === undefined) return false;
    if (pos !== "" && token[2] !== pos) return false;
    if (tags.length === 0) return true;
    const own = formTags(token[3]);
    return tags.every((tag) => own.has(tag));
  };
  const all = (verse: Verse, test: (index: number) => boolean): number[] => {
    const positions: number[] = [];
    for (let index = 0; index < verse.tokens.length; index += 1) if (test(index)) positions.push(index);
    return positions;
  };

  if (options.mode === "lemma") {
    const lemma = options.query.normalize("NFC");
    return (verse, _surfaces, lemmas) => all(verse, (index) => lemmas[index] === lemma && passes(verse, index));
  }
  const phrase = options.mode === "text" && isPhrase(options.query);
  const text = phrase ? options.query.slice(1, -1) : options.query;
  const words = options.mode === "text" ? text.trim().split(/\s+/).filter(Boolean).map((word) => normaliseWord(word, options.fold)) : [];
  if (words.length === 0) return (verse) => all(verse, (index) => passes(verse, index));

  if (phrase) {
    return (verse, surfaces) => {
      const positions = new Set<number>();
      for (let start = 0; start + words.length <= surfaces.length; start += 1) {
        if (!words.every((word, offset) => surfaces[start + offset] === word)) continue;
        const window = words.map((_, offset) => start + offset);
        if (window.some((index) => passes(verse, index))) window.forEach((index) => positions.add(index));
      }
      return [...positions].sort((a, b) => a - b);
    };
  }
  return (verse, surfaces) => {
    const positions: number[] = [];
    for (const word of words) {
      const found = all(verse, (index) => surfaces[index] === word && passes(verse, index));
      if (found.length === 0) return [];
      positions.push(...found);
    }
    return [...new Set(positions)].sort((a, b) => a - b);
  };
}

/** Hits in the order of the books and their verses, one page of them. */
export function searchBooks(books: readonly PreparedBook[], options: SearchOptions): SearchResult {
  const match = matcher(options);
  const marked = options.query.trim() !== "" || options.pos !== "" || options.form.trim() !== "";
  const all: SearchHit[] = [];
  for (const book of books) {
    const surfaces = options.fold ? book.folded : book.surfaces;
    book.verses.forEach((verse, index) => {
      if (options.sourceOnly && verse.anchors.length > 0) return;
      const positions = match(verse, surfaces[index] ?? [], book.lemmas[index] ?? []);
      if (positions.length > 0) all.push({ verse, positions: marked ? positions : [] });
    });
  }
  const { page, pages } = clampPage(options.page, all.length);
  return { hits: all.slice((page - 1) * PAGE_SIZE, page * PAGE_SIZE), total: all.length, page, pages };
}
