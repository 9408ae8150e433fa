// The library's Hebrew collection: the study list, the word explorer's index and lemma pages,
// and the study reader. Everything it shows comes from the address, read once per query string.
import { useId, useMemo, useState, type FormEvent, type ReactNode } from "react";
import { useLatestLoad } from "../../greek/useLatestLoad";
import { collectionAddress, OVERVIEW_ADDRESS } from "../../library/collections";
import type { EmbeddedViewProps, LibraryNavigate } from "../../library/embeddedViews";
import { hebrewStudyAddress } from "../../library/libraryRoute";
import { AppLink } from "../../shell/AppLink";
import type { LemmaIndex } from "../corpusDocuments";
import { CORPUS_MESSAGES } from "../corpusRelease";
import { useHebrewServices } from "../hebrewServices";
import { ExplorerRows } from "./ExplorerRows";
import { explorerHomeAddress, readHebrewRoute, STUDY_LIST_ADDRESS, studyListQuery, withParameters, type HebrewRoute } from "./explorerRoute";
import { ExplorerIndex, keptStudies } from "./explorerSearch";
import { EXPLORER_TEXTS } from "./explorerTexts";
import { LemmaPage } from "./LemmaPage";
import { StudyCards } from "./StudyCards";
import { useRestoredStudyList } from "./studyListMemory";
import { StudyReader } from "./StudyReader";
import "./explorer.css";

type CollectionProps = EmbeddedViewProps["hebrew"] & { route: HebrewRoute; query: string };

function SearchForm({ route, query, navigate }: { route: HebrewRoute; query: string; navigate: LibraryNavigate }): ReactNode {
  const id = useId();
  const [box, setBox] = useState(route.q);
  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    navigate(withParameters(query, { q: box.trim(), page: 1 }), { replace: true });
  };
  return (
    <form className="library-search" role="search" aria-labelledby={`${id}-label`} onSubmit={submit}>
      <label id={`${id}-label`} htmlFor={`${id}-box`}>
        {EXPLORER_TEXTS.searchLabel}
      </label>
      <div className="library-search-row">
        <input id={`${id}-box`} type="search" value={box} onChange={(event) => setBox(event.target.value)} aria-describedby={`${id}-help`} />
        <button type="submit">Search</button>
      </div>
      <p id={`${id}-help`} className="muted">
        {route.explorer ? EXPLORER_TEXTS.explorerSearchHelp : EXPLORER_TEXTS.studiesSearchHelp}{" "}
        <AppLink href={collectionAddress("fulltext")}>{EXPLORER_TEXTS.searchResourceText}</AppLink>
      </p>
    </form>
  );
}

function Header({ route, query, navigate }: { route: HebrewRoute; query: string; navigate: LibraryNavigate }): ReactNode {
  const back =
    route.hebrew !== ""
      ? { href: explorerHomeAddress(route.returnTo), label: EXPLORER_TEXTS.backToExplorer }
      : route.explorer
        ? { href: STUDY_LIST_ADDRESS, label: EXPLORER_TEXTS.backToStudies }
        : { href: OVERVIEW_ADDRESS, label: EXPLORER_TEXTS.backToLibrary };
  return (
    <header className="library-collection-header">
      <p className="library-back">
        <AppLink href={back.href}>{back.label}</AppLink>
      </p>
      {route.returnTo !== "" && (
        <p className="library-back">
          <AppLink href={route.returnTo}>{EXPLORER_TEXTS.returnToScripture}</AppLink>
        </p>
      )}
      <h1>{route.explorer ? EXPLORER_TEXTS.explorerHeading : EXPLORER_TEXTS.studiesHeading}</h1>
      {route.explorer && (
        <>
          <p>{EXPLORER_TEXTS.intro}</p>
          <p className="muted">{EXPLORER_TEXTS.help}</p>
        </>
      )}
      {route.hebrew === "" && <SearchForm route={route} query={query} navigate={navigate} />}
      {!route.explorer && (
        <div className="hebrew-studies-intro">
          <p className="library-eyebrow">{EXPLORER_TEXTS.typeLine}</p>
          <p>{EXPLORER_TEXTS.studiesBlurb}</p>
          <p>
            <AppLink href={explorerHomeAddress(route.returnTo)}>{EXPLORER_TEXTS.exploreWords}</AppLink>
          </p>
        </div>
      )}
    </header>
  );
}

