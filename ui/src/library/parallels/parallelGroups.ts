// Passage groups of the parallels index and which of them a selection shows: records with the same
// sorted ranges read together, and each visible group is shown through one representative record.
import { compareReferences, displayPassage, referenceOrdinal, type ReferenceRange } from "../../scripture/references";
import type { ParallelRecord } from "./parallelsIndex";

export interface ParallelGroup {
  readonly key: string;
  /** In order of appearance in the index; the first is the default representative. */
  readonly records: readonly ParallelRecord[];
}

export interface VisibleGroup {
  readonly group: ParallelGroup;
  readonly representative: ParallelRecord;
}

/** The source range and the target ranges sorted by start in canonical order (then by end). */
export function sortedRanges(record: ParallelRecord): ReferenceRange[] {
  return [record.sourceRange, ...record.targetRanges].sort(
    (a, b) => compareReferences(a.start, b.start) || compareReferences(a.end, b.end),
  );
}

/** The sorted ranges as JSON text: records with equal keys form one passage group. */
export function groupKey(record: ParallelRecord): string {
  return JSON.stringify(sortedRanges(record).map(({ start, end }) => ({ start, end })));
}

/** Groups in order of first appearance, each holding its records in index order. */
export function groupRecords(records: readonly ParallelRecord[]): ParallelGroup[] {
  const groups = new Map<string, ParallelRecord[]>();
  for (const record of records) {
    const key = groupKey(record);
    const members = groups.get(key);
    if (members) members.push(record);
    else groups.set(key, [record]);
  }
  return [...groups].map(([key, members]) => ({ key, records: members }));
}

/** Two ranges overlap when each starts at or before the other's end. */
export function rangesOverlap(a: ReferenceRange, b: ReferenceRange): boolean {
  return referenceOrdinal(a.start) <= referenceOrdinal(b.end) && referenceOrdinal(b.start) <= referenceOrdinal(a.end);
}

const overlapsAny = (range: ReferenceRange, query: readonly ReferenceRange[]) => query.some((q) => rangesOverlap(range, q));

/** Some range of the record, source or target, overlaps some query range. */
export function recordOverlaps(record: ParallelRecord, query: readonly ReferenceRange[]): boolean {
  return overlapsAny(record.sourceRange, query) || record.targetRanges.some((range) => overlapsAny(range, query));
}

/** The text the heading filter searches: title, a space and the formatted sorted ranges. */
export function filterText(record: ParallelRecord): string {
  return `${record.title} ${displayPassage(sortedRanges(record))}`.toLocaleLowerCase();
}

/**
 * The groups a selection shows: with query ranges, those with a record overlapping them; with a
 * filter, those with a record whose filter text contains it. The representative is the first
 * record whose own section overlaps the query, else the group's first record.
 */
export function visibleGroups(groups: readonly ParallelGroup[], query: readonly ReferenceRange[], filter: string): VisibleGroup[] {
  const needle = filter.trim().toLocaleLowerCase();
  const visible: VisibleGroup[] = [];
  for (const group of groups) {
    if (query.length > 0 && !group.records.some((record) => recordOverlaps(record, query))) continue;
    if (needle !== "" && !group.records.some((record) => filterText(record).includes(needle))) continue;
    const own = group.records.find((record) => overlapsAny(record.sourceRange, query));
    visible.push({ group, representative: own ?? group.records[0]! });
  }
  return visible;
}
