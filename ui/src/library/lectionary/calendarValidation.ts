// Checks a calendar file against the table's fields and rules before it is compiled into the
// interface. The first fault found is reported with the observance it was found in.
import { parseReference, referenceOrdinal, type ReferenceRange } from "../../scripture/references";
import { addDays, englishDate, isIsoDate, isSunday } from "./calendarDates";
import {
  CALENDAR_RELEASE_ID,
  CALENDAR_SCHEMA_VERSION,
  CHURCH_YEAR_CYCLES,
  MAX_CHOICES,
  READING_ROLES,
  SEASONS,
  SERIES,
  type CalendarTable,
} from "./calendarTypes";
import { BUNDLED_CALENDARS_TEXT, NO_READINGS_TEXT, SEARCH_COVERAGE_TEXT } from "./lectionaryTexts";

/** A fault of the file: the observance it was found in (none for the table itself) and why. */
export class CalendarFileError extends Error {
  override name = "CalendarFileError";
  readonly observanceId: string | undefined;
  readonly reason: string;

  constructor(reason: string, observanceId?: string) {
    super(observanceId === undefined ? reason : `${observanceId}: ${reason}`);
    this.observanceId = observanceId;
    this.reason = reason;
  }
}

const TABLE_KEYS = ["schemaVersion", "releaseId", "coverage", "observances"];
const OBSERVANCE_KEYS = [
  "id",
  "date",
  "series",
  "cycle",
  "churchYear",
  "season",
  "title",
  "dateLabel",
  "alternative",
  "sourceUrl",
  "sourceFile",
  "sourceRow",
  "readings",
];
const READING_KEYS = ["role", "text", "choices"];
const CHOICE_KEYS = ["label", "ranges", "extendedRanges", "partialVerses"];
// Document names stay plain so an id can stand in an address as it is.
const ID = /^([a-z0-9-]+):([1-9]\d*)$/;

type Json = Record<string, unknown>;

