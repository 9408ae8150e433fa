// Ranking the hits of all collections together, counting them per collection and cutting a page.
import { COLLECTION_KEYS, type CollectionKey } from "./searchCollections";
import type { SearchDocument } from "./searchTypes";

export const RESULTS_PER_PAGE = 20;

export interface RankedHit {
  readonly doc: SearchDocument;
  readonly score: 0 | 50 | 100;
  readonly matches: readonly number[];
}

const keyOrder = new Intl.Collator();
const idOrder = new Intl.Collator(undefined, { numeric: true });

/** Score descending, then collection key, then document id with numbers read as numbers. */
export function compareHits(a: RankedHit, b: RankedHit): number {
  return b.score - a.score || keyOrder.compare(a.doc.collection, b.doc.collection) || idOrder.compare(a.doc.id, b.doc.id);
}

export interface HitPage<H> {
  readonly hits: readonly H[];
  readonly counts: Record<CollectionKey, number>;
  readonly total: number;
  readonly pages: number;
  readonly page: number;
}

/** Counts before the collection filter; the page clamped to 1..pages. */
export function pageOfHits<H extends RankedHit>(ranked: readonly H[], collection: CollectionKey | "", requestedPage: number): HitPage<H> {
  const counts = Object.fromEntries(COLLECTION_KEYS.map((key) => [key, 0])) as Record<CollectionKey, number>;
  for (const hit of ranked) counts[hit.doc.collection] += 1;
  const kept = collection === "" ? ranked : ranked.filter((hit) => hit.doc.collection === collection);
  const pages = Math.max(1, Math.ceil(kept.length / RESULTS_PER_PAGE));
  const page = Math.min(Math.max(1, Math.floor(requestedPage) || 1), pages);
  const start = (page - 1) * RESULTS_PER_PAGE;
  return { hits: kept.slice(start, start + RESULTS_PER_PAGE), counts, total: kept.length, pages, page };
}
