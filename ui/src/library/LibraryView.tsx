// The study library: the page frame, the collection navigation, the overview or the current
// collection's panel from the registry, and the "Recent and saved" shelves.
import { useCallback, useEffect, useMemo, useRef, useState, type MouseEvent, type ReactNode, type RefObject } from "react";
import { releaseProfile } from "../content/releaseProfile";
import { AppLink } from "../shell/AppLink";
import { useAppContext } from "../shell/appContext";
import { PageFrame } from "../shell/PageFrame";
import { DOWNLOADS_LINK, policyLinks } from "../shell/websiteLinks";
import { filterByQuery, type LibraryCollections } from "./collectionMatch";
import { CollectionNavigation } from "./CollectionNavigation";
import { collectionLabel, OVERVIEW_ADDRESS, type CollectionId } from "./collections";
import { CollectionSearch, isSearchableCollection } from "./CollectionSearch";
import type { LibraryBookmarks, LibraryNavigate } from "./embeddedViews";
import { isPlainClick } from "./libraryLinks";
import type { LibraryRoute } from "./libraryRoute";
import { libraryShelves } from "./libraryShelves";
import { OverviewCards, OverviewIntro } from "./LibraryOverview";
import { RecentShelves } from "./RecentShelves";
import { RegisteredView } from "./RegisteredView";
import { useLibraryIndex, type LibraryIndexState } from "./useLibraryIndex";
import { useLibraryLists } from "./useLibraryLists";
import { useLibraryLocation } from "./useLibraryLocation";
import { VIEW_REGISTRY } from "./viewRegistry";
import "./library.css";

export const LIBRARY_LOADING = "Loading the Study Library…";
export const LIBRARY_LOADING_LABEL = "Loading the Study Library";
export const BACK_TO_LIBRARY = "← Back to Study Library";

interface PanelContext {
  route: LibraryRoute;
  query: string;
  collections: LibraryCollections;
  bookmarks: LibraryBookmarks;
  navigate: LibraryNavigate;
  onLinksChanged: () => void;
  installed: (id: CollectionId) => boolean;
  /** Follows a card or link with a plain click in-page and brings the top of the page into view. */
  openWithFocus: (event: MouseEvent<HTMLAnchorElement>, address: string) => void;
}

function CollectionPanel({ view, context }: { view: CollectionId; context: PanelContext }): ReactNode {
  const { route, query, collections, bookmarks, navigate, onLinksChanged } = context;
  const shared = { installed: context.installed(view), query };
  const titled = { ...shared, title: collectionLabel(view) };
  const queryView = { query, navigate };
  switch (view) {
    case "comparisons": {
      const entries = filterByQuery(collections.comparisons, route.q);
      return <RegisteredView id={view} {...shared} props={{ route, entries, bookmarks, coveredBooks: collections.coveredBooks, navigate }} />;
    }
    case "articles":
      return <RegisteredView id={view} {...shared} props={{ route, entries: filterByQuery(collections.articles, route.q), bookmarks }} />;
    case "lexicon":
      return <RegisteredView id={view} {...shared} props={{ route, entries: filterByQuery(collections.words, route.q), bookmarks }} />;
    case "hebrew":
      return <RegisteredView id={view} {...titled} props={{ navigate, bookmarks }} />;
    case "research":
    case "connections":
      return <RegisteredView id={view} {...titled} props={{ navigate, embedded: true }} />;
    case "commentaries":
      return <RegisteredView id={view} {...titled} props={{ navigate, onLinksChanged }} />;
    case "encyclopedias":
      return <RegisteredView id={view} {...titled} props={{ ...queryView, onLinksChanged }} />;
    case "parallels":
    case "lectionary":
    case "packets":
    case "fulltext":
      return <RegisteredView id={view} {...titled} props={queryView} />;
  }
}

/** The study or lemma page when the route selects an entry of the index, else null. */
function entryPageFor(context: PanelContext): ReactNode | null {
  const { route, query, collections, bookmarks } = context;
  const { index } = collections;
  const profileInstalled = (id: "studyPage" | "lemmaPage") => VIEW_REGISTRY[id].installed(releaseProfile, index);
  if (route.view === "articles" && route.article !== "") {
    const study = index.articles.find((entry) => entry.slug === route.article);
    if (study) {
      const props = { route, index, item: study, bookmarks };
      return <RegisteredView id="studyPage" props={props} installed={profileInstalled("studyPage")} query={query} title={study.title} />;
    }
  }
  if (route.view === "lexicon" && route.lemma !== "") {
    const word = index.words.find((entry) => entry.lemmaId === route.lemma);
    if (word) {
      const props = { route, index, item: word, bookmarks };
      return <RegisteredView id="lemmaPage" props={props} installed={profileInstalled("lemmaPage")} query={query} title={word.lemma} />;
    }
  }
  return null;
}

