// The reviewed units of "/editorial/variants.json": their shape and the checks every loader of
// the file applies (schema, list, every unit approved, the release's unit count).
import { ContentError } from "../../content/contentError";
import { asList, asRecord } from "../../content/documentChecks";
import { releaseCount, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { isReference, type ReferenceRange } from "../../scripture/references";

export const UNITS_PATH = "/editorial/variants.json";
/** Key of the unit count in the release profile. */
export const UNITS_PROFILE_KEY = "editorial/variants.json";

export const UNIT_MESSAGES = {
  load: "Reviewed-note information could not be loaded.",
  invalid: "Invalid reviewed-note bundle.",
} as const;

export const READING_STATES = ["present", "absent", "bracketed", "relocated", "mixed"] as const;
export type ReadingState = (typeof READING_STATES)[number];

export interface ReadingSpan {
  readonly segmentId: string;
  readonly start: number;
  readonly end: number;
  readonly text: string;
}

export interface UnitReading {
  readonly editionId: string;
  readonly releaseId: string;
  readonly state: ReadingState;
  readonly spans: readonly ReadingSpan[];
  readonly focus?: { readonly state: ReadingState; readonly spans: readonly ReadingSpan[] };
}

export interface UnitCitation {
  readonly editionId: string;
  readonly releaseId: string;
  readonly sourceId: string;
  readonly url: string;
}

export interface ExplanationSource {
  readonly id: string;
  readonly label: string;
  readonly locator: string;
  readonly url?: string;
}

export interface UnitPublisherNote {
  readonly editionId: string;
  readonly releaseId: string;
  readonly noteId: string;
  readonly body: string;
}

export interface ReviewedUnit {
  readonly id: string;
  readonly title: string;
  readonly ranges: readonly ReferenceRange[];
  readonly author: string;
  readonly byline: string;
  readonly presentation?: string;
  readonly readings: readonly UnitReading[];
  readonly citations: readonly UnitCitation[];
  readonly significance: { readonly sourceObservation: string; readonly interpretation: string };
  readonly explanationSources: readonly ExplanationSource[];
  readonly publisherNotes: readonly UnitPublisherNote[];
  readonly relatedUnits: readonly string[];
  readonly comparisonNotice?: string;
}

const invalid = (): ContentError => new ContentError(UNIT_MESSAGES.invalid);

function text(record: Record<string, unknown>, field: string): string {
  const value = record[field];
  if (typeof value !== "string") throw invalid();
  return value;
}

function optionalText(record: Record<string, unknown>, field: string): string | undefined {
  return record[field] === undefined ? undefined : text(record, field);
}

function offset(record: Record<string, unknown>, field: string): number {
  const value = record[field];
  if (typeof value !== "number" || !Number.isInteger(value) || value < 0) throw invalid();
  return value;
}

const records = (value: unknown, minimum = 0): Record<string, unknown>[] =>
  asList(value, UNIT_MESSAGES.invalid, minimum).map((item) => asRecord(item, UNIT_MESSAGES.invalid));

function readRange(range: Record<string, unknown>): ReferenceRange {
  const start = text(range, "start");
  const end = text(range, "end");
  if (!isReference(start) || !isReference(end)) throw invalid();
  return { start, end };
}

function readState(record: Record<string, unknown>): ReadingState {
  const state = text(record, "state");
  if (!(READING_STATES as readonly string[]).includes(state)) throw invalid();
  return state as ReadingState;
}

function readSpans(value: unknown): ReadingSpan[] {
  return records(value).map((span) => ({ segmentId: text(span, "segmentId"), start: offset(span, "start"), end: offset(span, "end"), text: text(span, "text") }));
}

function readReading(reading: Record<string, unknown>): UnitReading {
  const base = { editionId: text(reading, "editionId"), releaseId: text(reading, "releaseId"), state: readState(reading), spans: readSpans(reading.spans) };
  if (reading.focus === undefined) return base;
  const focus = asRecord(reading.focus, UNIT_MESSAGES.invalid);
  return { ...base, focus: { state: readState(focus), spans: readSpans(focus.spans ?? []) } };
}

function readSource(source: Record<string, unknown>): ExplanationSource {
  const id = text(source, "id");
  if (!/^[SC]\d+$/.test(id)) throw invalid();
  const url = optionalText(source, "url");
  const base = { id, label: text(source, "label"), locator: text(source, "locator") };
  return url === undefined ? base : { ...base, url };
}

function readUnit(unit: Record<string, unknown>): ReviewedUnit {
  if (unit.status !== "approved") throw invalid();
  const significance = asRecord(unit.significance, UNIT_MESSAGES.invalid);
  const related = unit.relatedUnits === undefined ? [] : asList(unit.relatedUnits, UNIT_MESSAGES.invalid);
  if (!related.every((id) => typeof id === "string")) throw invalid();
  const presentation = optionalText(unit, "presentation");
  const notice = optionalText(unit, "comparisonNotice");
  return {
    id: text(unit, "id"),
    title: text(unit, "title"),
    ranges: records(unit.ranges, 1).map(readRange),
    author: text(unit, "author"),
    byline: text(unit, "byline"),
    ...(presentation === undefined ? {} : { presentation }),
    readings: records(unit.readings).map(readReading),
    citations: records(unit.citations).map((citation) => ({
      editionId: text(citation, "editionId"),
      releaseId: text(citation, "releaseId"),
      sourceId: text(citation, "sourceId"),
      url: text(citation, "url"),
    })),
    significance: { sourceObservation: text(significance, "sourceObservation"), interpretation: text(significance, "interpretation") },
    explanationSources: records(unit.explanationSources).map(readSource),
    publisherNotes: records(unit.publisherNotes ?? []).map((note) => ({
      editionId: text(note, "editionId"),
      releaseId: text(note, "releaseId"),
      noteId: text(note, "noteId"),
      body: text(note, "body"),
    })),
    relatedUnits: related as string[],
    ...(notice === undefined ? {} : { comparisonNotice: notice }),
  };
}

/** The units of a parsed file, or the invalid-bundle error; a unit not approved fails the file. */
export function readUnitsFile(document: unknown, profile: ReleaseProfile = releaseProfile): ReviewedUnit[] {
  const file = asRecord(document, UNIT_MESSAGES.invalid);
  if (file.schemaVersion !== 1) throw invalid();
  const units = records(file.units).map(readUnit);
  const expected = releaseCount(UNITS_PROFILE_KEY, "units", profile);
  if (expected !== undefined && units.length !== expected) throw invalid();
  return units;
}

/** Whether the unit explains a publisher's footnote rather than a difference between readings. */
export const isPublisherNoteUnit = (unit: { readonly presentation?: string }): boolean => unit.presentation === "publisher-note";