function isRecord(value: unknown): value is Json {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function isText(value: unknown): value is string {
  return typeof value === "string" && value.trim() !== "";
}

function checkKeys(value: Json, keys: readonly string[], what: string, optional: readonly string[] = []): void {
  const extra = Object.keys(value).filter((key) => !keys.includes(key) && !optional.includes(key));
  const missing = keys.filter((key) => !(key in value));
  if (missing.length > 0) throw new Error(`${what} lacks ${missing.join(", ")}`);
  if (extra.length > 0) throw new Error(`${what} has unknown fields ${extra.join(", ")}`);
}

/** Advent 1 of a year: the Sunday from November 27 to December 3. */
function adventSunday(year: number): string {
  let date = `${year}-11-27`;
  while (!isSunday(date)) date = addDays(date, 1);
  return date;
}

function cycleOf(churchYear: string): string | undefined {
  return CHURCH_YEAR_CYCLES.find((entry) => entry.churchYear === churchYear)?.cycle;
}

function churchYearIndex(churchYear: string): number {
  return CHURCH_YEAR_CYCLES.findIndex((entry) => entry.churchYear === churchYear);
}

// Ordinal spans of a range list that must be canonical, each ordered, the list ascending and
// without overlap.
function rangeSpans(value: unknown, what: string): { first: number; last: number }[] {
  if (!Array.isArray(value)) throw new Error(`${what} is not a list`);
  const spans: { first: number; last: number }[] = [];
  for (const range of value) {
    if (!isRecord(range) || typeof range.start !== "string" || typeof range.end !== "string") {
      throw new Error(`${what} holds a range without start and end`);
    }
    checkKeys(range, ["start", "end"], `a range of ${what}`);
    for (const reference of [range.start, range.end]) {
      try {
        parseReference(reference);
      } catch {
        throw new Error(`${what} names ${reference}, which is not a verse of the grid`);
      }
    }
    const { start, end } = range as unknown as ReferenceRange;
    const span = { first: referenceOrdinal(start), last: referenceOrdinal(end) };
    if (span.last < span.first) throw new Error(`${what} has ${start}-${end}, which ends before it begins`);
    const previous = spans[spans.length - 1];
    if (previous !== undefined && span.first <= previous.last) {
      throw new Error(`${what} has overlapping or unordered ranges at ${start}`);
    }
    spans.push(span);
  }
  return spans;
}

function checkChoice(choice: unknown, what: string): void {
  if (!isRecord(choice)) throw new Error(`${what} is not a record`);
  checkKeys(choice, CHOICE_KEYS, what, ["unresolved"]);
  if (!isText(choice.label)) throw new Error(`${what} has no label`);
  if (typeof choice.partialVerses !== "boolean") throw new Error(`${what} has a partialVerses that is not true or false`);
  const required = rangeSpans(choice.ranges, `ranges of ${what}`);
  const extended = rangeSpans(choice.extendedRanges, `extendedRanges of ${what}`);
  const covered = required.every((span) =>
    extended.some((outer) => outer.first <= span.first && span.last <= outer.last),
  );
  if (!covered) throw new Error(`extendedRanges of ${what} do not cover its ranges`);
  const empty = required.length === 0 && extended.length === 0;
  if ("unresolved" in choice) {
    if (!isText(choice.unresolved)) throw new Error(`${what} has an empty unresolved reason`);
    if (!empty) throw new Error(`${what} is unresolved but has ranges`);
  } else if (empty) {
    throw new Error(`${what} has no ranges and no unresolved reason`);
  }
}

function checkReadings(readings: unknown): void {
  if (!Array.isArray(readings) || readings.length !== READING_ROLES.length) {
    throw new Error(`readings must be exactly ${READING_ROLES.length}: ${READING_ROLES.join(", ")}`);
  }
  readings.forEach((reading: unknown, index) => {
    const role = READING_ROLES[index];
    if (!isRecord(reading)) throw new Error(`reading ${index + 1} is not a record`);
    checkKeys(reading, READING_KEYS, `reading ${index + 1}`);
    if (reading.role !== role) throw new Error(`reading ${index + 1} is ${String(reading.role)} where ${role} belongs`);
    if (!isText(reading.text)) throw new Error(`${role} has no printed text`);
    const choices = reading.choices;
    if (!Array.isArray(choices) || choices.length < 1 || choices.length > MAX_CHOICES) {
      throw new Error(`${role} must have 1 to ${MAX_CHOICES} choices`);
    }
    choices.forEach((choice: unknown, choiceIndex) => checkChoice(choice, `${role} choice ${choiceIndex + 1}`));
  });
}

function checkObservance(value: Json, coverage: { start: string; end: string }): void {
  checkKeys(value, OBSERVANCE_KEYS, "the observance");
  const { date, series, churchYear } = value;
  if (typeof date !== "string" || !isIsoDate(date)) throw new Error(`date ${String(date)} is not an ISO date`);
  if (date < coverage.start || date > coverage.end) throw new Error(`date ${date} lies outside the coverage`);
  if (!SERIES.includes(series as never)) throw new Error(`series ${String(series)} is unknown`);
  const cycle = typeof churchYear === "string" ? cycleOf(churchYear) : undefined;
  if (cycle === undefined) throw new Error(`church year ${String(churchYear)} is unknown`);
  const expectedCycle = series === "three-year" ? cycle : null;
  if (value.cycle !== expectedCycle) {
    throw new Error(`cycle ${String(value.cycle)} does not belong to the ${String(series)} series in ${String(churchYear)}`);
  }
  const year = Number(String(churchYear).slice(0, 4));
  if (date < adventSunday(year) || date >= adventSunday(year + 1)) {
    throw new Error(`date ${date} lies outside church year ${String(churchYear)}`);
  }
  if (!SEASONS.includes(value.season as never)) throw new Error(`season ${String(value.season)} is unknown`);
  if (!isText(value.title)) throw new Error("title is empty");
  if (typeof value.dateLabel !== "string") throw new Error("dateLabel is not text");
  if (typeof value.alternative !== "boolean") throw new Error("alternative is not true or false");
  if (typeof value.sourceUrl !== "string" || !value.sourceUrl.startsWith("https://")) {
    throw new Error("sourceUrl is not an https address");
  }
  if (!isText(value.sourceFile)) throw new Error("sourceFile is empty");
  if (!Number.isInteger(value.sourceRow) || (value.sourceRow as number) < 1) throw new Error("sourceRow is not a row number");
  checkReadings(value.readings);
}

interface DocumentState {
  name: string;
  order: number;
  rows: number;
  lastDate: string;
  regularDates: Set<string>;
}

function documentOrder(series: string, churchYear: string): number {
  return churchYearIndex(churchYear) * SERIES.length + SERIES.indexOf(series as never);
}

function checkTable(value: unknown): asserts value is Json & { coverage: { start: string; end: string }; observances: Json[] } {
  if (!isRecord(value)) throw new CalendarFileError("the file is not a JSON object");
  try {
    checkKeys(value, TABLE_KEYS, "the table");
  } catch (error) {
    throw new CalendarFileError((error as Error).message);
  }
  if (value.schemaVersion !== CALENDAR_SCHEMA_VERSION) {
    throw new CalendarFileError(`schemaVersion ${String(value.schemaVersion)} is not ${CALENDAR_SCHEMA_VERSION}`);
  }
  if (value.releaseId !== CALENDAR_RELEASE_ID) {
    throw new CalendarFileError(`releaseId ${String(value.releaseId)} is not ${CALENDAR_RELEASE_ID}`);
  }
  const coverage = value.coverage;
  if (!isRecord(coverage) || typeof coverage.start !== "string" || typeof coverage.end !== "string") {
    throw new CalendarFileError("coverage lacks start or end");
  }
  if (!isIsoDate(coverage.start) || !isIsoDate(coverage.end) || coverage.start > coverage.end) {
    throw new CalendarFileError("coverage is not an ordered pair of ISO dates");
  }
  if (!Array.isArray(value.observances) || value.observances.length === 0) {
    throw new CalendarFileError("observances is not a list of observances");
  }
}

/** The table when the file passes every check; else a CalendarFileError naming the observance and the reason. */
export function validateCalendarTable(value: unknown): CalendarTable {
  checkTable(value);
  const coverage = value.coverage;
  const ids = new Set<string>();
  const documents: DocumentState[] = [];
  const seenPairs = new Set<number>();

  value.observances.forEach((observance: unknown, index) => {
    const id = isRecord(observance) && typeof observance.id === "string" ? observance.id : `observance ${index + 1}`;
    try {
      if (!isRecord(observance)) throw new Error("the observance is not a record");
      const match = ID.exec(String(observance.id));
      if (match === null) throw new Error("id is not a document name, a colon and a row number");
      if (ids.has(id)) throw new Error("id is used twice");
      ids.add(id);
      checkObservance(observance, coverage);

      const name = match[1] ?? "";
      const series = String(observance.series);
      const churchYear = String(observance.churchYear);
      const date = String(observance.date);
      if (!name.startsWith(`${churchYear}-${series}-series`)) {
        throw new Error(`document ${name} does not name ${churchYear} and the ${series} series`);
      }
      let current = documents[documents.length - 1];
      if (current === undefined || current.name !== name) {
        if (documents.some((document) => document.name === name)) throw new Error(`document ${name} is not grouped together`);
        const order = documentOrder(series, churchYear);
        if (seenPairs.has(order)) throw new Error(`a second document for ${churchYear} and the ${series} series`);
        if (current !== undefined && order < current.order) throw new Error(`document ${name} is out of document order`);
        seenPairs.add(order);
        current = { name, order, rows: 0, lastDate: "", regularDates: new Set() };
        documents.push(current);
      } else if (current.order !== documentOrder(series, churchYear)) {
        throw new Error(`series or church year differs from the rest of document ${name}`);
      }
      current.rows += 1;
      if (Number(match[2]) !== current.rows) throw new Error(`row ${match[2]} follows row ${current.rows - 1}`);
      if (date < current.lastDate) throw new Error(`date ${date} comes before ${current.lastDate}, out of date order`);
      current.lastDate = date;
      if (observance.alternative === true) {
        if (!current.regularDates.has(date)) throw new Error(`alternative on ${date} follows no regular observance of that date`);
      } else {
        if (current.regularDates.has(date)) throw new Error(`a second regular observance on ${date}`);
        current.regularDates.add(date);
      }
    } catch (error) {
      if (error instanceof CalendarFileError) throw error;
      throw new CalendarFileError((error as Error).message, id);
    }
  });

  const table = value as unknown as CalendarTable;
  checkSundays(table);
  return table;
}

// Every Sunday of the coverage has a regular observance in each series.
function checkSundays(table: CalendarTable): void {
  const regular = new Set(
    table.observances.filter((observance) => !observance.alternative).map((observance) => `${observance.series} ${observance.date}`),
  );
  let sunday = table.coverage.start;
  while (!isSunday(sunday)) sunday = addDays(sunday, 1);
  for (; sunday <= table.coverage.end; sunday = addDays(sunday, 7)) {
    for (const series of SERIES) {
      if (!regular.has(`${series} ${sunday}`)) throw new CalendarFileError(`the ${series} series has no observance on Sunday ${sunday}`);
    }
  }
}

/** "2024–25 (C), 2025–26 (A), and 2026–27 (B)": the church years of the table with their cycles. */
export function cycleSummary(table: CalendarTable): string {
  const cycles = new Map<string, string>();
  for (const observance of table.observances) {
    if (observance.cycle !== null) cycles.set(observance.churchYear, observance.cycle);
  }
  const parts = [...cycles.entries()]
    .sort(([a], [b]) => a.localeCompare(b))
    .map(([churchYear, cycle]) => `${churchYear.replace("-", "–")} (${cycle})`);
  if (parts.length < 2) return parts.join("");
  return `${parts.slice(0, -1).join(", ")}, and ${parts[parts.length - 1]}`;
}

/** The view's fixed sentences quote the coverage and the cycles; throws when they do not say what the table holds. */
export function checkQuotedTexts(table: CalendarTable): void {
  const start = englishDate(table.coverage.start);
  const end = englishDate(table.coverage.end);
  const quotes: [string, string][] = [
    [NO_READINGS_TEXT, `cover ${start} through ${end}.`],
    [SEARCH_COVERAGE_TEXT, `covers ${start}–${end},`],
    [BUNDLED_CALENDARS_TEXT, `calendars: ${cycleSummary(table)}.`],
  ];
  for (const [text, expected] of quotes) {
    if (!text.includes(expected)) throw new CalendarFileError(`the text "${text}" does not say "${expected}"`);
  }
}
