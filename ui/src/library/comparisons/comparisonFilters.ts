// The comparisons collection's filters: by the book a unit's first range starts in and by its
// presentation; the Book selector's options; the count line.
import { BOOKS, bookByCode } from "../../scripture/canon";
import { parseReference } from "../../scripture/references";
import type { ComparisonUnit } from "../libraryIndex";

export const COMPARISON_TEXTS = {
  heading: "Calvenor commentary",
  intro: "Reviewed questions about what the seven named editions print. Publisher notes and edition readings remain identified separately.",
  book: "Book",
  allBooks: "All covered NT books",
  presentation: "Presentation",
  empty: "No textual comparisons match these filters. This commentary collection covers selected New Testament passages. ",
  clear: "Clear comparison filters",
  editions: "Seven named editions · Calvenor explanation",
  open: "Open with the passage →",
} as const;

export const PRESENTATION_OPTIONS = [
  { value: "", label: "All comparisons" },
  { value: "comparison", label: "Edition comparison" },
  { value: "publisher-note", label: "Publisher-note comparison" },
] as const;

export const startBook = (unit: ComparisonUnit): string => parseReference(unit.ranges[0].start).book.code;

export function filterComparisons(entries: readonly ComparisonUnit[], book: string, kind: string): ComparisonUnit[] {
  return entries.filter((unit) => (book === "" || startBook(unit) === book) && (kind === "" || unit.presentation === kind));
}

/** "All covered NT books", the covered books in canon order, and a routed book without units. */
export function bookOptions(covered: ReadonlySet<string>, routed: string): { value: string; label: string }[] {
  const options = [{ value: "", label: COMPARISON_TEXTS.allBooks }, ...BOOKS.filter((book) => covered.has(book.code)).map((book) => ({ value: book.code, label: book.name }))];
  if (routed !== "" && !covered.has(routed)) options.push({ value: routed, label: `${bookByCode(routed)?.name ?? routed} · no commentary in this collection` });
  return options;
}

export const countLine = (count: number): string => `${count} ${count === 1 ? "comparison" : "comparisons"}`;

export function cardFooter(unit: ComparisonUnit): string {
  return unit.publisherNoteCount > 0 ? `${COMPARISON_TEXTS.editions} · ${unit.publisherNoteCount} pinned publisher notes` : COMPARISON_TEXTS.editions;
}
