// Fixture search releases for tests: a few documents per collection, indexed with the search's own
// tokenizer, written in the release's formats (gzip, Base64 varints, digests) into a memory store.
import { createHash } from "node:crypto";
import { gzipSync } from "node:zlib";
import { memoryStore } from "../../content/testStore";
import { BUCKET_COUNT, COLLECTION_KEYS, SEARCH_RELEASE_ID, SEARCH_ROOT, type CollectionKey } from "./searchCollections";
import { termBucket } from "./termBucket";
import { tokenize } from "./tokenizer";

export interface FixtureDocument {
  /** Local id; the document id is "<key>:<local>". */
  readonly local: string;
  readonly title: string;
  /** Blocks after the title block; a string is plain text. */
  readonly blocks: readonly (string | { text: string; markdown: string })[];
  readonly book?: string;
  readonly shard?: string;
  readonly sourceUrl?: string;
}

export type FixtureCollections = Partial<Record<CollectionKey, readonly FixtureDocument[]>>;

export const RELEASE_DIR = `/${SEARCH_ROOT}/${SEARCH_RELEASE_ID}`;

const sha256 = (bytes: Uint8Array | string) => createHash("sha256").update(bytes).digest("hex");

export function varint(value: number): number[] {
  const bytes: number[] = [];
  let rest = value;
  while (rest >= 0x80) {
    bytes.push((rest % 0x80) | 0x80);
    rest = Math.floor(rest / 0x80);
  }
  bytes.push(rest);
  return bytes;
}

/** Pairs (global block, position) in ascending order, encoded as the release stores them. */
export function encodePostings(pairs: readonly (readonly [number, number])[]): string {
  const bytes: number[] = [];
  let block = 0;
  let position = 0;
  pairs.forEach(([nextBlock, nextPosition], index) => {
    const increase = nextBlock - block;
    bytes.push(...varint(increase), ...varint(increase > 0 || index === 0 ? nextPosition : nextPosition - position));
    block = nextBlock;
    position = nextPosition;
  });
  return Buffer.from(bytes).toString("base64");
}

export interface FixtureRelease {
  /** Relative path -> JSON document before compression (edit, then `pack` again). */
  readonly documents: Map<string, unknown>;
  /** Writes the store: every file compressed and listed in the manifest; returns the manifest's digest. */
  pack(options?: { tamper?: (path: string, stored: Uint8Array) => Uint8Array; manifest?: (manifest: Record<string, unknown>) => void }): {
    store: ReturnType<typeof memoryStore>;
    manifestSha256: string;
  };
}

export function fixtureRelease(collections: FixtureCollections): FixtureRelease {
  const documents = new Map<string, unknown>();
  const counts: Record<string, { documents: number; blocks: number }> = {};
  const excerptShards = new Map<string, Record<string, unknown>>();
  for (const key of COLLECTION_KEYS) {
    const entries = collections[key] ?? [];
    const blocks: [number, number][] = [];
    const termPairs = new Map<string, [number, number][]>();
    const docs = entries.map((entry, number) => {
      const id = `${key}:${entry.local}`;
      const texts = [{ text: entry.title }, ...entry.blocks.map((block) => (typeof block === "string" ? { text: block } : block))];
      texts.forEach((block, blockNumber) => {
        const global = blocks.length;
        blocks.push([number, blockNumber]);
        tokenize(block.text).forEach((token, position) => {
          const pairs = termPairs.get(token.value);
          if (pairs) pairs.push([global, position]);
          else termPairs.set(token.value, [[global, position]]);
        });
      });
      const shard = entry.shard ?? `text/${key}.bin`;
      const shardDocuments = excerptShards.get(shard) ?? {};
      shardDocuments[id] = texts;
      excerptShards.set(shard, shardDocuments);
      return {
        id,
        title: entry.title,
        author: `Author of ${entry.local}`,
        release: "fixture-release-v1",
        book: entry.book ?? "",
        sourceUrl: entry.sourceUrl ?? `/library?view=${key}&entry=${entry.local}`,
        shard,
        notice: `Notice of ${entry.local}.`,
        collection: key,
        blocks: texts.length,
      };
    });
    counts[key] = { documents: docs.length, blocks: blocks.length };
    const shardPaths = Array.from({ length: BUCKET_COUNT }, (_, bucket) => `terms/${key}-${bucket}.bin`);
    documents.set(`${key}.bin`, {
      schemaVersion: 1,
      releaseId: SEARCH_RELEASE_ID,
      collection: key,
      documents: docs,
      blocks,
      postings: {},
      postingShards: shardPaths,
    });
    const bucketPostings = shardPaths.map((): Record<string, string> => ({}));
    for (const [term, pairs] of termPairs) bucketPostings[termBucket(term)]![term] = encodePostings(pairs);
    shardPaths.forEach((path, bucket) => {
      documents.set(path, { schemaVersion: 1, releaseId: SEARCH_RELEASE_ID, collection: key, bucket, postings: bucketPostings[bucket] });
    });
  }
  for (const [path, shard] of excerptShards) {
    documents.set(path, { schemaVersion: 1, releaseId: SEARCH_RELEASE_ID, documents: shard });
  }
  return {
    documents,
    pack(options = {}) {
      const files: Record<string, Uint8Array> = {};
      const digests: Record<string, string> = {};
      for (const [path, document] of documents) {
        const packed = new Uint8Array(gzipSync(JSON.stringify(document)));
        digests[path] = sha256(packed);
        files[`${RELEASE_DIR}/${path}`] = options.tamper?.(path, packed) ?? packed;
      }
      const manifest: Record<string, unknown> = { schemaVersion: 1, releaseId: SEARCH_RELEASE_ID, files: digests, counts, inputs: {}, implementation: {} };
      options.manifest?.(manifest);
      const text = JSON.stringify(manifest);
      const store = memoryStore({ ...files, [`${RELEASE_DIR}/manifest.json`]: text });
      return { store, manifestSha256: sha256(text) };
    },
  };
}
