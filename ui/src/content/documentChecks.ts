import { ContentError } from "./contentError";

/** A parsed JSON object, or the family's mismatch error. */
export function asRecord(value: unknown, message: string): Record<string, unknown> {
  if (typeof value !== "object" || value === null || Array.isArray(value)) throw new ContentError(message);
  return value as Record<string, unknown>;
}

/** A parsed JSON list, or the family's error; `minimum` 1 asks for a non-empty list. */
export function asList(value: unknown, message: string, minimum = 0): unknown[] {
  if (!Array.isArray(value) || value.length < minimum) throw new ContentError(message);
  return value;
}

/** Identity: a field equals what was asked (release, schema version, book, slug). */
export function expectField(record: Record<string, unknown>, field: string, expected: unknown, message: string): void {
  if (record[field] !== expected) throw new ContentError(message);
}

/** Completeness: a count compiled into the interface. */
export function expectCount(actual: number, expected: number, message: string): void {
  if (actual !== expected) throw new ContentError(message);
}
