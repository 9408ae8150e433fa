// The comparisons collection of the library: filters, count, one card per unit, the no-match
// notice and the pager.
import type { ReactNode } from "react";
import { unitAddress } from "../../greek/comparisons/unitRules";
import { displayPassage } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { Markdown } from "../../shell/Markdown";
import { BookmarkButton } from "../BookmarkButton";
import type { EmbeddedViewProps } from "../embeddedViews";
import type { ComparisonUnit } from "../libraryIndex";
import { buildLibraryAddress } from "../libraryRoute";
import { Pager } from "../Pager";
import { pageOf, PAGE_SIZES } from "../paging";
import { bookOptions, cardFooter, COMPARISON_TEXTS, countLine, filterComparisons, PRESENTATION_OPTIONS } from "./comparisonFilters";

function ComparisonCard({ unit, bookmarks }: { unit: ComparisonUnit } & Pick<EmbeddedViewProps["comparisons"], "bookmarks">): ReactNode {
  const href = unitAddress(unit);
  const ranges = displayPassage(unit.ranges);
  return (
    <li className="comparison-card">
      <p className="muted">
        {unit.presentation === "publisher-note" ? "Publisher-note comparison" : "Textual comparison"} · {ranges}
      </p>
      <BookmarkButton entry={{ url: href, label: unit.title, detail: ranges }} bookmarks={bookmarks} />
      <h3>
        <AppLink href={href}>{unit.title}</AppLink>
      </h3>
      <Markdown text={unit.summary} />
      <p className="muted">{cardFooter(unit)}</p>
      <AppLink href={href}>{COMPARISON_TEXTS.open}</AppLink>
    </li>
  );
}

export function ComparisonsView({ route, entries, bookmarks, coveredBooks, navigate }: EmbeddedViewProps["comparisons"]): ReactNode {
  const matching = filterComparisons(entries, route.book, route.kind);
  const shown = pageOf(matching, route.page, PAGE_SIZES.comparisons);
  return (
    <section className="comparisons-view" aria-label={COMPARISON_TEXTS.heading}>
      <h2>{COMPARISON_TEXTS.heading}</h2>
      <p>{COMPARISON_TEXTS.intro}</p>
      <div className="library-filters">
        <label>
          {COMPARISON_TEXTS.book}{" "}
          <select value={route.book} onChange={(event) => navigate(buildLibraryAddress(route, { book: event.target.value, page: 1 }))}>
            {bookOptions(coveredBooks, route.book).map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
        </label>
        <label>
          {COMPARISON_TEXTS.presentation}{" "}
          <select value={route.kind} onChange={(event) => navigate(buildLibraryAddress(route, { kind: event.target.value, page: 1 }))}>
            {PRESENTATION_OPTIONS.map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
        </label>
      </div>
      <p role="status">{countLine(matching.length)}</p>
      {shown.entries.length === 0 ? (
        <p className="library-empty">
          {COMPARISON_TEXTS.empty}
          <AppLink href={buildLibraryAddress(route, { book: "", kind: "", q: "", page: 1 })}>{COMPARISON_TEXTS.clear}</AppLink>
        </p>
      ) : (
        <ol className="comparison-cards">
          {shown.entries.map((unit) => (
            <ComparisonCard key={unit.id} unit={unit} bookmarks={bookmarks} />
          ))}
        </ol>
      )}
      <Pager route={route} page={shown.page} pageCount={shown.pageCount} />
    </section>
  );
}
