// The messages of Scripture search between the page and the search worker (channel "scripture").
// Every request carries its number; the reply carries the same number.

import type { BookFilter, SearchPage } from "../textSearch";

export const SCRIPTURE_CHANNEL = "scripture";

/** Hands the worker an edition's index files (transferred) to prepare under a name. */
export interface PrepareRequest {
  readonly channel: typeof SCRIPTURE_CHANNEL;
  readonly request: number;
  readonly kind: "prepare";
  readonly index: string;
  readonly files: readonly ArrayBuffer[];
}

export interface SearchRequest {
  readonly channel: typeof SCRIPTURE_CHANNEL;
  readonly request: number;
  readonly kind: "search";
  readonly index: string;
  readonly query: string;
  readonly filter: BookFilter;
  readonly page: unknown;
}

export type ScriptureSearchRequest = PrepareRequest | SearchRequest;

/** `result` answers a search; a failed preparation (files that are not an index) or an unknown index is not `ok`. */
export type ScriptureSearchReply =
  | { readonly channel: typeof SCRIPTURE_CHANNEL; readonly request: number; readonly ok: true; readonly result?: SearchPage }
  | { readonly channel: typeof SCRIPTURE_CHANNEL; readonly request: number; readonly ok: false };