function Results({ state, context }: { state: LibraryIndexState; context: PanelContext | null }): ReactNode {
  if (state.status === "failed") {
    return (
      <p className="library-alert" role="alert">
        {state.message}
      </p>
    );
  }
  if (context === null) {
    return <div className="loading-placeholder library-placeholder" role="status" aria-label={LIBRARY_LOADING_LABEL} />;
  }
  const { view } = context.route;
  if (view === "overview") {
    return <OverviewCards counts={context.collections.index} installed={context.installed} onOpen={context.openWithFocus} />;
  }
  return <CollectionPanel view={view} context={context} />;
}

function useOpenWithFocus(navigate: LibraryNavigate, mainRef: RefObject<HTMLElement | null>) {
  const open = useCallback(
    (address: string) => {
      navigate(address);
      requestAnimationFrame(() => {
        mainRef.current?.focus({ preventScroll: true });
        window.scrollTo(0, 0);
      });
    },
    [navigate, mainRef],
  );
  const openLink = useCallback(
    (event: MouseEvent<HTMLAnchorElement>, address: string) => {
      if (!isPlainClick(event)) return;
      event.preventDefault();
      open(address);
    },
    [open],
  );
  return { open, openLink };
}

export function LibraryView(): ReactNode {
  const { offline } = useAppContext();
  const [mounted, setMounted] = useState(false);
  useEffect(() => setMounted(true), []);
  const { query, route, boxText, setBoxText, navigate } = useLibraryLocation();
  const { lists, bookmarks, rereadLinks } = useLibraryLists();
  const indexState = useLibraryIndex();
  const mainRef = useRef<HTMLElement>(null);
  const { open, openLink } = useOpenWithFocus(navigate, mainRef);

  const collections = indexState.status === "ready" ? indexState.collections : null;
  const context = useMemo<PanelContext | null>(() => {
    if (collections === null) return null;
    const installed = (id: CollectionId) => VIEW_REGISTRY[id].installed(releaseProfile, collections.index);
    return { route, query, collections, bookmarks, navigate, onLinksChanged: rereadLinks, installed, openWithFocus: openLink };
  }, [collections, route, query, bookmarks, navigate, rereadLinks, openLink]);

  const entryPage = context && entryPageFor(context);
  const view = route.view;
  return (
    <PageFrame
      skipLabel="Skip to Library results"
      mainId="library-results"
      mainLabel="Library results"
      brandHref="/"
      navigation={[
        { label: "Read", href: "/" },
        { label: "Library", href: "/library", current: true },
        { label: "Sources & Editions", href: "/about/sources" },
        DOWNLOADS_LINK,
      ]}
      footerNavigation={{
        label: "Policies and support",
        links: [{ label: "Sources", href: "/about/sources" }, ...policyLinks(offline), DOWNLOADS_LINK],
      }}
      mainRef={mainRef}
    >
      {!mounted ? (
        <p role="status">{LIBRARY_LOADING}</p>
      ) : (
        <div className="library-body">
          <CollectionNavigation view={view} onOpen={open} onBrowse={openLink} />
          {entryPage ?? (
            <>
              {view === "overview" && <OverviewIntro />}
              {view === "articles" && (
                <p className="library-back">
                  <AppLink href={OVERVIEW_ADDRESS}>{BACK_TO_LIBRARY}</AppLink>
                </p>
              )}
              {isSearchableCollection(view) && (
                <CollectionSearch
                  view={view}
                  route={route}
                  boxText={boxText}
                  onBoxText={setBoxText}
                  showForm={context === null || context.installed(view)}
                />
              )}
              <div className="library-results">
                <Results state={indexState} context={context} />
              </div>
              {context && <RecentShelves shelves={libraryShelves(lists)} />}
            </>
          )}
        </div>
      )}
    </PageFrame>
  );
}
