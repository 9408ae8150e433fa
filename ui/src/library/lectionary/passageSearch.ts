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

// Every resolved choice of the table as verse-ordinal spans in flat arrays, its observances in
// result order (date, then series, table order within one), so a search is one pass without sorting.
// Built once per decoded table, with the result records a match hands back.
interface SearchIndex {
  readonly observances: readonly Observance[];
  readonly choiceObservance: Int32Array;
  /** Spans of choice i: extended ones from extendedFrom[i] to requiredFrom[i], required ones to extendedFrom[i + 1]. */
  readonly extendedFrom: Int32Array;
  readonly requiredFrom: Int32Array;
  readonly first: Int32Array;
  readonly last: Int32Array;
  /** First and last verse of each choice's extended spans, which rule out most choices in one test. */
  readonly lowest: Int32Array;
  readonly highest: Int32Array;
  /** 1 where a choice's optional verses add nothing, so a match can never be optional only. */
  readonly plain: Uint8Array;
  /** The result of one match at 2 × choice, and at 2 × choice + 1 when optional only; shared, so read-only. */
  readonly singles: readonly SearchResult[];
}

const searchIndexes = new WeakMap<CalendarTable, SearchIndex>();

function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

function sameRanges(a: readonly ReferenceRange[], b: readonly ReferenceRange[]): boolean {
  return a.length === b.length && a.every((range, position) => range.start === b[position]?.start && range.end === b[position]?.end);
}

function buildSearchIndex(table: CalendarTable): SearchIndex {
  const observances = [...table.observances].sort((a, b) => compareText(a.date, b.date) || compareText(a.series, b.series));
  const choiceObservance: number[] = [];
  const extendedFrom: number[] = [];
  const requiredFrom: number[] = [];
  const first: number[] = [];
  const last: number[] = [];
  const lowest: number[] = [];
  const highest: number[] = [];
  const plain: number[] = [];
  const singles: SearchResult[] = [];
  const addSpans = (ranges: readonly ReferenceRange[]) => {
    for (const range of ranges) {
      first.push(referenceOrdinal(range.start));
      last.push(referenceOrdinal(range.end));
    }
  };
  observances.forEach((observance, observanceIndex) => {
    observance.readings.forEach((reading, readingIndex) => {
      reading.choices.forEach((choice, choiceIndex) => {
        if (choice.unresolved !== undefined) return;
        choiceObservance.push(observanceIndex);
        plain.push(sameRanges(choice.ranges, choice.extendedRanges) ? 1 : 0);
        const from = first.length;
        extendedFrom.push(from);
        addSpans(choice.extendedRanges);
        lowest.push(Math.min(...first.slice(from)));
        highest.push(Math.max(...last.slice(from)));
        requiredFrom.push(first.length);
        addSpans(choice.ranges);
        for (const optionalOnly of [false, true]) {
          singles.push({ observance, matches: [{ readingIndex, choiceIndex, role: reading.role, choice, optionalOnly }] });
        }
      });
    });
  });
  extendedFrom.push(first.length);
  return {
    observances,
    choiceObservance: Int32Array.from(choiceObservance),
    extendedFrom: Int32Array.from(extendedFrom),
    requiredFrom: Int32Array.from(requiredFrom),
    first: Int32Array.from(first),
    last: Int32Array.from(last),
    lowest: Int32Array.from(lowest),
    highest: Int32Array.from(highest),
    plain: Uint8Array.from(plain),
    singles,
  };
}

function searchIndex(table: CalendarTable): SearchIndex {
  let index = searchIndexes.get(table);
  if (index === undefined) {
    index = buildSearchIndex(table);
    searchIndexes.set(table, index);
  }
  return index;
}

// True when one of the spans from `from` to `to` overlaps a query span: each starts at or before the other's end.
function touches(first: Int32Array, last: Int32Array, from: number, to: number, queryFirst: Int32Array, queryLast: Int32Array): boolean {
  for (let span = from; span < to; span += 1) {
    const spanFirst = first[span]!;
    const spanLast = last[span]!;
    for (let q = 0; q < queryFirst.length; q += 1) {
      if (spanFirst <= queryLast[q]! && queryFirst[q]! <= spanLast) return true;
    }
  }
  return false;
}

function passesFilters(observance: Observance, filters: SearchFilters): boolean {
  if (filters.series !== undefined && observance.series !== filters.series) return false;
  if (filters.cycle !== undefined && filters.series !== "one-year" && observance.cycle !== filters.cycle) return false;
  return filters.churchYear === undefined || observance.churchYear === filters.churchYear;
}

/** Observances with at least one matching alternative, by date and then series; throws for a bad query. */
export function passageSearch(table: CalendarTable, text: string, filters: SearchFilters = {}): SearchResult[] {
  const ranges = searchRanges(text);
  const queryFirst = new Int32Array(ranges.length);
  const queryLast = new Int32Array(ranges.length);
  ranges.forEach((range, position) => {
    queryFirst[position] = referenceOrdinal(range.start);
    queryLast[position] = referenceOrdinal(range.end);
  });
  const queryLowest = Math.min(...queryFirst);
  const queryHighest = Math.max(...queryLast);
  const oneQueryRange = ranges.length === 1;
  const filtered = filters.series !== undefined || filters.cycle !== undefined || filters.churchYear !== undefined;
  const { observances, choiceObservance, extendedFrom, requiredFrom, first, last, lowest, highest, plain, singles } = searchIndex(table);
  const results: SearchResult[] = [];
  let previousObservance = -1;
  for (let choice = 0; choice < choiceObservance.length; choice += 1) {
    if (lowest[choice]! > queryHighest || queryLowest > highest[choice]!) continue;
    const from = extendedFrom[choice]!;
    const requiredStart = requiredFrom[choice]!;
    // One query range against a choice of one span: the bounds test above was the overlap test.
    if (!(oneQueryRange && requiredStart - from === 1) && !touches(first, last, from, requiredStart, queryFirst, queryLast)) continue;
    const observanceIndex = choiceObservance[choice]!;
    if (filtered && !passesFilters(observances[observanceIndex]!, filters)) continue;
    const optionalOnly = plain[choice] === 0 && !touches(first, last, requiredStart, extendedFrom[choice + 1]!, queryFirst, queryLast);
    const single = singles[2 * choice + (optionalOnly ? 1 : 0)]!;
    if (observanceIndex === previousObservance) {
      const previous = results[results.length - 1]!;
      results[results.length - 1] = { observance: previous.observance, matches: previous.matches.concat(single.matches) };
    } else {
      results.push(single);
      previousObservance = observanceIndex;
    }
  }
  return results;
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
