// An observance with one chosen alternative per reading and the optional-verses flag: resolving
// it to ranges, its packet address, reading it from a query string, comparing it with a passage.
import {
  expandRange,
  referenceAtOrdinal,
  referenceOrdinal,
  type ReferenceRange,
} from "../../scripture/references";
import type { CalendarTable, LectionaryChoice, Observance, ReadingRole } from "./calendarTypes";
import { LECTIONARY_MESSAGES, LectionaryError, chooseLinkedReading } from "./lectionaryError";

export interface LectionarySelection {
  /** Observance id. */
  readonly id: string;
  /** Per reading the index of the chosen alternative; NaN for an item that is not a number. */
  readonly choices: readonly number[];
  /** Include the optional verses. */
  readonly extended: boolean;
}

export interface ResolvedReading {
  readonly role: ReadingRole;
  readonly choiceIndex: number;
  readonly choice: LectionaryChoice;
  readonly ranges: readonly ReferenceRange[];
}

export interface ResolvedSelection {
  readonly observance: Observance;
  readonly readings: readonly ResolvedReading[];
  /** The readings' ranges sorted, merged and joined. */
  readonly ranges: readonly ReferenceRange[];
}

export const SUNDAY_PACKET_LIMIT = { ranges: 12, verses: 400 } as const;

interface Span {
  first: number;
  last: number;
}

/** Sorted by start then end, overlaps merged, then consecutive verses of one book joined (also across chapters). */
export function mergeReadingRanges(ranges: readonly ReferenceRange[]): ReferenceRange[] {
  const spans: Span[] = ranges
    .map((range) => ({ first: referenceOrdinal(range.start), last: referenceOrdinal(range.end) }))
    .sort((a, b) => a.first - b.first || a.last - b.last);
  const merged: Span[] = [];
  for (const span of spans) {
    const previous = merged[merged.length - 1];
    if (previous !== undefined && span.first <= previous.last) previous.last = Math.max(previous.last, span.last);
    else merged.push({ ...span });
  }
  const joined: Span[] = [];
  for (const span of merged) {
    const previous = joined[joined.length - 1];
    if (previous !== undefined && span.first === previous.last + 1 && sameBook(previous.last, span.first)) {
      previous.last = span.last;
    } else {
      joined.push({ ...span });
    }
  }
  return joined.map((span) => ({ start: referenceAtOrdinal(span.first), end: referenceAtOrdinal(span.last) }));
}

function sameBook(a: number, b: number): boolean {
  return referenceAtOrdinal(a).slice(0, 3) === referenceAtOrdinal(b).slice(0, 3);
}

function verseCount(ranges: readonly ReferenceRange[]): number {
  return ranges.reduce((sum, range) => sum + referenceOrdinal(range.end) - referenceOrdinal(range.start) + 1, 0);
}

/** Throws the Sunday packet limit message for more than 12 ranges or more than 400 verses. */
export function checkSundayPacketLimit(ranges: readonly ReferenceRange[]): void {
  if (ranges.length > SUNDAY_PACKET_LIMIT.ranges || verseCount(ranges) > SUNDAY_PACKET_LIMIT.verses) {
    throw new LectionaryError(LECTIONARY_MESSAGES.packetLimit);
  }
}

/** The observance, each reading's chosen alternative and ranges, and the merged list; throws the selection's message. */
export function resolveSelection(table: CalendarTable, selection: LectionarySelection): ResolvedSelection {
  const observance = table.observances.find((entry) => entry.id === selection.id);
  const unavailable = () => new LectionaryError(LECTIONARY_MESSAGES.selectionUnavailable);
  if (observance === undefined) throw unavailable();
  if (typeof selection.extended !== "boolean") throw unavailable();
  if (!Array.isArray(selection.choices) || selection.choices.length !== observance.readings.length) throw unavailable();

  const readings = observance.readings.map((reading, index): ResolvedReading => {
    const choiceIndex = selection.choices[index];
    const choice = Number.isInteger(choiceIndex) ? reading.choices[choiceIndex as number] : undefined;
    const ranges = selection.extended ? choice?.extendedRanges : choice?.ranges;
    if (choice === undefined || choice.unresolved !== undefined || ranges === undefined || ranges.length === 0) {
      throw new LectionaryError(chooseLinkedReading(reading.role));
    }
    return { role: reading.role, choiceIndex: choiceIndex as number, choice, ranges };
  });
  const ranges = mergeReadingRanges(readings.flatMap((reading) => reading.ranges));
  checkSundayPacketLimit(ranges);
  return { observance, readings, ranges };
}

/** The packets view address of a selection; resolves it first, so its failures apply. */
export function packetAddress(table: CalendarTable, selection: LectionarySelection, edition = "BSB"): string {
  resolveSelection(table, selection);
  return (
    `/library?view=packets&lectionary=${selection.id}` +
    `&readingChoices=${selection.choices.join(",")}` +
    `&extended=${selection.extended ? "1" : "0"}` +
    `&packetEdition=${edition}`
  );
}

export const DEFAULT_READING_CHOICES = "0,0,0,0";

/** The selection a query string names with `lectionary`, resolved; null without `lectionary`; throws its failures. */
export function selectionFromQuery(
  table: CalendarTable,
  query: string,
): { selection: LectionarySelection; resolved: ResolvedSelection } | null {
  const params = new URLSearchParams(query);
  const id = params.get("lectionary");
  if (id === null) return null;
  const choices = (params.get("readingChoices") ?? DEFAULT_READING_CHOICES)
    .split(",")
    .map((item) => (/^\d+$/.test(item) ? Number(item) : Number.NaN));
  const selection: LectionarySelection = { id, choices, extended: params.get("extended") === "1" };
  return { selection, resolved: resolveSelection(table, selection) };
}

/** True when the ranges' verses, in order without repeats, are exactly the selection's merged verses. */
export function sameVerses(table: CalendarTable, ranges: readonly ReferenceRange[], selection: LectionarySelection): boolean {
  const seen = new Set<string>();
  const verses: string[] = [];
  for (const range of ranges) {
    for (const verse of expandRange(range)) {
      if (!seen.has(verse)) {
        seen.add(verse);
        verses.push(verse);
      }
    }
  }
  const expected = resolveSelection(table, selection).ranges.flatMap((range) => expandRange(range));
  return verses.length === expected.length && verses.every((verse, index) => verse === expected[index]);
}

