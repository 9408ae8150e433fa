// The Scripture search view: the hits of one page with their matches marked, and the pager.
import type { ReactNode } from "react";
import { displayReference, readerAddress } from "../scripture/references";
import type { SearchPage } from "../scripture/textSearch";
import { AppLink } from "../shell/AppLink";
import { searchAddress } from "./readerAddress";
import { highlightMatches } from "./searchHighlight";
import { searchPager } from "./searchPager";

export interface SearchViewProps {
  editionId: string;
  query: string;
  filter: string;
  result: SearchPage | null;
}

function HitText({ text, query }: { text: string; query: string }): ReactNode {
  return highlightMatches(text, query).map((piece, index) => (piece.match ? <mark key={index}>{piece.text}</mark> : piece.text));
}

export function SearchView({ editionId, query, filter, result }: SearchViewProps): ReactNode {
  const pager = result && searchPager(result.page, result.total);
  const pageLink = (page: number) => searchAddress(query, editionId, filter, page);
  return (
    <section className="search-view" aria-labelledby="search-title">
      <p className="eyebrow">{`${editionId} · SCRIPTURE SEARCH`}</p>
      <h1 id="search-title">Search the Bible</h1>
      <p className="help">Whole words, or an exact phrase in quotation marks. Publisher notes are excluded.</p>
      {result && query.trim() !== "" && (
        <p className="search-status" role="status">{`${result.total} results for “${query}”`}</p>
      )}
      {result && result.hits.length === 0 && query.trim() !== "" && <p className="search-empty">Try another word, phrase, or book.</p>}
      {result && result.hits.length > 0 && (
        <ol className="search-hits">
          {result.hits.map((hit) => (
            <li key={hit.anchor}>
              <AppLink href={readerAddress([{ start: hit.anchor, end: hit.anchor }], editionId)}>{displayReference(hit.anchor)}</AppLink>
              <p className="hit-text">
                <HitText text={hit.text} query={query} />
              </p>
            </li>
          ))}
        </ol>
      )}
      {pager && result && result.total > 0 && (
        <nav className="pager" aria-label="Search results pages">
          {pager.previous !== null ? <AppLink href={pageLink(pager.previous)}>Previous results</AppLink> : <span aria-disabled="true">Previous results</span>}
          <span className="pager-page">{`Page ${pager.page} of ${pager.pages}`}</span>
          {pager.next !== null ? <AppLink href={pageLink(pager.next)}>Next results</AppLink> : <span aria-disabled="true">Next results</span>}
        </nav>
      )}
    </section>
  );
}
