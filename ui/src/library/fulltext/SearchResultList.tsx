// The results of one page: the status line, a card per resource and the pager.
import type { MouseEvent, ReactNode } from "react";
import { highlightRanges } from "./highlightRanges";
import { HighlightedText } from "./HighlightedText";
import { searchCollectionLabel } from "./searchCollections";
import type { SearchExcerpt, SearchHit, SearchResults } from "./searchTypes";

const grouped = new Intl.NumberFormat("en-US");

export interface SearchResultListProps {
  results: SearchResults;
  query: string;
  /** The address of a match link. */
  matchHref: (hit: SearchHit, block: number) => string;
  /** A plain click on a match link. */
  onFollow: (event: MouseEvent<HTMLAnchorElement>, hit: SearchHit, block: number) => void;
  onPage: (page: number) => void;
}

/** The value of a result link's target: the document id, a colon and the block number. */
export const linkTarget = (hit: SearchHit, block: number) => `${hit.doc.id}:${block}`;

export function SearchResultList({ results, query, matchHref, onFollow, onPage }: SearchResultListProps): ReactNode {
  const link = (hit: SearchHit, block: number, children: ReactNode) => (
    <a href={matchHref(hit, block)} data-search-target={linkTarget(hit, block)} onClick={(event) => onFollow(event, hit, block)}>
      {children}
    </a>
  );
  const excerpt = ({ text }: SearchExcerpt) => (
    <p className="fulltext-excerpt">
      <HighlightedText text={text} ranges={highlightRanges(text, query)} />
    </p>
  );
  return (
    <section className="fulltext-results" aria-label="Search results">
      <p role="status">
        {grouped.format(results.total)} matching resources · Page {results.page} of {results.pages}
      </p>
      {results.total === 0 ? (
        <p>No included resources match this search. Try fewer words or a different collection.</p>
      ) : (
        <ol className="fulltext-hits">
          {results.results.map((hit) => {
            const [first, ...more] = hit.excerpts;
            const firstBlock = hit.matches[0] ?? 0;
            return (
              <li key={hit.doc.id} className="fulltext-hit">
                <p className="fulltext-hit-source">{[searchCollectionLabel(hit.doc.collection), hit.doc.author].filter(Boolean).join(" · ")}</p>
                <h2>{link(hit, firstBlock, hit.doc.title)}</h2>
                <p className="fulltext-hit-count">
                  {hit.matches.length} {hit.matches.length === 1 ? "matching block" : "matching blocks"}
                </p>
                {first !== undefined && excerpt(first)}
                <p>{link(hit, firstBlock, "Open in context →")}</p>
                {more.length > 0 && (
                  <details>
                    <summary>More matching excerpts</summary>
                    {more.map((further) => (
                      <div key={further.block}>
                        {excerpt(further)}
                        <p>{link(hit, further.block, "Open this match →")}</p>
                      </div>
                    ))}
                    {hit.matches.length > 5 && (
                      <p>Showing the first five matching blocks. Open the resource to read its full context.</p>
                    )}
                  </details>
                )}
              </li>
            );
          })}
        </ol>
      )}
      {results.total > 0 && (
        <nav className="fulltext-pager" aria-label="Library search pages">
          <button type="button" disabled={results.page <= 1} onClick={() => onPage(results.page - 1)}>
            ← Previous
          </button>
          <span>
            Page {results.page} of {results.pages}
          </span>
          <button type="button" disabled={results.page >= results.pages} onClick={() => onPage(results.page + 1)}>
            Next →
          </button>
        </nav>
      )}
    </section>
  );
}
