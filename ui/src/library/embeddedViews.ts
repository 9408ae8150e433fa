// What the library shell hands each kind of collection view (the embedded-view contract).
import type { NewRecentEntry, RecentEntry } from "../shell/storage";
import type { ComparisonUnit, LemmaEntry, LibraryIndex, WordStudy } from "./libraryIndex";
import type { LibraryRoute } from "./libraryRoute";

/**
 * In-page navigation: a "/library" address moves inside the page (a new history entry, or the
 * current one replaced for in-view choices such as a search word), any other loads the page.
 */
export type LibraryNavigate = (address: string, options?: { readonly replace?: boolean }) => void;

/** The stored bookmarks as shown, and the toggle (at most 30, newest first). */
export interface LibraryBookmarks {
  readonly list: readonly RecentEntry[];
  isSaved(url: string): boolean;
  toggle(entry: NewRecentEntry): void;
}

/** Views that read their own parameters from the query string the shell passes. */
export interface QueryViewProps {
  query: string;
  navigate: LibraryNavigate;
}

/** Views that read the address themselves. */
export interface SelfAddressedViewProps {
  navigate: LibraryNavigate;
}

/** Views whose links can change the recent-studies and bookmark lists the shelves show. */
export interface LinksChangedProps {
  onLinksChanged: () => void;
}

/** The three collections of the library index: their entries already filtered by `q` and ordered. */
export interface IndexCollectionProps<T> {
  route: LibraryRoute;
  entries: readonly T[];
  bookmarks: LibraryBookmarks;
}

export interface IndexPageProps<T> {
  route: LibraryRoute;
  index: LibraryIndex;
  item: T;
  bookmarks: LibraryBookmarks;
}

/** Props by registered view: the twelve collections, the study page and the lemma page. */
export interface EmbeddedViewProps {
  comparisons: IndexCollectionProps<ComparisonUnit> & { coveredBooks: ReadonlySet<string>; navigate: LibraryNavigate };
  articles: IndexCollectionProps<WordStudy>;
  lexicon: IndexCollectionProps<LemmaEntry>;
  hebrew: SelfAddressedViewProps & { bookmarks: LibraryBookmarks };
  research: SelfAddressedViewProps & { embedded: true };
  connections: SelfAddressedViewProps & { embedded: true };
  commentaries: SelfAddressedViewProps & LinksChangedProps;
  parallels: QueryViewProps;
  lectionary: QueryViewProps;
  encyclopedias: QueryViewProps & LinksChangedProps;
  packets: QueryViewProps;
  fulltext: QueryViewProps;
  studyPage: IndexPageProps<WordStudy>;
  lemmaPage: IndexPageProps<LemmaEntry>;
}

export type RegisteredViewId = keyof EmbeddedViewProps;
