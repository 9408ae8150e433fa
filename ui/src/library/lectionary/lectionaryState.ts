// The lectionary view's state read from its query string, and the addresses of its moves.
import { EDITIONS } from "../../scripture/catalog";
import { isIsoDate, upcomingSunday } from "./calendarDates";
import type { Cycle, LectionarySeries, Observance } from "./calendarTypes";
import type { SearchFilters, SearchMatch } from "./passageSearch";
import { DEFAULT_READING_CHOICES } from "./lectionarySelection";

export const DEFAULT_LECTIONARY_EDITION = "BSB";
/** Editions a lectionary reading can be read in: the English editions of the catalog. */
export const LECTIONARY_EDITIONS = EDITIONS.filter((edition) => edition.language === "en");

export interface LectionarySearchState {
  /** `lectionaryQuery` as given; null when absent (no search asked for). */
  readonly query: string | null;
  readonly filters: SearchFilters;
  /** `searchPage` when a whole number from 1, else 1 (capped later by the page count). */
  readonly page: number;
}

export interface LectionaryState {
  readonly series: LectionarySeries;
  readonly date: string;
  readonly observanceId: string | null;
  /** Choice index per reading; a non-numeric item reads as 0. */
  readonly choices: readonly number[];
  readonly extended: boolean;
  readonly edition: string;
  readonly search: LectionarySearchState;
}

/** The series of the address, else the stored preference when `series` is absent. */
export function seriesOf(params: URLSearchParams, stored: string | null): LectionarySeries {
  const given = params.get("series");
  if (given === "one-year" || (given === null && stored === "one-year")) return "one-year";
  return "three-year";
}

function readChoices(text: string): number[] {
  return text.split(",").map((item) => (/^\d+$/.test(item) ? Number(item) : 0));
}

function readPage(text: string | null): number {
  if (text === null || !/^\d+$/.test(text)) return 1;
  const page = Number(text);
  return Number.isSafeInteger(page) && page >= 1 ? page : 1;
}

function readSearch(params: URLSearchParams, churchYears: readonly string[]): LectionarySearchState {
  const seriesParam = params.get("searchSeries");
  const series = seriesParam === "one-year" || seriesParam === "three-year" ? seriesParam : undefined;
  const cycleParam = params.get("searchCycle");
  const cycle = series !== "one-year" && (cycleParam === "A" || cycleParam === "B" || cycleParam === "C") ? (cycleParam as Cycle) : undefined;
  const yearParam = params.get("searchYear");
  const churchYear = yearParam !== null && churchYears.includes(yearParam) ? yearParam : undefined;
  return { query: params.get("lectionaryQuery"), filters: { series, cycle, churchYear }, page: readPage(params.get("searchPage")) };
}

/** The view state of a query string; a date that is not a calendar date reads as today's upcoming Sunday. */
export function readLectionaryState(
  query: string,
  storedSeries: string | null,
  today: string,
  churchYears: readonly string[],
): LectionaryState {
  const params = new URLSearchParams(query);
  const date = params.get("date");
  const edition = params.get("lectionaryEdition");
  return {
    series: seriesOf(params, storedSeries),
    date: date !== null && isIsoDate(date) ? date : upcomingSunday(today),
    observanceId: params.get("observance"),
    choices: readChoices(params.get("readingChoices") ?? DEFAULT_READING_CHOICES),
    extended: params.get("extended") === "1",
    edition: LECTIONARY_EDITIONS.some((entry) => entry.editionId === edition) ? (edition as string) : DEFAULT_LECTIONARY_EDITION,
    search: readSearch(params, churchYears),
  };
}

function libraryAddress(params: URLSearchParams): string {
  return `/library?${params.toString()}`;
}

export interface BrowseChange {
  readonly series?: LectionarySeries;
  readonly date?: string;
  readonly observance?: string;
  readonly choices?: readonly number[];
  readonly extended?: boolean;
  readonly edition?: string;
}

/** The address after a change of the browse state; choices go back to the first alternatives when the date, observance or series change. */
export function browseAddress(query: string, state: LectionaryState, shown: Observance | undefined, change: BrowseChange): string {
  const params = new URLSearchParams(query);
  const series = change.series ?? state.series;
  const date = change.date ?? state.date;
  const seriesChanged = series !== state.series;
  const dateChanged = date !== state.date;
  const idChanged = change.observance !== undefined && change.observance !== shown?.id;
  params.set("view", "lectionary");
  params.set("series", series);
  params.set("date", date);
  params.set("lectionaryEdition", change.edition ?? state.edition);
  params.delete("observance");
  const observance = change.observance ?? (!dateChanged && !seriesChanged ? shown?.id : undefined);
  if (observance !== undefined) params.set("observance", observance);
  const choices =
    change.choices ?? (dateChanged || idChanged || seriesChanged ? readChoices(DEFAULT_READING_CHOICES) : state.choices);
  params.set("readingChoices", choices.join(","));
  params.set("extended", (change.extended ?? state.extended) ? "1" : "0");
  return libraryAddress(params);
}

/** The address that opens a search match: its observance, series and date, the matched alternative and the optional-verses flag. */
export function matchAddress(query: string, state: LectionaryState, observance: Observance, match: SearchMatch): string {
  const params = new URLSearchParams(query);
  params.set("view", "lectionary");
  params.set("series", observance.series);
  params.set("date", observance.date);
  params.set("observance", observance.id);
  params.set("lectionaryEdition", state.edition);
  params.set(
    "readingChoices",
    observance.readings.map((_, index) => (index === match.readingIndex ? match.choiceIndex : 0)).join(","),
  );
  params.set("extended", match.optionalOnly ? "1" : "0");
  return libraryAddress(params);
}

export const SEARCH_PARAMETERS = ["lectionaryQuery", "searchSeries", "searchCycle", "searchYear"] as const;
export type SearchParameter = (typeof SEARCH_PARAMETERS)[number];

// Every change of the search starts again from its first page.
function changedSearch(query: string): URLSearchParams {
  const params = new URLSearchParams(query);
  params.set("view", "lectionary");
  params.delete("searchPage");
  return params;
}

/** The address after a change of the search filters: the given parameters set, or removed when empty. */
export function searchAddress(query: string, changes: Partial<Record<SearchParameter, string>>): string {
  const params = changedSearch(query);
  for (const [name, value] of Object.entries(changes)) {
    if (value === undefined || value === "") params.delete(name);
    else params.set(name, value);
  }
  return libraryAddress(params);
}

/** The address after the search form is sent: the trimmed text as `lectionaryQuery`, even when empty. */
export function submittedSearchAddress(query: string, text: string): string {
  const params = changedSearch(query);
  params.set("lectionaryQuery", text.trim());
  return libraryAddress(params);
}

/** The address with the search and its page cleared. */
export function clearedSearchAddress(query: string): string {
  return searchAddress(query, Object.fromEntries(SEARCH_PARAMETERS.map((name) => [name, ""])));
}

/** The address of another page of results. */
export function searchPageAddress(query: string, page: number): string {
  const params = new URLSearchParams(query);
  params.set("view", "lectionary");
  params.set("searchPage", String(page));
  return libraryAddress(params);
}
