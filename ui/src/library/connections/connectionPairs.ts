// Pairs of connections (same two range lists in either direction), overlap with the query, and
// the kind filter over the reviewed classifications.
import { compareReferences, type ReferenceRange } from "../../scripture/references";
import type { ConnectionRecord } from "./connectionRecords";

export type ReviewedKind = "quotation" | "allusion" | "parallel";
export type KindFilter = "all" | ReviewedKind | "unclassified";
export const KIND_FILTERS: readonly KindFilter[] = ["all", "quotation", "allusion", "parallel", "unclassified"];

const rangeListText = (ranges: readonly ReferenceRange[]): string =>
  JSON.stringify(ranges.map((range) => ({ start: range.start, end: range.end })));

/** The two range lists as compact JSON, sorted as strings, joined with "|". */
export function pairKey(connection: Pick<ConnectionRecord, "sourceRanges" | "targetRanges">): string {
  const sides = [rangeListText(connection.sourceRanges), rangeListText(connection.targetRanges)];
  sides.sort();
  return sides.join("|");
}

const rangesOverlap = (a: ReferenceRange, b: ReferenceRange): boolean =>
  compareReferences(a.start, b.end) <= 0 && compareReferences(b.start, a.end) <= 0;

export function overlaps(connection: ConnectionRecord, query: readonly ReferenceRange[]): boolean {
  const ranges = [...connection.sourceRanges, ...connection.targetRanges];
  return query.some((q) => ranges.some((range) => rangesOverlap(q, range)));
}

/** The reviewed kind of a connection, or undefined when no reviewed record lists it. */
export type Classify = (connectionId: string) => ReviewedKind | undefined;

export function passesFilter(connection: ConnectionRecord, filter: KindFilter, classify: Classify): boolean {
  if (filter === "all") return true;
  const kind = classify(connection.id);
  return filter === "unclassified" ? kind === undefined : kind === filter;
}

export interface ConnectionPair {
  readonly key: string;
  /** In order of appearance; the first stands for the pair. */
  readonly connections: readonly ConnectionRecord[];
}

export function groupPairs(connections: readonly ConnectionRecord[]): ConnectionPair[] {
  const byKey = new Map<string, ConnectionRecord[]>();
  for (const connection of connections) {
    const key = pairKey(connection);
    const list = byKey.get(key);
    if (list) list.push(connection);
    else byKey.set(key, [connection]);
  }
  return [...byKey].map(([key, list]) => ({ key, connections: list }));
}

export function overlapping(connections: readonly ConnectionRecord[], query: readonly ReferenceRange[]): ConnectionRecord[] {
  return connections.filter((connection) => overlaps(connection, query));
}

/** The list entries: overlapping connections passing the filter, grouped into pairs. */
export function visiblePairs(connections: readonly ConnectionRecord[], query: readonly ReferenceRange[], filter: KindFilter, classify: Classify): ConnectionPair[] {
  return groupPairs(overlapping(connections, query).filter((connection) => passesFilter(connection, filter, classify)));
}

/** Distinct pairs overlapping the query, before the kind filter. */
export function pairCount(connections: readonly ConnectionRecord[], query: readonly ReferenceRange[]): number {
  return new Set(overlapping(connections, query).map(pairKey)).size;
}
