// The place in a study list a reader left from: the scroll position and the study followed,
// kept in session storage per list address and restored when that list is shown again.
import { useEffect, type MouseEvent } from "react";
import { isPlainClick } from "../../library/libraryLinks";
import { readPreference, sessionKeyFor, writePreference } from "../../shell/storage";

/** The attribute that names a study's links, so the remembered study can be focused. */
export const STUDY_LINK_ATTRIBUTE = "data-hebrew-study";

export function rememberStudyLink(event: MouseEvent<HTMLAnchorElement>, listAddress: string, slug: string): void {
  if (!isPlainClick(event)) return;
  writePreference(sessionKeyFor.hebrewScroll(listAddress), String(window.scrollY), "session");
  writePreference(sessionKeyFor.hebrewFocus(listAddress), slug, "session");
}

/** Restores the remembered place once `ready` (index in, no study open, no occurrences loading). */
export function useRestoredStudyList(listAddress: string, ready: boolean): void {
  useEffect(() => {
    if (!ready) return;
    const frame = requestAnimationFrame(() => {
      const scroll = Number(readPreference(sessionKeyFor.hebrewScroll(listAddress), "session"));
      if (Number.isFinite(scroll) && scroll > 0) window.scrollTo(0, scroll);
      const slug = readPreference(sessionKeyFor.hebrewFocus(listAddress), "session");
      if (slug === null) return;
      const link = Array.from(document.querySelectorAll<HTMLElement>(`[${STUDY_LINK_ATTRIBUTE}]`)).find(
        (element) => element.getAttribute(STUDY_LINK_ATTRIBUTE) === slug,
      );
      link?.focus({ preventScroll: true });
    });
    return () => cancelAnimationFrame(frame);
  }, [listAddress, ready]);
}
