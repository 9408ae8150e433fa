// "Find a passage": the search form, its filters, the results of the current page and the pager.
import { useEffect, useId, useMemo, useState, type ReactNode, type RefObject } from "react";
import { longDate } from "./calendarDates";
import type { CalendarTable } from "./calendarTypes";
import { clearedSearchAddress, matchAddress, searchAddress, searchPageAddress, submittedSearchAddress, type LectionaryState } from "./lectionaryState";
import { SEARCH_COVERAGE_TEXT } from "./lectionaryTexts";
import { churchYears, seriesLabel } from "./observances";
import { passageSearch, searchPage, type SearchMatch, type SearchResult } from "./passageSearch";
import { FollowLink } from "./FollowLink";

export interface PassageSearchProps {
  table: CalendarTable;
  query: string;
  state: LectionaryState;
  navigate: (address: string) => void;
  /** Opening a match: the view moves focus to "Browse by date" afterwards. */
  openMatch: (address: string) => void;
  resultsHeading: RefObject<HTMLHeadingElement | null>;
  /** Paging: the view moves focus to the results heading afterwards. */
  turnPage: (address: string) => void;
}

type Outcome = { kind: "none" } | { kind: "error"; message: string } | { kind: "results"; results: SearchResult[] };

function runSearch(table: CalendarTable, state: LectionaryState): Outcome {
  const { query, filters } = state.search;
  if (query === null) return { kind: "none" };
  try {
    return { kind: "results", results: passageSearch(table, query, filters) };
  } catch (error) {
    return { kind: "error", message: (error as Error).message };
  }
}

export function PassageSearch({ table, query, state, navigate, openMatch, resultsHeading, turnPage }: PassageSearchProps): ReactNode {
  const ids = useId();
  const [text, setText] = useState(state.search.query ?? "");
  useEffect(() => setText(state.search.query ?? ""), [state.search.query]);
  const outcome = useMemo(() => runSearch(table, state), [table, state]);
  const { series, cycle, churchYear } = state.search.filters;

  return (
    <section className="lectionary-search" aria-labelledby={`${ids}-heading`}>
      <h2 id={`${ids}-heading`}>Find a passage</h2>
      <form
        className="lectionary-search-form"
        role="search"
        onSubmit={(event) => {
          event.preventDefault();
          navigate(submittedSearchAddress(query, text));
        }}
      >
        <label htmlFor={`${ids}-query`}>Book, chapter, or verse</label>
        <input
          id={`${ids}-query`}
          type="search"
          value={text}
          placeholder="Isaiah · Isaiah 53 · Isaiah 53:5"
          onChange={(event) => setText(event.target.value)}
        />
        <button type="submit">Search</button>
      </form>
      <p className="lectionary-help">
        Find appointments containing any part of your passage. Book abbreviations and verse ranges work too.
      </p>
      <div className="lectionary-filters">
        <label>
          Search lectionary
          <select
            value={series ?? ""}
            onChange={(event) => navigate(searchAddress(query, { searchSeries: event.target.value, searchCycle: "" }))}
          >
            <option value="">Both lectionaries</option>
            <option value="one-year">One-Year</option>
            <option value="three-year">Three-Year</option>
          </select>
        </label>
        <label>
          Three-Year cycle
          <select
            value={cycle ?? ""}
            disabled={series === "one-year"}
            onChange={(event) => {
              const chosen = event.target.value;
              navigate(searchAddress(query, chosen === "" ? { searchCycle: "" } : { searchCycle: chosen, searchSeries: "three-year" }));
            }}
          >
            <option value="">All cycles</option>
            {["A", "B", "C"].map((letter) => (
              <option key={letter} value={letter}>
                Series {letter}
              </option>
            ))}
          </select>
        </label>
        <label>
          Search church year
          <select value={churchYear ?? ""} onChange={(event) => navigate(searchAddress(query, { searchYear: event.target.value }))}>
            <option value="">All bundled years</option>
            {churchYears(table).map((year) => (
              <option key={year} value={year}>
                {year}
              </option>
            ))}
          </select>
        </label>
        {state.search.query !== null && (
          <button
            type="button"
            onClick={() => {
              setText("");
              navigate(clearedSearchAddress(query));
            }}
          >
            Clear search
          </button>
        )}
      </div>
      {outcome.kind === "error" && (
        <p className="lectionary-alert" role="alert">
          {outcome.message}
        </p>
      )}
      {outcome.kind === "results" && (
        <SearchResults
          query={query}
          state={state}
          results={outcome.results}
          openMatch={openMatch}
          resultsHeading={resultsHeading}
          turnPage={turnPage}
        />
      )}
      <p className="lectionary-note">{SEARCH_COVERAGE_TEXT}</p>
    </section>
  );
}

interface SearchResultsProps {
  query: string;
  state: LectionaryState;
  results: readonly SearchResult[];
  openMatch: (address: string) => void;
  resultsHeading: RefObject<HTMLHeadingElement | null>;
  turnPage: (address: string) => void;
}

function resultCount(count: number, page: number, pages: number): string {
  return `${count} matching observance${count === 1 ? "" : "s"} · Page ${page} of ${pages}`;
}

function SearchResults({ query, state, results, openMatch, resultsHeading, turnPage }: SearchResultsProps): ReactNode {
  const shown = searchPage(results, state.search.page);
  return (
    <div className="lectionary-results">
      <h3 ref={resultsHeading} tabIndex={-1}>
        Results for “{state.search.query}”
      </h3>
      <p role="status">{results.length === 0 ? "No matching appointments in the bundled calendars." : resultCount(results.length, shown.page, shown.pages)}</p>
      <ol className="lectionary-result-list">
        {shown.items.map((result) => (
          <li key={result.observance.id}>
            <p className="lectionary-eyebrow">
              {seriesLabel(result.observance)} · {result.observance.churchYear}
            </p>
            <p className="lectionary-result-title">
              {result.observance.title}
              {result.observance.alternative && " · alternative observance"}
            </p>
            <p>{longDate(result.observance.date)}</p>
            <ul>
              {result.matches.map((match) => (
                <MatchLine
                  key={`${match.readingIndex}-${match.choiceIndex}`}
                  match={match}
                  alternatives={result.observance.readings[match.readingIndex]?.choices.length ?? 1}
                  href={matchAddress(query, state, result.observance, match)}
                  openMatch={openMatch}
                />
              ))}
            </ul>
          </li>
        ))}
      </ol>
      {shown.pages > 1 && (
        <nav className="lectionary-pager" aria-label="Passage search pages">
          {shown.page > 1 && (
            <button type="button" onClick={() => turnPage(searchPageAddress(query, shown.page - 1))}>
              ← Previous results
            </button>
          )}
          {shown.page < shown.pages && (
            <button type="button" onClick={() => turnPage(searchPageAddress(query, shown.page + 1))}>
              Next results →
            </button>
          )}
        </nav>
      )}
    </div>
  );
}

function MatchLine({ match, alternatives, href, openMatch }: { match: SearchMatch; alternatives: number; href: string; openMatch: (address: string) => void }): ReactNode {
  return (
    <li>
      <FollowLink href={href} onFollow={openMatch}>
        {match.role}: {match.choice.label} →
      </FollowLink>
      {alternatives > 1 && ` · alternative choice ${match.choiceIndex + 1}`}
      {" · "}
      {match.optionalOnly ? "optional verses only" : "required verses overlap"}
      {match.choice.partialVerses && (
        <span className="lectionary-note"> This appointment names part of a verse; matching uses the complete verse.</span>
      )}
    </li>
  );
}
