// The worker's side of the library search: one request at a time is current; each loads what its
// terms need, matches, ranks, pages and cuts excerpts, and replies only if no newer request came.
import { ContentError } from "../../content/contentError";
import { excerptText, EXCERPTS_PER_HIT } from "./excerpts";
import { FifoPendingCache } from "./fifoPendingCache";
import { matchCollection } from "./matching";
import { decodePostings, EMPTY_POSTINGS, type Postings } from "./postings";
import { distinctTerms, validateQuery, type QueryGroups } from "./queryParser";
import { compareHits, pageOfHits, type RankedHit } from "./ranking";
import { checkCollectionFile, checkExcerptShard, checkPostingShard, documentBlocks, postingShardPath } from "./searchChecks";
import { COLLECTION_KEYS, isCollectionKey, type CollectionKey } from "./searchCollections";
import type { SearchRelease } from "./searchFiles";
import { SEARCH_MESSAGES } from "./searchMessages";
import type { CollectionFile, ExcerptShard, SearchHit, SearchManifest, SearchReply, SearchRequest } from "./searchTypes";
import { termBucket } from "./termBucket";

/** Excerpt shards are the largest files; the worker keeps at most this many. */
export const EXCERPT_SHARDS_KEPT = 12;
/** Decoded posting lists kept, so a common word is not decoded again for every search. */
const DECODED_TERMS_KEPT = 256;

interface LoadedCollection {
  readonly file: CollectionFile;
  readonly postings: ReadonlyMap<string, Postings>;
}

export class LibrarySearchEngine {
  private latest = 0;
  private readonly excerptShards = new FifoPendingCache<ExcerptShard>(EXCERPT_SHARDS_KEPT);
  private readonly decoded = new FifoPendingCache<Postings>(DECODED_TERMS_KEPT);

  constructor(private readonly release: SearchRelease) {}

  /** The reply, or undefined when a newer request arrived before this one finished. */
  async handle(request: SearchRequest): Promise<SearchReply | undefined> {
    const number = ++this.latest;
    const current = () => this.latest === number;
    try {
      const parsed = validateQuery(request.query);
      if (!parsed.ok) throw new ContentError(parsed.error);
      const collection = request.collection;
      if (collection !== "" && !isCollectionKey(collection)) throw new ContentError(SEARCH_MESSAGES.unknownCollection);
      const manifest = await this.release.entry();
      const terms = distinctTerms(parsed.groups);
      const loaded = await Promise.all(COLLECTION_KEYS.map((key) => this.loadCollection(key, manifest, terms)));
      if (!current()) return undefined;
      const ranked = loaded.flatMap(({ file, postings }) => rankedHits(file, parsed.groups, postings, request.book));
      ranked.sort(compareHits);
      const page = pageOfHits(ranked, collection, request.page);
      const results = await Promise.all(page.hits.map((hit) => this.withExcerpts(hit, request.query)));
      if (!current()) return undefined;
      return { id: request.id, results, counts: page.counts, total: page.total, pages: page.pages, page: page.page };
    } catch (error) {
      if (!current()) return undefined;
      return { id: request.id, error: error instanceof ContentError ? error.message : SEARCH_MESSAGES.searchFailed };
    }
  }

  /** Paths of the excerpt shards kept, earliest first. */
  keptExcerptShards(): string[] {
    return this.excerptShards.keys();
  }

  private async loadCollection(key: CollectionKey, manifest: SearchManifest, terms: readonly string[]): Promise<LoadedCollection> {
    const file = await this.release.load(`${key}.bin`, checkCollectionFile(key, manifest.counts[key]));
    const byBucket = new Map<number, string[]>();
    for (const term of terms) {
      const bucket = termBucket(term);
      byBucket.set(bucket, [...(byBucket.get(bucket) ?? []), term]);
    }
    const postings = new Map<string, Postings>();
    await Promise.all(
      [...byBucket].map(async ([bucket, bucketTerms]) => {
        const shardPath = postingShardPath(file, bucket, manifest.files);
        const shard = await this.release.load(shardPath, checkPostingShard(key, bucket));
        for (const term of bucketTerms) {
          const encoded = Object.hasOwn(shard.postings, term) ? shard.postings[term] : undefined;
          if (encoded !== undefined && typeof encoded !== "string") throw new ContentError(SEARCH_MESSAGES.invalidTerms);
          const decode = async () => (encoded === undefined ? EMPTY_POSTINGS : decodePostings(encoded, file.blockDocument.length));
          postings.set(term, await this.decoded.get(`${shardPath}\u0000${term}`, decode));
        }
      }),
    );
    return { file, postings };
  }

  private async withExcerpts(hit: RankedHit, query: string): Promise<SearchHit> {
    const shard = await this.excerptShards.get(hit.doc.shard, () => this.release.loadOnce(hit.doc.shard, (document) => checkExcerptShard(document)));
    const blocks = documentBlocks(shard, hit.doc, SEARCH_MESSAGES.incompleteExcerpts);
    const excerpts = hit.matches.slice(0, EXCERPTS_PER_HIT).map((block) => ({ block, text: excerptText(blocks[block]!.text, query) }));
    return { doc: hit.doc, matches: hit.matches, score: hit.score, excerpts };
  }
}

function rankedHits(file: CollectionFile, groups: QueryGroups, postings: ReadonlyMap<string, Postings>, book: string): RankedHit[] {
  return matchCollection(file, groups, postings, book).map((hit) => ({
    doc: file.documents[hit.document]!,
    score: hit.score,
    matches: hit.matches,
  }));
}
