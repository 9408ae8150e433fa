// Opening and closing the study panel: the ways back kept in session storage, then the page load.

import type { ReferenceRange } from "../scripture/references";
import { SESSION_KEYS, readPreference, removePreference, writeJson, writePreference } from "../shell/storage";
import { currentLocation } from "./loadedAddress";
import { navigate } from "./navigation";
import type { PanelMode } from "./readerAddress";
import { closePanelTarget, openPanelAddress } from "./studyPanel";

export interface OpenStudyPanel {
  /** The mode open now, or null on a reading page. */
  openMode: PanelMode | null;
  mode: PanelMode;
  ranges: readonly ReferenceRange[];
  editionId: string;
  /** The element that gets focus on the way back; the mode's tool unless given. */
  focusId?: string;
  unitId?: string;
}

/** A new study starts a new trail; the origin is the reading page it was opened from. */
export function openStudyPanel({ openMode, mode, ranges, editionId, focusId, unitId }: OpenStudyPanel): void {
  const panelOpen = openMode !== null;
  if (!panelOpen) removePreference(SESSION_KEYS.studyTrail, "session");
  if (!panelOpen || readPreference(SESSION_KEYS.studyOrigin, "session") === null) {
    const { pathname, search } = currentLocation();
    writeJson(
      SESSION_KEYS.studyOrigin,
      { url: pathname + search, y: Math.round(window.scrollY), focusId: focusId ?? `open-${mode}` },
      "session",
    );
  }
  navigate(openPanelAddress({ mode, ranges, edition: editionId, ...(unitId ? { unitId } : {}) }));
}

/** Back to the reading page the study was opened from, or the same page without the panel. */
export function closeStudyPanel(openMode: PanelMode | null): void {
  const origin = readPreference(SESSION_KEYS.studyOrigin, "session");
  removePreference(SESSION_KEYS.studyOrigin, "session");
  const { pathname, search } = currentLocation();
  const target = closePanelTarget(origin, pathname, search, openMode);
  if (target.kind === "origin") writeJson(SESSION_KEYS.readingReturn, target.place, "session");
  else writePreference(SESSION_KEYS.studyReturn, target.studyReturn, "session");
  navigate(target.address);
}
