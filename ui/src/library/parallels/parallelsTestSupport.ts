// Parallel records for tests: a valid record of the index, changed only where a case says.
import type { ParallelRecord } from "./parallelsIndex";

const range = (start: string, end = start) => ({ start, end });

let serial = 0;

/** A new id of 24 lower-case hexadecimal digits. */
export function nextId(): string {
  serial += 1;
  return serial.toString(16).padStart(24, "0");
}

/** A record whose section is `source` and whose references are `targets` ("BOOK.C.V-BOOK.C.V" texts). */
export function parallel(title: string, source: string, targets: readonly string[], overrides: Partial<ParallelRecord> = {}): ParallelRecord {
  const asRange = (text: string) => {
    const [start = "", end] = text.split("-");
    return range(start, end);
  };
  return {
    id: nextId(),
    title,
    sourceEdition: "BSB",
    sourceRelease: "bsb-2026-09-05-m2-v1",
    sourceId: `results/${source.slice(0, 3)}.usfm:${serial}`,
    sourceRange: asRange(source),
    targetRanges: targets.map(asRange),
    publisherReference: `(${targets.join("; ")})`,
    ...overrides,
  };
}

/** The file form of records: each with its `references` list. */
export function indexDocument(records: readonly ParallelRecord[], changes: Record<string, unknown> = {}) {
  return {
    schemaVersion: 1,
    releaseId: "bsb-gospel-parallels-2026-10-14-v1",
    records: records.map((record) => ({
      ...record,
      references: record.targetRanges.map((target, index) => ({ text: `reference ${index + 1}`, path: `/runs/${2 * index + 1}`, ranges: [target] })),
    })),
    ...changes,
  };
}
