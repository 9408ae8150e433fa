// The English Septuagint search results: count, 20 a page, a link and the text for each verse.
import { useState, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { lxx2012DisplayName } from "./lxx2012Books";
import type { Lxx2012BookRow, Lxx2012SearchVerse } from "./lxx2012Documents";

export const LXX2012_SEARCH_PAGE_SIZE = 20;

export interface Lxx2012SearchResultsProps {
  readonly results: readonly Lxx2012SearchVerse[];
  readonly books: readonly Lxx2012BookRow[];
  readonly address: (book: string, chapter: number, verse: number) => string;
}

export function Lxx2012SearchResults({ results, books, address }: Lxx2012SearchResultsProps): ReactNode {
  const [page, setPage] = useState(1);
  const pages = Math.max(1, Math.ceil(results.length / LXX2012_SEARCH_PAGE_SIZE));
  const shown = results.slice((page - 1) * LXX2012_SEARCH_PAGE_SIZE, page * LXX2012_SEARCH_PAGE_SIZE);
  const name = (code: string) => lxx2012DisplayName(code, books.find((book) => book.code === code)?.name);
  return (
    <section aria-label="Search results" className="lxx2012-search-results">
      <p role="status">{`${results.length.toLocaleString("en-US")} matching source verses · exact phrase, ignoring case`}</p>
      <ol>
        {shown.map((verse) => (
          <li key={`${verse.book}.${verse.chapter}.${verse.verse}`}>
            <AppLink href={address(verse.book, verse.chapter, verse.verse)}>{`${name(verse.book)} ${verse.chapter}:${verse.verse}`}</AppLink> {verse.text}
          </li>
        ))}
      </ol>
      {results.length > LXX2012_SEARCH_PAGE_SIZE && (
        <nav aria-label="Search result pages">
          <button type="button" disabled={page <= 1} onClick={() => setPage(page - 1)}>
            Previous results
          </button>
          <span>{` Page ${page} of ${pages} `}</span>
          <button type="button" disabled={page >= pages} onClick={() => setPage(page + 1)}>
            Next results
          </button>
        </nav>
      )}
    </section>
  );
}
