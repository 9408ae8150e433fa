// What the workspace shows for its address: the view, the edition, the reading plan, the loaded
// chapters or search page, and the error, with the load counter that drew it.

import type { Edition, SourceEditionId } from "../scripture/catalog";
import type { ChapterFile } from "../scripture/chapterData";
import type { ReaderView as SwitchView } from "../scripture/editionSwitch";
import type { SearchPage } from "../scripture/textSearch";
import { parseReaderAddress, type ReaderAddress } from "./readerAddress";
import type { ReadingPlan } from "./readingPlan";

export const SOURCE_READER_EDITIONS = ["WLC", "CVUL", "LXX2012"] as const satisfies readonly SourceEditionId[];
export type SourceReaderEdition = (typeof SOURCE_READER_EDITIONS)[number];

export type WorkspaceView =
  | { kind: "read" }
  | { kind: "search" }
  | { kind: "sources" }
  | { kind: "catalog" }
  | { kind: "research" }
  | { kind: "source-reader"; edition: SourceReaderEdition };

export interface LoadedAddress {
  counter: number;
  pathname: string;
  search: string;
  address: ReaderAddress;
  view: WorkspaceView;
  edition: Edition | null;
  plan: ReadingPlan | null;
  chapters: readonly ChapterFile[];
  searchResult: SearchPage | null;
  error: string | null;
  loading: boolean;
}

export interface PageLocation {
  pathname: string;
  search: string;
}

export function currentLocation(): PageLocation {
  return { pathname: window.location.pathname, search: window.location.search };
}

/** The state of an address before anything is loaded for it. */
export function freshLoad(counter: number, { pathname, search }: PageLocation): LoadedAddress {
  return {
    counter,
    pathname,
    search,
    address: parseReaderAddress(pathname, search),
    view: { kind: "read" },
    edition: null,
    plan: null,
    chapters: [],
    searchResult: null,
    error: null,
    loading: true,
  };
}

export function sourceReaderEdition(translation: string): SourceReaderEdition | null {
  return (SOURCE_READER_EDITIONS as readonly string[]).includes(translation) ? (translation as SourceReaderEdition) : null;
}

/** The view an edition switch keeps: the search, the sources page, the passage or the chapter. */
export function switchViewOf(loaded: LoadedAddress, chapter: { book: string; chapter: number } | null): SwitchView {
  const book = chapter?.book ?? "JHN";
  if (loaded.view.kind === "search") return { kind: "search", book, query: loaded.address.q, filter: loaded.address.book };
  if (loaded.view.kind === "sources") return { kind: "sources", book };
  if (loaded.plan?.selectionAsked) return { kind: "passage", book, ranges: loaded.plan.ranges };
  return { kind: "chapter", book, chapter: chapter?.chapter ?? 1 };
}
