// The built-in lectionary calendar table: observances of the One-Year and Three-Year series with
// their four readings, each reading one to three printed alternatives.
import type { ReferenceRange } from "../../scripture/references";

export const CALENDAR_SCHEMA_VERSION = 1;
export const CALENDAR_RELEASE_ID = "lcms-calendars-2026-10-14-v3";

export const SERIES = ["three-year", "one-year"] as const;
export type LectionarySeries = (typeof SERIES)[number];

export const READING_ROLES = ["First Reading", "Psalm", "Epistle", "Gospel"] as const;
export type ReadingRole = (typeof READING_ROLES)[number];

export const SEASONS = [
  "ADVENT",
  "CHRISTMAS",
  "EPIPHANY",
  "PRE-LENT",
  "ASH WEDNESDAY",
  "LENT",
  "HOLY WEEK",
  "EASTER",
  "PENTECOST",
  "TRINITY",
  "REFORMATION",
  "ALL SAINTS’ DAY",
  "THANKSGIVING",
] as const;
export type Season = (typeof SEASONS)[number];

export type Cycle = "A" | "B" | "C";

/** Church years in table order of their documents, with the Three-Year cycle of each. */
export const CHURCH_YEAR_CYCLES = [
  { churchYear: "2025-26", cycle: "A" },
  { churchYear: "2026-27", cycle: "B" },
  { churchYear: "2024-25", cycle: "C" },
] as const satisfies readonly { churchYear: string; cycle: Cycle }[];
export type ChurchYear = (typeof CHURCH_YEAR_CYCLES)[number]["churchYear"];

/** Most alternatives a reading may print. */
export const MAX_CHOICES = 3;

export interface LectionaryChoice {
  /** The alternative as printed. */
  readonly label: string;
  /** Required verses. */
  readonly ranges: readonly ReferenceRange[];
  /** Required verses with the parenthesised optional verses added. */
  readonly extendedRanges: readonly ReferenceRange[];
  /** The calendar names part of a verse; the whole verse is used. */
  readonly partialVerses: boolean;
  /** Why there is no numeric reference; present only when both range lists are empty. */
  readonly unresolved?: string;
}

export interface LectionaryReading {
  readonly role: ReadingRole;
  /** The reference as printed. */
  readonly text: string;
  readonly choices: readonly LectionaryChoice[];
}

export interface Observance {
  /** Source document name, ":" and row number. */
  readonly id: string;
  /** ISO date YYYY-MM-DD. */
  readonly date: string;
  readonly series: LectionarySeries;
  readonly cycle: Cycle | null;
  readonly churchYear: ChurchYear;
  readonly season: Season;
  readonly title: string;
  readonly dateLabel: string;
  readonly alternative: boolean;
  readonly sourceUrl: string;
  readonly sourceFile: string;
  readonly sourceRow: number;
  readonly readings: readonly LectionaryReading[];
}

export interface CalendarTable {
  readonly schemaVersion: typeof CALENDAR_SCHEMA_VERSION;
  readonly releaseId: typeof CALENDAR_RELEASE_ID;
  readonly coverage: { readonly start: string; readonly end: string };
  readonly observances: readonly Observance[];
}

/** What the build records of the file, so the decoded table can be checked against it. */
export interface CalendarCounts {
  readonly observances: number;
  readonly alternatives: number;
}

export function calendarCounts(table: CalendarTable): CalendarCounts {
  return {
    observances: table.observances.length,
    alternatives: table.observances.filter((observance) => observance.alternative).length,
  };
}
