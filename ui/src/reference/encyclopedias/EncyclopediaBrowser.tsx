// The library view `encyclopedias`: the heading index, or one entry when `entry` is set. The
// catalog is one letter's files for a plain letter index, else the full catalog.
import type { ReactNode } from "react";
import type { LinksChangedProps, QueryViewProps } from "../../library/embeddedViews";
import { findEntry } from "./articleRelations";
import { BROWSER_TEXTS } from "./browserTexts";
import { catalogLetter, readEncyclopediaQuery } from "./encyclopediaAddress";
import type { ArticleLoader } from "./encyclopediaArticle";
import { EncyclopediaArticleView } from "./EncyclopediaArticleView";
import type { EncyclopediaCatalog } from "./encyclopediaCatalog";
import { EncyclopediaIndex } from "./EncyclopediaIndex";
import { LoadFailure } from "./LoadFailure";
import { sharedFullCatalog } from "./headingMatches";
import { packagedCatalog, useBrowserCatalog, type CatalogSource, type CatalogState } from "./useBrowserCatalog";
import { WorkUnavailable } from "./WorkUnavailable";
import "./encyclopedias.css";

export interface EncyclopediaBrowserProps extends QueryViewProps, LinksChangedProps {
  /** Content sources; tests pass their own. */
  catalogSource?: CatalogSource;
  loadArticle?: ArticleLoader;
  /** The run's full catalog (front-matter links). */
  fullCatalog?: () => Promise<EncyclopediaCatalog>;
}

function CatalogProblem({ state, retry }: { state: CatalogState; retry: () => void }): ReactNode {
  if (state.status === "loading") return <p role="status">{BROWSER_TEXTS.loading}</p>;
  return state.status === "failed" ? <LoadFailure message={state.message} onRetry={retry} /> : null;
}

const hasWork = (catalog: EncyclopediaCatalog, work: string) => work === "" || catalog.works.some((candidate) => candidate.id === work);

export function EncyclopediaBrowser(props: EncyclopediaBrowserProps): ReactNode {
  const { query: search, navigate, onLinksChanged, catalogSource = packagedCatalog, loadArticle, fullCatalog = sharedFullCatalog } = props;
  const query = readEncyclopediaQuery(search);
  const { state, retry } = useBrowserCatalog(query.entry === "" ? catalogLetter(query) : null, catalogSource);
  const catalog = state.status === "ready" ? state.catalog : null;

  if (query.entry === "") {
    const missingWork = catalog !== null && !hasWork(catalog, query.work);
    const placeholder = catalog === null ? <CatalogProblem state={state} retry={retry} /> : missingWork ? <WorkUnavailable work={query.work} /> : null;
    return <EncyclopediaIndex query={query} catalog={catalog} placeholder={placeholder} navigate={navigate} fullCatalog={fullCatalog} />;
  }
  if (catalog === null) {
    return (
      <section className="encyclopedia-browser" aria-label={BROWSER_TEXTS.heading}>
        <CatalogProblem state={state} retry={retry} />
      </section>
    );
  }
  const entry = hasWork(catalog, query.work) ? findEntry(catalog, query.work, query.entry) : undefined;
  if (entry === undefined) {
    return (
      <section className="encyclopedia-browser" aria-label={BROWSER_TEXTS.heading}>
        <WorkUnavailable work={hasWork(catalog, query.work) ? null : query.work} />
      </section>
    );
  }
  return (
    <EncyclopediaArticleView
      key={`${entry.work}:${entry.id}`}
      query={query}
      catalog={catalog}
      entry={entry}
      navigate={navigate}
      onLinksChanged={onLinksChanged}
      {...(loadArticle ? { loadArticle } : {})}
    />
  );
}
