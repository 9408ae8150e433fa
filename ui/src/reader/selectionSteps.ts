// Changing the verse selection of the reading page: applying or clearing it loads the page anew,
// the selection popup's choice changes the address in place.

import type { Edition } from "../scripture/catalog";
import { formatReference, parseReference, readerAddress, type ReferenceRange } from "../scripture/references";
import { SESSION_KEYS, removePreference, writeJson } from "../shell/storage";
import { currentLocation, type LoadedAddress } from "./loadedAddress";
import { navigate } from "./navigation";
import { chapterAddress, parseReaderAddress } from "./readerAddress";
import { readingPlan } from "./readingPlan";

export interface ChapterPlace {
  book: string;
  chapter: number;
}

/** The chapter of the first range, or null without ranges. */
export function firstChapter(ranges: readonly ReferenceRange[]): ChapterPlace | null {
  const first = ranges[0];
  if (!first) return null;
  const parsed = parseReference(first.start);
  return { book: parsed.book.code, chapter: parsed.chapter };
}

/** The whole chapter again, keeping the scroll offset for the return. */
export function clearSelection(ranges: readonly ReferenceRange[], editionId: string): void {
  const place = firstChapter(ranges);
  if (!place) return;
  removePreference(SESSION_KEYS.studyOrigin, "session");
  const address = chapterAddress(place.book, place.chapter, editionId);
  writeJson(SESSION_KEYS.readingReturn, { url: address, y: Math.round(window.scrollY), focusId: "reading" }, "session");
  navigate(address);
}

/** The verses from–through of the first chapter. */
export function applySelection(ranges: readonly ReferenceRange[], editionId: string, from: number, through: number): void {
  const place = firstChapter(ranges);
  if (!place) return;
  removePreference(SESSION_KEYS.studyOrigin, "session");
  removePreference(SESSION_KEYS.readingReturn, "session");
  navigate(
    readerAddress(
      [{ start: formatReference(place.book, place.chapter, from), end: formatReference(place.book, place.chapter, through) }],
      editionId,
    ),
  );
}

export type SelectedInPlace = Pick<LoadedAddress, "pathname" | "search" | "address"> & { plan: NonNullable<LoadedAddress["plan"]> };

/** Pushes the chosen ranges' address (a study in progress ends) and returns the workspace's new place. */
export function selectInPlace(chosen: readonly ReferenceRange[], edition: Edition, panelOpen: boolean): SelectedInPlace {
  const address = readerAddress(chosen, edition.editionId);
  const { pathname, search } = currentLocation();
  if (pathname + search !== address) window.history.pushState(null, "", address);
  if (panelOpen) {
    removePreference(SESSION_KEYS.studyOrigin, "session");
    removePreference(SESSION_KEYS.studyTrail, "session");
  }
  const next = currentLocation();
  const nextAddress = parseReaderAddress(next.pathname, next.search);
  return { pathname: next.pathname, search: next.search, address: nextAddress, plan: readingPlan(nextAddress, next.search) };
}
