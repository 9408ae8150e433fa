// The library view "Search resource text": the search form, the results of the worker, and the
// context reader when a resource is open. State lives in the address; links move in-page.
import { useEffect, useMemo, useState, type FormEvent, type MouseEvent, type ReactNode } from "react";
import { BOOKS } from "../../scripture/canon";
import { readPreference, sessionKeyFor, writePreference } from "../../shell/storage";
import type { QueryViewProps } from "../embeddedViews";
import { isPlainClick } from "../libraryLinks";
import { ContextReader } from "./ContextReader";
import { matchAddress, readFulltextParams, resultsAddress, searchAddress, type SearchChange } from "./fulltextAddress";
import { linkTarget, SearchResultList } from "./SearchResultList";
import { QUERY_MAX_LENGTH } from "./queryParser";
import { COLLECTION_KEYS, isCollectionKey, SEARCH_COLLECTIONS } from "./searchCollections";
import { installedCollections } from "./searchInstall";
import { SEARCH_MESSAGES } from "./searchMessages";
import type { SearchHit, SearchResults } from "./searchTypes";
import { useLibrarySearch } from "./useLibrarySearch";
import "./fulltext.css";

function collectionOptions(results: SearchResults | null, installed: ReadonlySet<string>) {
  const counted = (label: string, count: number | undefined) => (count === undefined ? label : `${label} (${count})`);
  const all = results === null ? undefined : COLLECTION_KEYS.reduce((sum, key) => sum + results.counts[key], 0);
  return [
    { value: "", label: counted("All collections", all) },
    ...SEARCH_COLLECTIONS.map(({ key, label }) => ({
      value: key,
      label: `${counted(label, results?.counts[key])}${installed.has(key) ? "" : " (not installed)"}`,
    })),
  ];
}

export function FulltextView({ query, navigate }: QueryViewProps): ReactNode {
  const params = useMemo(() => readFulltextParams(query), [query]);
  const installed = useMemo(() => installedCollections(), []);
  const notInstalled = isCollectionKey(params.collection) && !installed.has(params.collection);
  const search = useLibrarySearch(params, !notInstalled);
  const [box, setBox] = useState(params.q);
  const results = resultsAddress(query);

  useEffect(() => setBox(params.q), [params.q, params.collection, params.searchBook, params.page, params.resource]);

  const shown = search.results !== null && !search.busy && params.resource === "";
  useEffect(() => {
    if (!shown) return;
    const frame = requestAnimationFrame(() => {
      const scroll = Number(readPreference(sessionKeyFor.searchScroll(results), "session"));
      if (Number.isFinite(scroll) && scroll > 0) window.scrollTo(0, scroll);
      const target = readPreference(sessionKeyFor.searchFocus(results), "session");
      const link = Array.from(document.querySelectorAll<HTMLElement>("[data-search-target]")).find(
        (element) => element.dataset.searchTarget === target,
      );
      link?.focus({ preventScroll: true });
    });
    return () => cancelAnimationFrame(frame);
  }, [shown, results]);

  if (params.resource !== "") {
    return <ContextReader params={params} backAddress={results} navigate={navigate} />;
  }

  const change = (changes: SearchChange) => navigate(searchAddress(query, changes));
  const submit = (event: FormEvent) => {
    event.preventDefault();
    change({ q: box.trim(), page: "" });
  };
  const follow = (event: MouseEvent<HTMLAnchorElement>, hit: SearchHit, block: number) => {
    if (!isPlainClick(event)) return;
    event.preventDefault();
    writePreference(sessionKeyFor.searchScroll(results), String(window.scrollY), "session");
    writePreference(sessionKeyFor.searchFocus(results), linkTarget(hit, block), "session");
    navigate(matchAddress(query, hit.doc.id, block));
  };

  return (
    <div className="fulltext">
      <h1>Search resource text</h1>
      <p>Search the included studies, historical commentaries and encyclopedias. Scripture search remains available in the reader.</p>
      <form role="search" aria-label="Search resource text · Words or a quoted phrase" onSubmit={submit}>
        <label>
          <span>Search resource text · Words or a quoted phrase</span>
          <input
            type="search"
            value={box}
            maxLength={QUERY_MAX_LENGTH}
            placeholder={'baptism forgiveness or "forgiveness of sins"'}
            onChange={(event) => setBox(event.target.value)}
          />
        </label>
        <button type="submit">Search</button>
      </form>
      <p className="fulltext-help">
        All words must occur in the same paragraph or block. Quotation marks require consecutive words. Matches ignore case and accents; no
        synonyms are added.
      </p>
      <div className="fulltext-filters">
        <label>
          <span>Collection</span>
          <select value={params.collection} onChange={(event) => change({ collection: event.target.value, page: "" })}>
            {collectionOptions(search.results, installed).map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
        </label>
        <label>
          <span>Source book</span>
          <select value={params.searchBook} onChange={(event) => change({ searchBook: event.target.value, page: "" })}>
            <option value="">All books and resources</option>
            {BOOKS.map((book) => (
              <option key={book.code} value={book.code}>
                {book.name}
              </option>
            ))}
          </select>
        </label>
      </div>
      {params.searchBook !== "" && (
        <p className="fulltext-note">
          Book filtering uses recorded commentary chapter groups and textual-comparison anchors. Word studies and encyclopedia entries have no
          assigned Bible-book coverage and are excluded.
        </p>
      )}
      {search.error !== null && (
        <p role="alert" className="fulltext-alert">
          {search.error} No complete result count is available.
        </p>
      )}
      {search.busy && <p role="status">Searching the Library…</p>}
      {params.q.trim() === "" && <p>Try a term that appears inside a study, or search across commentaries.</p>}
      {notInstalled && <p>{SEARCH_MESSAGES.notInstalled}</p>}
      {search.results !== null && (
        <SearchResultList
          results={search.results}
          query={params.q}
          matchHref={(hit, block) => matchAddress(query, hit.doc.id, block)}
          onFollow={follow}
          onPage={(page) => change({ page: String(page) })}
        />
      )}
    </div>
  );
}
