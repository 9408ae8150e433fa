// Pages of Scripture search results: at least one page.

import { SEARCH_PAGE_SIZE } from "../scripture/textSearch";

export function searchPageCount(total: number): number {
  return Math.max(1, Math.ceil(total / SEARCH_PAGE_SIZE));
}

export interface SearchPager {
  page: number;
  pages: number;
  previous: number | null;
  next: number | null;
}

export function searchPager(page: number, total: number): SearchPager {
  const pages = searchPageCount(total);
  return { page, pages, previous: page > 1 ? page - 1 : null, next: page < pages ? page + 1 : null };
}
