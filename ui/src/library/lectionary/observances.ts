// Finding observances in the table: by date, the neighbouring Sundays, a church year's list.
import { isSunday } from "./calendarDates";
import type { CalendarTable, LectionarySeries, Observance } from "./calendarTypes";

/** "One-Year", or "Three-Year · Series " and the cycle. */
export function seriesLabel(observance: Pick<Observance, "series" | "cycle">): string {
  return observance.series === "one-year" ? "One-Year" : `Three-Year · Series ${observance.cycle ?? ""}`;
}

/** True when the date label marks an observed date ("observed" in any case). */
export function isObservedDate(observance: Pick<Observance, "dateLabel">): boolean {
  return observance.dateLabel.toLowerCase().includes("observed");
}

/** Of the series' observances on the date: the one with the id, else the first in table order, else none. */
export function observanceOnDate(
  table: CalendarTable,
  series: LectionarySeries,
  date: string,
  id?: string | null,
): Observance | undefined {
  const onDate = table.observances.filter((observance) => observance.series === series && observance.date === date);
  return onDate.find((observance) => observance.id === id) ?? onDate[0];
}

const sundayLists = new WeakMap<CalendarTable, Map<LectionarySeries, string[]>>();

// Distinct Sunday dates of a series, sorted; computed once per table and series.
function sundaysOf(table: CalendarTable, series: LectionarySeries): string[] {
  let bySeries = sundayLists.get(table);
  if (bySeries === undefined) {
    bySeries = new Map();
    sundayLists.set(table, bySeries);
  }
  let sundays = bySeries.get(series);
  if (sundays === undefined) {
    const dates = new Set(table.observances.filter((observance) => observance.series === series).map((observance) => observance.date));
    sundays = [...dates].filter(isSunday).sort();
    bySeries.set(series, sundays);
  }
  return sundays;
}

/** The first listed Sunday after the date (forward) or the last before it (backward), or none. */
export function adjacentSunday(
  table: CalendarTable,
  series: LectionarySeries,
  date: string,
  direction: "forward" | "backward",
): string | undefined {
  const sundays = sundaysOf(table, series);
  if (direction === "forward") return sundays.find((sunday) => sunday > date);
  return sundays.findLast((sunday) => sunday < date);
}

/** Church years of the table, ascending. */
export function churchYears(table: CalendarTable): string[] {
  return [...new Set(table.observances.map((observance) => observance.churchYear))].sort();
}

/** The series' observances in one church year, in table order. */
export function observancesOfYear(table: CalendarTable, series: LectionarySeries, churchYear: string): Observance[] {
  return table.observances.filter((observance) => observance.series === series && observance.churchYear === churchYear);
}

/** The Three-Year cycle of a church year in the table, if any. */
export function cycleOfYear(table: CalendarTable, churchYear: string): string | undefined {
  return table.observances.find((observance) => observance.churchYear === churchYear && observance.cycle !== null)?.cycle ?? undefined;
}
