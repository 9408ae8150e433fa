// Rules of the lemma explorer: counts, book options, filtering, pages and each row's link.
import { bookByCode } from "../../scripture/canon";
import { displayReference, readerAddress } from "../../scripture/references";
import type { LemmaOccurrence, OccurrenceSide } from "./lemmaOccurrences";
import type { LemmaIndexEntry } from "./researchFiles";
import { clampPage, PAGE_SIZE } from "./researchSearch";
import { compareSourceBooks, sourceBookName } from "./septuagintBooks";

export const count = (value: number): string => value.toLocaleString("en-US");
export const occurrencesText = (value: number): string => `${count(value)} occurrences`;

export const sideCount = (entry: LemmaIndexEntry, side: OccurrenceSide): number =>
  side === "nt" ? entry.nt.reduce((sum, lemma) => sum + lemma.count, 0) : (entry.lxx?.count ?? 0);

export interface BookOption {
  readonly id: string;
  readonly label: string;
}

const bookOrder = (side: OccurrenceSide) => (a: string, b: string): number =>
  side === "nt" ? (bookByCode(a)?.order ?? 99) - (bookByCode(b)?.order ?? 99) : compareSourceBooks(a, b);

export const bookLabel = (side: OccurrenceSide, id: string, names: ReadonlyMap<string, string>): string =>
  side === "nt" ? (bookByCode(id)?.name ?? id) : sourceBookName(id, names.get(id));

/** "All source books (n occurrences)" and one option per book present, in book order. */
export function bookOptions(rows: readonly LemmaOccurrence[], side: OccurrenceSide, names: ReadonlyMap<string, string>): BookOption[] {
  const perBook = new Map<string, number>();
  for (const row of rows) perBook.set(row.sourceBook, (perBook.get(row.sourceBook) ?? 0) + 1);
  const books = [...perBook.keys()].sort(bookOrder(side));
  return [
    { id: "", label: `All source books (${occurrencesText(rows.length)})` },
    ...books.map((id) => ({ id, label: `${bookLabel(side, id, names)} (${occurrencesText(perBook.get(id) ?? 0)})` })),
  ];
}

export interface ExplorerFilter {
  readonly book: string;
  readonly sourceOnly: boolean;
}

export function filterRows(rows: readonly LemmaOccurrence[], filter: ExplorerFilter): LemmaOccurrence[] {
  return rows.filter((row) => (filter.book === "" || row.sourceBook === filter.book) && (!filter.sourceOnly || row.anchor === undefined));
}

export function explorerStatus(rows: readonly LemmaOccurrence[]): string {
  if (rows.length === 0) return "No indexed occurrences match these source filters.";
  return `${occurrencesText(rows.length)} in ${count(new Set(rows.map((row) => row.sourceRef)).size)} source verses`;
}

export function explorerPage<T>(rows: readonly T[], requested: number): { rows: readonly T[]; page: number; pages: number } {
  const { page, pages } = clampPage(requested, rows.length);
  return { rows: rows.slice((page - 1) * PAGE_SIZE, page * PAGE_SIZE), page, pages };
}

export interface RowLinkContext {
  readonly side: OccurrenceSide;
  /** The edition reader links of the Septuagint side open in (BSB by default). */
  readonly edition?: string;
  /** The research view's address of a source verse and token, inside the library. */
  readonly researchAddress?: (sourceRef: string, tokenId: string) => string;
}

export function rowLink(row: LemmaOccurrence, context: RowLinkContext): string {
  if (context.side === "lxx" && context.researchAddress) return context.researchAddress(row.sourceRef, row.tokenId);
  const token = encodeURIComponent(row.tokenId);
  if (row.anchor !== undefined) {
    const edition = context.side === "nt" ? "N1904" : (context.edition ?? "BSB");
    return `${readerAddress([{ start: row.anchor, end: row.anchor }], edition)}&panel=greek&token=${token}`;
  }
  return `/greek?verse=${encodeURIComponent(row.sourceRef)}&token=${token}`;
}

export const rowTitle = (row: LemmaOccurrence): string => `${row.sourceLabel ?? displayReference(row.anchor ?? row.sourceRef)} · ${row.surface}`;

export function rowSource(row: LemmaOccurrence, side: OccurrenceSide, names: ReadonlyMap<string, string>): string {
  const source = side === "nt" ? "Nestle 1904" : sourceBookName(row.sourceBook, names.get(row.sourceBook));
  const correspondence =
    row.anchor !== undefined ? `English correspondence: ${displayReference(row.anchor)}` : "Source-only verse · no English correspondence";
  return `Source text: ${source} · ${correspondence}`;
}
