// The documents of the search release, as the checks hand them on.
import type { CollectionKey } from "./searchCollections";

export interface SearchManifest {
  readonly counts: Readonly<Record<CollectionKey, { readonly documents: number; readonly blocks: number }>>;
  /** Relative path -> SHA-256 of the stored bytes. */
  readonly files: ReadonlyMap<string, string>;
}

export interface SearchDocument {
  readonly id: string;
  readonly title: string;
  readonly author: string;
  readonly release: string;
  /** A book code for commentaries and comparisons, else empty. */
  readonly book: string;
  readonly sourceUrl: string;
  readonly shard: string;
  readonly notice: string;
  readonly collection: CollectionKey;
  readonly blocks: number;
}

export interface CollectionFile {
  readonly collection: CollectionKey;
  readonly documents: readonly SearchDocument[];
  /** Per global block number: the document number and the block number within it. */
  readonly blockDocument: Uint32Array;
  readonly blockInDocument: Uint32Array;
  /** Entry b: the posting shard of bucket b. */
  readonly postingShards: readonly unknown[];
}

export interface PostingShard {
  /** Term -> posting list in Base64. */
  readonly postings: Readonly<Record<string, unknown>>;
}

export interface ExcerptBlock {
  readonly text: string;
  readonly markdown?: string;
}

export interface ExcerptShard {
  readonly documents: Readonly<Record<string, unknown>>;
}

export interface SearchExcerpt {
  readonly block: number;
  readonly text: string;
}

export interface SearchHit {
  readonly doc: SearchDocument;
  readonly matches: readonly number[];
  readonly score: 0 | 50 | 100;
  readonly excerpts: readonly SearchExcerpt[];
}

export interface SearchRequest {
  readonly id: number;
  readonly query: string;
  readonly collection: string;
  readonly book: string;
  readonly page: number;
}

export interface SearchResults {
  readonly id: number;
  readonly results: readonly SearchHit[];
  readonly counts: Readonly<Record<CollectionKey, number>>;
  readonly total: number;
  readonly pages: number;
  readonly page: number;
}

export type SearchReply = SearchResults | { readonly id: number; readonly error: string };
