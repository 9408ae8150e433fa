// Paging of the collection lists: the page count, the page shown and its entries.

export const PAGE_SIZES = { comparisons: 24, articles: 24, lexicon: 40 } as const;

export interface PageOf<T> {
  entries: T[];
  /** The page shown: the asked page capped at the last. */
  page: number;
  pageCount: number;
}

/** The ceiling of count / size, at least 1. */
export function pageCount(count: number, size: number): number {
  return Math.max(1, Math.ceil(count / size));
}

export function pageOf<T>(entries: readonly T[], page: number, size: number): PageOf<T> {
  const count = pageCount(entries.length, size);
  const shown = Math.min(Math.max(1, page), count);
  return { entries: entries.slice((shown - 1) * size, shown * size), page: shown, pageCount: count };
}
