// What the research view reads: the books to search, prepared once each for the run.
import { PendingCache } from "../../content/pendingCache";
import type { ResearchFiles, ResearchManifest } from "./researchFiles";
import { prepareBook, searchBooks, type PreparedBook, type SearchOptions, type SearchResult } from "./researchSearch";

const prepared = new WeakMap<ResearchFiles, PendingCache<PreparedBook>>();

export function preparedBook(research: ResearchFiles, id: string): Promise<PreparedBook> {
  let cache = prepared.get(research);
  if (!cache) {
    cache = new PendingCache<PreparedBook>();
    prepared.set(research, cache);
  }
  return cache.get(id, async () => prepareBook(id, await research.book(id)));
}

/** Search one listed book or, for "", all of them in manifest order (loaded at once). */
export async function searchResearch(research: ResearchFiles, manifest: ResearchManifest, book: string, options: SearchOptions): Promise<SearchResult> {
  const ids = book === "" ? manifest.books.map((entry) => entry.id) : [book];
  const books = await Promise.all(ids.map((id) => preparedBook(research, id)));
  return searchBooks(books, options);
}
