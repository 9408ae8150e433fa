import type { SearchReply, SearchRequest } from "../../src/library/fulltext/searchTypes";

/** Page to bench worker: start with the manifest's digest, then search requests. */
export type BenchMessage = { readonly kind: "start"; readonly manifestSha256: string } | ({ readonly kind: "search" } & SearchRequest);

/** Worker to page: a reply with the bytes the worker has read so far. */
export interface BenchReply {
  readonly reply: SearchReply;
  readonly bytesRead: number;
}

/** Encoded bytes of every response the worker has read. */
export function bytesRead(): number {
  return performance
    .getEntriesByType("resource")
    .reduce((sum, entry) => sum + ((entry as PerformanceResourceTiming).encodedBodySize || 0), 0);
}
