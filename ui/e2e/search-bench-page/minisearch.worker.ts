// The peer: MiniSearch over the same release, one document per block, our tokenizer, every term
// required, no prefix or fuzzy matching, phrases checked on the stored text, and the same
// ranking, paging and excerpt code as ours.
import MiniSearch from "minisearch";
import { excerptText, EXCERPTS_PER_HIT } from "../../src/library/fulltext/excerpts";
import { occursInSequence } from "../../src/library/fulltext/matching";
import { distinctTerms, validateQuery, type QueryGroups } from "../../src/library/fulltext/queryParser";
import { compareHits, pageOfHits, type RankedHit } from "../../src/library/fulltext/ranking";
import { checkCollectionFile, checkExcerptShard, documentBlocks } from "../../src/library/fulltext/searchChecks";
import { COLLECTION_KEYS, type CollectionKey } from "../../src/library/fulltext/searchCollections";
import { openSearchRelease, type SearchRelease } from "../../src/library/fulltext/searchFiles";
import type { CollectionFile, SearchReply, SearchRequest } from "../../src/library/fulltext/searchTypes";
import { tokenValues } from "../../src/library/fulltext/tokenizer";
import { bytesRead, type BenchMessage } from "./benchProtocol";

interface IndexedCollection {
  readonly file: CollectionFile;
  /** Block texts by global block number. */
  readonly texts: readonly string[];
  readonly index: MiniSearch<{ id: number; text: string }>;
  /** Global number of each document's first block, by document id. */
  readonly firstBlock: ReadonlyMap<string, number>;
}

let release: SearchRelease | undefined;
let indexed: Promise<IndexedCollection[]> | undefined;

async function indexCollection(key: CollectionKey): Promise<IndexedCollection> {
  const manifest = await release!.entry();
  const file = await release!.load(`${key}.bin`, checkCollectionFile(key, manifest.counts[key]));
  const texts: string[] = [];
  const firstBlock = new Map<string, number>();
  for (const doc of file.documents) {
    firstBlock.set(doc.id, texts.length);
    const shard = await release!.load(doc.shard, (document) => checkExcerptShard(document));
    for (const block of documentBlocks(shard, doc, "incomplete")) texts.push(block.text);
  }
  const index = new MiniSearch<{ id: number; text: string }>({
    fields: ["text"],
    tokenize: tokenValues,
    processTerm: (term) => term,
    searchOptions: { combineWith: "AND", prefix: false, fuzzy: false },
  });
  index.addAll(texts.map((text, id) => ({ id, text })));
  return { file, texts, index, firstBlock };
}

function matchCollection({ file, texts, index }: IndexedCollection, groups: QueryGroups, book: string): RankedHit[] {
  const blocks = index
    .search({ combineWith: "AND", queries: distinctTerms(groups) })
    .map((result) => result.id as number)
    .sort((a, b) => a - b);
  const hits = new Map<number, { doc: RankedHit["doc"]; score: 0 | 50 | 100; matches: number[] }>();
  const wholeQuery = groups.flat();
  for (const block of blocks) {
    const doc = file.documents[file.blockDocument[block]!]!;
    if (book !== "" && doc.book !== book) continue;
    const sequence = tokenValues(texts[block]!);
    if (!groups.every((group) => occursInSequence(group, sequence))) continue;
    let hit = hits.get(block - file.blockInDocument[block]!);
    if (hit === undefined) {
      const title = tokenValues(doc.title);
      hit = { doc, score: groups.every((group) => occursInSequence(group, title)) ? 100 : 0, matches: [] };
      hits.set(block - file.blockInDocument[block]!, hit);
    }
    if (wholeQuery.length > 1 && hit.score < 50 && occursInSequence(wholeQuery, sequence)) hit.score = 50;
    hit.matches.push(file.blockInDocument[block]!);
  }
  return [...hits.values()];
}

async function search(request: SearchRequest): Promise<SearchReply> {
  const parsed = validateQuery(request.query);
  if (!parsed.ok) return { id: request.id, error: parsed.error };
  indexed ??= Promise.all(COLLECTION_KEYS.map(indexCollection));
  const collections = await indexed;
  const ranked = collections.flatMap((collection) => matchCollection(collection, parsed.groups, request.book));
  ranked.sort(compareHits);
  const page = pageOfHits(ranked, request.collection as CollectionKey | "", request.page);
  const results = page.hits.map((hit) => {
    const collection = collections[COLLECTION_KEYS.indexOf(hit.doc.collection)]!;
    const first = collection.firstBlock.get(hit.doc.id)!;
    const excerpts = hit.matches
      .slice(0, EXCERPTS_PER_HIT)
      .map((block) => ({ block, text: excerptText(collection.texts[first + block]!, request.query) }));
    return { ...hit, excerpts };
  });
  return { id: request.id, results, counts: page.counts, total: page.total, pages: page.pages, page: page.page };
}

self.onmessage = async (event: MessageEvent<BenchMessage>) => {
  const message = event.data;
  if (message.kind === "start") {
    release = openSearchRelease({ manifestSha256: message.manifestSha256 });
    return;
  }
  const { kind: _kind, ...request } = message;
  self.postMessage({ reply: await search(request), bytesRead: bytesRead() });
};
