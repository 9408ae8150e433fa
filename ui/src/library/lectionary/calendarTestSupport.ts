// Tables for tests: a small fixture (Advent to Christmas 2025, both series) and the real file.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { calendarFile } from "../../../scripts/lectionaryCalendarPlugin";
import type { CalendarTable } from "./calendarTypes";

export const FIXTURE_FILE = resolve(import.meta.dirname, "fixtures/small-calendar.json");

/** A fresh, mutable copy of the fixture file's JSON. */
export function fixtureJson(): any {
  return JSON.parse(readFileSync(FIXTURE_FILE, "utf8"));
}

export function fixtureTable(): CalendarTable {
  return fixtureJson() as CalendarTable;
}

let real: CalendarTable | undefined;

/** The calendar file the build compiles, read as it stands. */
export function realTable(): CalendarTable {
  real ??= JSON.parse(readFileSync(calendarFile(), "utf8")) as CalendarTable;
  return real;
}
