// What every file of the search release must hold before the search uses it.
import { ContentError } from "../../content/contentError";
import { asList, asRecord, expectField } from "../../content/documentChecks";
import { BUCKET_COUNT, COLLECTION_KEYS, SEARCH_RELEASE_ID, type CollectionKey } from "./searchCollections";
import { SEARCH_MESSAGES } from "./searchMessages";
import type { CollectionFile, ExcerptBlock, ExcerptShard, PostingShard, SearchDocument, SearchManifest } from "./searchTypes";

const isCount = (value: unknown): value is number => Number.isSafeInteger(value) && (value as number) >= 0;

function expectIdentity(record: Record<string, unknown>, message: string): void {
  expectField(record, "schemaVersion", 1, message);
  expectField(record, "releaseId", SEARCH_RELEASE_ID, message);
}

export function readManifest(document: unknown): { entry: SearchManifest; files: ReadonlyMap<string, string> } {
  const message = SEARCH_MESSAGES.releaseIncomplete;
  const manifest = asRecord(document, message);
  expectIdentity(manifest, message);
  const files = asRecord(manifest.files, message);
  const counts = asRecord(manifest.counts, message);
  const checkedCounts = {} as Record<CollectionKey, { documents: number; blocks: number }>;
  for (const key of COLLECTION_KEYS) {
    const count = asRecord(counts[key], message);
    if (!Object.hasOwn(files, `${key}.bin`) || !isCount(count.documents) || !isCount(count.blocks)) throw new ContentError(message);
    checkedCounts[key] = { documents: count.documents, blocks: count.blocks };
  }
  const fileMap = new Map(Object.entries(files).filter((entry): entry is [string, string] => typeof entry[1] === "string"));
  return { entry: { counts: checkedCounts, files: fileMap }, files: fileMap };
}

function readDocument(value: unknown, key: CollectionKey, message: string): SearchDocument {
  const entry = asRecord(value, message);
  const text = (field: string): string => {
    if (typeof entry[field] !== "string") throw new ContentError(message);
    return entry[field];
  };
  const id = text("id");
  if (!id.startsWith(`${key}:`) || entry.collection !== key || !isCount(entry.blocks) || entry.blocks === 0) {
    throw new ContentError(message);
  }
  return {
    id,
    title: text("title"),
    author: text("author"),
    release: text("release"),
    book: text("book"),
    sourceUrl: text("sourceUrl"),
    shard: text("shard"),
    notice: text("notice"),
    collection: key,
    blocks: entry.blocks,
  };
}

/** A collection file: identity, the manifest's counts, and blocks that run through each document in order. */
export function checkCollectionFile(key: CollectionKey, counts: { documents: number; blocks: number }) {
  return (document: unknown): CollectionFile => {
    const message = SEARCH_MESSAGES.incompleteIndex;
    const file = asRecord(document, message);
    expectIdentity(file, message);
    expectField(file, "collection", key, message);
    const documents = asList(file.documents, message).map((entry) => readDocument(entry, key, message));
    const blocks = asList(file.blocks, message);
    if (documents.length !== counts.documents || blocks.length !== counts.blocks) throw new ContentError(message);
    const blockDocument = new Uint32Array(blocks.length);
    const blockInDocument = new Uint32Array(blocks.length);
    let global = 0;
    documents.forEach((entry, number) => {
      for (let block = 0; block < entry.blocks; block += 1, global += 1) {
        const pair = blocks[global];
        if (!Array.isArray(pair) || pair[0] !== number || pair[1] !== block) throw new ContentError(message);
        blockDocument[global] = number;
        blockInDocument[global] = block;
      }
    });
    if (global !== blocks.length) throw new ContentError(message);
    const postingShards = Array.isArray(file.postingShards) ? file.postingShards : [];
    return { collection: key, documents, blockDocument, blockInDocument, postingShards };
  };
}

/** The shard path of a bucket, which the manifest must list. */
export function postingShardPath(collection: CollectionFile, bucket: number, files: ReadonlyMap<string, string>): string {
  const path = collection.postingShards.length === BUCKET_COUNT ? collection.postingShards[bucket] : undefined;
  if (typeof path !== "string" || !files.has(path)) throw new ContentError(SEARCH_MESSAGES.incompleteTerms);
  return path;
}

export function checkPostingShard(key: CollectionKey, bucket: number) {
  return (document: unknown): PostingShard => {
    const message = SEARCH_MESSAGES.invalidTerms;
    const shard = asRecord(document, message);
    expectIdentity(shard, message);
    expectField(shard, "collection", key, message);
    expectField(shard, "bucket", bucket, message);
    return { postings: asRecord(shard.postings, message) };
  };
}

export function checkExcerptShard(document: unknown, message: string = SEARCH_MESSAGES.invalidExcerpts): ExcerptShard {
  const shard = asRecord(document, message);
  expectIdentity(shard, message);
  return { documents: asRecord(shard.documents, message) };
}

/** A document's blocks from its excerpt shard: present, exactly `blocks` of them, each with its text. */
export function documentBlocks(shard: ExcerptShard, document: SearchDocument, message: string): ExcerptBlock[] {
  const list = Object.hasOwn(shard.documents, document.id) ? shard.documents[document.id] : undefined;
  if (!Array.isArray(list) || list.length !== document.blocks) throw new ContentError(message);
  return list.map((value) => {
    const block = asRecord(value, message);
    if (typeof block.text !== "string" || (block.markdown !== undefined && typeof block.markdown !== "string")) {
      throw new ContentError(message);
    }
    return typeof block.markdown === "string" ? { text: block.text, markdown: block.markdown } : { text: block.text };
  });
}
