// Rules of the Scripture text search: which queries search, how a text matches, filters, paging.

import { isOldTestament } from "./canon";

export const SEARCH_PAGE_SIZE = 20;

/** One entry of an edition's search index: one segment's plain text. */
export interface SearchEntry {
  readonly anchor: string;
  readonly book: string;
  readonly text: string;
}

export interface SearchPage {
  readonly hits: readonly SearchEntry[];
  readonly total: number;
  readonly page: number;
}

/** Empty (all), "OT", "NT" or a book code. */
export type BookFilter = string;

const WORD = /[\p{L}\p{N}]+/gu;
const QUOTED = /^["“”](.*)["“”]$/su;

/** A query searches only when it holds a letter or a digit. */
export function isSearchableQuery(query: string): boolean {
  return /[\p{L}\p{N}]/u.test(query);
}

/** Words of a text: maximal runs of letters and digits, lower-cased by the locale's rules. */
export function searchWords(text: string): string[] {
  return wordsOfLowerCased(text.toLocaleLowerCase());
}

/** Words of a text already lower-cased. */
export function wordsOfLowerCased(lowered: string): string[] {
  return lowered.match(WORD) ?? [];
}

/** A query as the rule reads it: a phrase in double quotation marks, or whole words in any order. */
export type SearchQuery = { readonly kind: "phrase"; readonly phrase: string } | { readonly kind: "words"; readonly words: readonly string[] };

export function parseSearchQuery(query: string): SearchQuery {
  const trimmed = query.trim();
  const quoted = trimmed.length >= 2 ? QUOTED.exec(trimmed) : null;
  if (quoted) return { kind: "phrase", phrase: (quoted[1] ?? "").toLocaleLowerCase() };
  return { kind: "words", words: [...new Set(searchWords(trimmed))] };
}

/**
 * A text matching test for one query: a phrase in double quotation marks must appear as is;
 * otherwise every query word must be a whole word of the text, in any order.
 */
export function queryMatcher(query: string): (text: string) => boolean {
  const parsed = parseSearchQuery(query);
  if (parsed.kind === "phrase") return (text) => text.toLocaleLowerCase().includes(parsed.phrase);
  return (text) => {
    const words = new Set(searchWords(text));
    return parsed.words.every((word) => words.has(word));
  };
}

export function passesBookFilter(book: string, filter: BookFilter): boolean {
  if (filter === "") return true;
  if (filter === "OT") return isOldTestament(book);
  if (filter === "NT") return !isOldTestament(book);
  return book === filter;
}

/** The page actually shown: rounded down, at least 1, at most the number of pages. */
export function settledPage(asked: unknown, total: number): number {
  const pages = Math.max(1, Math.ceil(total / SEARCH_PAGE_SIZE));
  const number = typeof asked === "number" ? asked : typeof asked === "string" && asked.trim() !== "" ? Number(asked) : NaN;
  if (!Number.isFinite(number)) return 1;
  return Math.min(pages, Math.max(1, Math.floor(number)));
}

/** The asked page of a query's hits, with their total. */
export function pageOfHits(hits: readonly SearchEntry[], page: unknown): SearchPage {
  const settled = settledPage(page, hits.length);
  const start = (settled - 1) * SEARCH_PAGE_SIZE;
  return { hits: hits.slice(start, start + SEARCH_PAGE_SIZE), total: hits.length, page: settled };
}

/** Filters and pages the index for a searchable query, testing every entry by the plain rule. */
export function searchIndex(entries: readonly SearchEntry[], query: string, filter: BookFilter, page: unknown): SearchPage {
  const matches = queryMatcher(query);
  return pageOfHits(entries.filter((entry) => passesBookFilter(entry.book, filter) && matches(entry.text)), page);
}
