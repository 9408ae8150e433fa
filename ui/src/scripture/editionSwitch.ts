// Where the reader goes when the edition changes.

import { isOldTestament } from "./canon";
import { readerAddress, type ReferenceRange } from "./references";

/** What the reader shows when the edition is switched. */
export type ReaderView =
  | { readonly kind: "chapter"; readonly book: string; readonly chapter: number }
  | { readonly kind: "passage"; readonly book: string; readonly ranges: readonly ReferenceRange[] }
  | { readonly kind: "search"; readonly book: string; readonly query: string; readonly filter: string }
  | { readonly kind: "sources"; readonly book: string };

const chapterAddress = (book: string, chapter: number, editionId: string) =>
  `/read/${book}/${chapter}?translation=${encodeURIComponent(editionId)}`;

/**
 * The address opened for an edition switch: the source readers open chapter 1 of a book they
 * hold; a catalog edition opens the same view (search from page 1, the sources page, the
 * selected passage without panel parameters, or the same chapter).
 */
export function editionSwitchAddress(view: ReaderView, editionId: string): string {
  if (editionId === "WLC") return chapterAddress(isOldTestament(view.book) ? view.book : "GEN", 1, editionId);
  if (editionId === "CVUL") return chapterAddress(view.book, 1, editionId);
  if (editionId === "LXX2012") return chapterAddress(isOldTestament(view.book) ? view.book : "GEN", 1, editionId);
  switch (view.kind) {
    case "search": {
      const query = new URLSearchParams({ q: view.query, translation: editionId });
      if (view.filter !== "") query.set("book", view.filter);
      return `/search?${query.toString()}`;
    }
    case "sources":
      return `/about/sources?translation=${encodeURIComponent(editionId)}`;
    case "passage":
      return readerAddress(view.ranges, editionId);
    case "chapter":
      return chapterAddress(view.book, view.chapter, editionId);
  }
}