function Footer(): ReactNode {
  return (
    <footer className="hebrew-explorer-footer muted">
      {"Original work of the "}
      <AppLink href={EXPLORER_TEXTS.oshbUrl}>Open Scriptures Hebrew Bible</AppLink>
      {", analysis under "}
      <AppLink href={EXPLORER_TEXTS.licenceUrl}>CC BY 4.0</AppLink>
      {". Orlenta derives the word index and occurrence display. Scripture text is public domain."}
    </footer>
  );
}

function Studies({ index, route, query, bookmarks }: Pick<CollectionProps, "route" | "query" | "bookmarks"> & { index: LemmaIndex }): ReactNode {
  const { corpus } = useHebrewServices();
  const onLemmaPage = route.hebrew !== "";
  const studies = useMemo(() => keptStudies(index.articles, onLemmaPage ? { key: route.hebrew } : { query: route.q }), [index, onLemmaPage, route.hebrew, route.q]);
  if (corpus.inventory.studiesCount === null) return <p className="library-notice">{CORPUS_MESSAGES.studiesNotInstalled}</p>;
  return <StudyCards studies={studies} query={query} page={route.page} returnTo={route.returnTo} onLemmaPage={onLemmaPage} bookmarks={bookmarks} />;
}

function HebrewCollection({ route, query, navigate, bookmarks }: CollectionProps): ReactNode {
  const { corpus, lexicon } = useHebrewServices();
  const index = useLatestLoad(() => corpus.lemmaIndex(), "index");
  const dictionary = useLatestLoad(route.explorer && lexicon.installed ? () => lexicon.index() : null, "dictionary");
  const occurrences = useLatestLoad(route.hebrew !== "" ? () => corpus.occurrences(route.hebrew) : null, route.hebrew);
  const indexValue = index.status === "ready" ? index.value : null;
  const dictionaryRows = dictionary.status === "ready" ? dictionary.value : null;
  const dictionarySettled = dictionary.status !== "loading";
  const explorer = useMemo(
    () => (indexValue !== null ? new ExplorerIndex(indexValue.lemmas, indexValue.articles, dictionarySettled ? dictionaryRows : null) : null),
    [indexValue, dictionaryRows, dictionarySettled],
  );
  useRestoredStudyList(hebrewStudyAddress(query, ""), indexValue !== null && occurrences.status !== "loading");

  let face: ReactNode = null;
  if (indexValue !== null && route.hebrew !== "") {
    face = (
      <>
        <Studies index={indexValue} route={route} query={query} bookmarks={bookmarks} />
        <LemmaPage
          route={route}
          query={query}
          index={indexValue}
          dictionary={dictionaryRows?.find((row) => row.key === route.hebrew)}
          occurrences={occurrences}
          navigate={navigate}
        />
      </>
    );
  } else if (indexValue !== null && route.explorer) {
    // Without the dictionary rows a search would miss their words: it waits for them.
    face = explorer !== null && (dictionarySettled || route.q.trim() === "") ? <ExplorerRows explorer={explorer} route={route} query={query} navigate={navigate} /> : null;
  } else if (indexValue !== null) {
    face = <Studies index={indexValue} route={route} query={query} bookmarks={bookmarks} />;
  }

  return (
    <section className="hebrew-collection" aria-label={route.explorer ? EXPLORER_TEXTS.explorerHeading : EXPLORER_TEXTS.studiesHeading}>
      <Header route={route} query={query} navigate={navigate} />
      {index.status === "failed" && (
        <p className="library-alert" role="alert">
          {index.message}
        </p>
      )}
      {(index.status === "loading" || index.status === "idle") && <p role="status">{EXPLORER_TEXTS.loadingIndex}</p>}
      {route.explorer && dictionary.status === "failed" && (
        <p className="library-alert" role="alert">{`${dictionary.message} ${EXPLORER_TEXTS.dictionaryKept}`}</p>
      )}
      {route.explorer && route.hebrew === "" && dictionary.status === "loading" && <p role="status">{EXPLORER_TEXTS.loadingDictionary}</p>}
      {face}
      {route.explorer && <Footer />}
    </section>
  );
}

export function HebrewCollectionView({ navigate, bookmarks }: EmbeddedViewProps["hebrew"]): ReactNode {
  // The shell draws this view anew for every query string.
  const query = window.location.search;
  const route = readHebrewRoute(query);
  if (route.article !== "") return <StudyReader slug={route.article} listQuery={studyListQuery(query)} />;
  return <HebrewCollection route={route} query={query} navigate={navigate} bookmarks={bookmarks} />;
}
