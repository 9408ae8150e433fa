// The connection catalog: every publisher-linked passage pair with its classification, the
// filters, pages of twenty, and the catalog address.
import { BOOKS, isOldTestament } from "../../scripture/canon";
import type { ReferenceRange } from "../../scripture/references";
import { groupPairs } from "../connections/connectionPairs";
import type { ConnectionRecord } from "../connections/connectionRecords";
import { classificationOf, type ReviewedRecord } from "./reviewedRecords";

export const PAGE_SIZE = 20;
export const CATEGORIES = ["quotation", "allusion", "parallel", "unclassified"] as const;
export type Category = (typeof CATEGORIES)[number];

export interface CatalogPair {
  readonly citations: readonly ConnectionRecord[];
  readonly newTestament: readonly ReferenceRange[];
  readonly oldTestament: readonly ReferenceRange[];
  readonly classification: ReviewedRecord | undefined;
}

export interface CatalogFilters {
  readonly nt: string;
  readonly ot: string;
  readonly category: Category | "";
  readonly page: number;
}

const bookOf = (range: ReferenceRange): string => range.start.split(".")[0] ?? "";
const startsInOld = (ranges: readonly ReferenceRange[]): boolean => ranges[0] !== undefined && isOldTestament(bookOf(ranges[0]));

export function catalogPairs(connections: readonly ConnectionRecord[], records: readonly ReviewedRecord[]): CatalogPair[] {
  return groupPairs(connections).map((pair) => {
    const [first] = pair.connections as [ConnectionRecord];
    const sourceOld = startsInOld(first.sourceRanges);
    return {
      citations: pair.connections,
      newTestament: sourceOld ? first.targetRanges : first.sourceRanges,
      oldTestament: sourceOld ? first.sourceRanges : first.targetRanges,
      classification: classificationOf(records, pair.connections.map((connection) => connection.id)),
    };
  });
}

const inBook = (ranges: readonly ReferenceRange[], book: string): boolean => book === "" || ranges.some((range) => bookOf(range) === book);

export function filterPairs(pairs: readonly CatalogPair[], filters: CatalogFilters): CatalogPair[] {
  return pairs.filter(
    (pair) =>
      inBook(pair.newTestament, filters.nt) &&
      inBook(pair.oldTestament, filters.ot) &&
      (filters.category === "" ||
        (filters.category === "unclassified" ? pair.classification === undefined : pair.classification?.kind === filters.category)),
  );
}

/** The page count (at least 1) and the shown page, capped at it. */
export function pageOf(kept: number, requested: number): { page: number; pages: number } {
  const pages = Math.max(1, Math.ceil(kept / PAGE_SIZE));
  return { page: Math.min(Math.max(1, requested), pages), pages };
}

const NT_CODES = new Set(BOOKS.filter((book) => !isOldTestament(book.code)).map((book) => book.code));
const OT_CODES = new Set(BOOKS.filter((book) => isOldTestament(book.code)).map((book) => book.code));

/** The filters an address gives; values outside their lists are empty, a page below 1 is 1. */
export function readFilters(search: string): CatalogFilters {
  const params = new URLSearchParams(search);
  const nt = params.get("nt") ?? "";
  const ot = params.get("ot") ?? "";
  const category = params.get("category") ?? "";
  const page = Number.parseInt(params.get("page") ?? "", 10);
  return {
    nt: NT_CODES.has(nt) ? nt : "",
    ot: OT_CODES.has(ot) ? ot : "",
    category: (CATEGORIES as readonly string[]).includes(category) ? (category as Category) : "",
    page: Number.isFinite(page) && page > 1 ? page : 1,
  };
}

export const CATALOG_PATHS = { library: "/library?view=connections", reader: "/connections" } as const;

export function catalogAddress(filters: CatalogFilters, embedded: boolean): string {
  const params = new URLSearchParams();
  if (embedded) params.set("view", "connections");
  if (filters.nt !== "") params.set("nt", filters.nt);
  if (filters.ot !== "") params.set("ot", filters.ot);
  if (filters.category !== "") params.set("category", filters.category);
  if (filters.page > 1) params.set("page", String(filters.page));
  return `${embedded ? "/library" : "/connections"}?${params.toString()}`.replace(/\?$/, "");
}

/** Pairs per New Testament book with a New Testament range starting in it, in canonical order. */
export function coverageByBook(pairs: readonly CatalogPair[]): { name: string; count: number }[] {
  return BOOKS.filter((book) => NT_CODES.has(book.code)).map((book) => ({
    name: book.name,
    count: pairs.filter((pair) => pair.newTestament.some((range) => bookOf(range) === book.code)).length,
  }));
}

/** The citation opened from a side: the pair's BSB citation, else its first. */
export function openingCitation(pair: CatalogPair): ConnectionRecord {
  return pair.citations.find((connection) => connection.sourceEdition === "BSB") ?? (pair.citations[0] as ConnectionRecord);
}
