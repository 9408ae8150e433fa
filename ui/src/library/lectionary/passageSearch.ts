// Finding every appointment whose readings touch a passage: whole books or typed ranges, matched
// against each alternative with its optional verses, ordered by date and series, in pages of 10.
import { bookByAlias } from "../../scripture/canon";
import { formatReference, parsePassage, referenceOrdinal, type ReferenceRange } from "../../scripture/references";
import type { CalendarTable, Cycle, LectionaryChoice, LectionarySeries, Observance, ReadingRole } from "./calendarTypes";
import { LECTIONARY_MESSAGES, LectionaryError } from "./lectionaryError";

export const SEARCH_PAGE_SIZE = 10;

export interface SearchFilters {
  readonly series?: LectionarySeries | undefined;
  /** Ignored for the One-Year series. */
  readonly cycle?: Cycle | undefined;
  readonly churchYear?: string | undefined;
}

export interface SearchMatch {
  readonly readingIndex: number;
  readonly choiceIndex: number;
  readonly role: ReadingRole;
  readonly choice: LectionaryChoice;
  /** The query touches only the optional verses of the choice. */
  readonly optionalOnly: boolean;
}

export interface SearchResult {
  readonly observance: Observance;
  readonly matches: readonly SearchMatch[];
}

interface Span {
  readonly first: number;
  readonly last: number;
}

/** The ranges a search text names: a whole book by name or alias, else a passage; throws the user's message. */
export function searchRanges(text: string): ReferenceRange[] {
  const query = text.trim();
  if (query === "") throw new LectionaryError(LECTIONARY_MESSAGES.emptyQuery);
  const book = bookByAlias(query);
  if (book !== undefined) {
    const lastChapter = book.verses.length;
    return [{ start: formatReference(book.code, 1, 1), end: formatReference(book.code, lastChapter, book.verses[lastChapter - 1] ?? 1) }];
  }
  return parsePassage(query);
}

function spansOf(ranges: readonly ReferenceRange[]): Span[] {
  return ranges.map((range) => ({ first: referenceOrdinal(range.start), last: referenceOrdinal(range.end) }));
}

function overlaps(a: readonly Span[], b: readonly Span[]): boolean {
  return a.some((x) => b.some((y) => x.first <= y.last && y.first <= x.last));
}

interface ChoiceSpans {
  readonly required: readonly Span[];
  readonly extended: readonly Span[];
}

const choiceSpans = new WeakMap<LectionaryChoice, ChoiceSpans>();

// Ordinal spans of a choice, worked out once per table.
function spansOfChoice(choice: LectionaryChoice): ChoiceSpans {
  let spans = choiceSpans.get(choice);
  if (spans === undefined) {
    spans = { required: spansOf(choice.ranges), extended: spansOf(choice.extendedRanges) };
    choiceSpans.set(choice, spans);
  }
  return spans;
}

function passesFilters(observance: Observance, filters: SearchFilters): boolean {
  if (filters.series !== undefined && observance.series !== filters.series) return false;
  if (filters.cycle !== undefined && filters.series !== "one-year" && observance.cycle !== filters.cycle) return false;
  return filters.churchYear === undefined || observance.churchYear === filters.churchYear;
}

/** Observances with at least one matching alternative, by date and then series; throws for a bad query. */
export function passageSearch(table: CalendarTable, text: string, filters: SearchFilters = {}): SearchResult[] {
  const query = spansOf(searchRanges(text));
  const results: SearchResult[] = [];
  for (const observance of table.observances) {
    if (!passesFilters(observance, filters)) continue;
    const matches: SearchMatch[] = [];
    observance.readings.forEach((reading, readingIndex) => {
      reading.choices.forEach((choice, choiceIndex) => {
        if (choice.unresolved !== undefined) return;
        const spans = spansOfChoice(choice);
        if (!overlaps(query, spans.extended)) return;
        const optionalOnly = !overlaps(query, spans.required);
        matches.push({ readingIndex, choiceIndex, role: reading.role, choice, optionalOnly });
      });
    });
    if (matches.length > 0) results.push({ observance, matches });
  }
  // A stable sort keeps table order among observances of one date and series.
  return results.sort(
    (a, b) => compareText(a.observance.date, b.observance.date) || compareText(a.observance.series, b.observance.series),
  );
}

function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

export interface SearchPage {
  readonly page: number;
  readonly pages: number;
  readonly items: readonly SearchResult[];
}

/** Pages of 10, at least one; the requested page capped at the last. */
export function searchPage(results: readonly SearchResult[], requested: number): SearchPage {
  const pages = Math.max(1, Math.ceil(results.length / SEARCH_PAGE_SIZE));
  const page = Math.min(Math.max(1, requested), pages);
  return { page, pages, items: results.slice((page - 1) * SEARCH_PAGE_SIZE, page * SEARCH_PAGE_SIZE) };
}
