// The context reader's loads: the resource's document and all its blocks, read afresh each time
// (nothing kept), and the match checked against them.
import { ContentError } from "../../content/contentError";
import { checkCollectionFile, checkExcerptShard, documentBlocks } from "./searchChecks";
import { isCollectionKey } from "./searchCollections";
import { openSearchRelease, type SearchReleaseOptions } from "./searchFiles";
import { SEARCH_MESSAGES } from "./searchMessages";
import type { ExcerptBlock, SearchDocument } from "./searchTypes";

export interface ResourceContext {
  readonly doc: SearchDocument;
  readonly blocks: readonly ExcerptBlock[];
  readonly match: number;
}

export async function loadResourceContext(
  resource: string,
  match: number,
  signal: AbortSignal,
  options: SearchReleaseOptions = {},
): Promise<ResourceContext> {
  const key = resource.slice(0, resource.indexOf(":"));
  if (!resource.includes(":") || !isCollectionKey(key)) throw new ContentError(SEARCH_MESSAGES.unknownResource);
  const release = openSearchRelease(options);
  const manifest = await release.entry();
  const file = await release.load(`${key}.bin`, checkCollectionFile(key, manifest.counts[key]), signal);
  const doc = file.documents.find((document) => document.id === resource);
  if (doc === undefined) throw new ContentError(SEARCH_MESSAGES.resourceUnavailable);
  const unavailable = SEARCH_MESSAGES.paragraphUnavailable;
  const shard = await release.load(doc.shard, (document) => checkExcerptShard(document, unavailable), signal);
  const blocks = documentBlocks(shard, doc, unavailable);
  if (!Number.isInteger(match) || match < 0 || match >= blocks.length) throw new ContentError(unavailable);
  return { doc, blocks, match };
}
