// The heading of the three index collections and their "Find in this collection" form. Searching
// loads the page anew with the trimmed text from page 1.
import { useId, type FormEvent, type ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import { collectionAddress, collectionLabel } from "./collections";
import { buildLibraryAddress, type LibraryRoute } from "./libraryRoute";

export type SearchableCollection = "comparisons" | "articles" | "lexicon";

export const SEARCH_HELP: Readonly<Record<SearchableCollection, string>> = {
  comparisons: "Search passage references, titles, summaries and study metadata.",
  articles: "Search study titles, Greek headwords, transliterations, glosses, descriptions, topics and tags.",
  lexicon: "Search indexed Greek lemmas, transliterations, Dodson glosses and source numbers.",
};

export function isSearchableCollection(view: string): view is SearchableCollection {
  return view in SEARCH_HELP;
}

/** The address a search loads: the route with `q` trimmed, page 1, no study or lemma. */
export function searchAddress(route: LibraryRoute, boxText: string): string {
  return buildLibraryAddress(route, { q: boxText.trim(), page: 1, article: "", lemma: "" });
}

export interface CollectionSearchProps {
  view: SearchableCollection;
  route: LibraryRoute;
  boxText: string;
  onBoxText: (text: string) => void;
  /** False when the collection's data is not installed: nothing to search. */
  showForm: boolean;
}

export function CollectionSearch({ view, route, boxText, onBoxText, showForm }: CollectionSearchProps): ReactNode {
  const id = useId();
  const submit = (event: FormEvent<HTMLFormElement>): void => {
    event.preventDefault();
    window.location.assign(searchAddress(route, boxText));
  };
  return (
    <header className="library-collection-header">
      <h1>{collectionLabel(view)}</h1>
      {showForm && (
        <form className="library-search" role="search" aria-labelledby={`${id}-label`} onSubmit={submit}>
          <label id={`${id}-label`} htmlFor={`${id}-box`}>
            Find in this collection
          </label>
          <div className="library-search-row">
            <input
              id={`${id}-box`}
              type="search"
              value={boxText}
              onChange={(event) => onBoxText(event.target.value)}
              aria-describedby={`${id}-help`}
            />
            <button type="submit">Search</button>
          </div>
          <p id={`${id}-help`} className="muted">
            {SEARCH_HELP[view]} <AppLink href={collectionAddress("fulltext")}>Search resource text →</AppLink>
          </p>
        </form>
      )}
    </header>
  );
}
