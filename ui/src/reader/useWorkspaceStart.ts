// Start of the workspace: the focus flag, the saved position and the way back from a study. The
// stored values are read once per mount without changing them; the one-shot keys are removed and
// the address replaced in an effect, which may run again without changing the outcome.

import { useEffect, useRef, useState, type RefObject } from "react";
import { LOCAL_KEYS, SESSION_KEYS, readPreference, removePreference, writePreference } from "../shell/storage";
import { currentLocation, type PageLocation } from "./loadedAddress";
import { clearFocusReading, isFocusReadingMarked } from "./navigation";
import { readerStart, type StartDecision } from "./readerStart";

export interface WorkspaceStart {
  decision: StartDecision;
  /** Where the page stands once the start has replaced the address. */
  location: PageLocation;
  focusReading: boolean;
}

export function readWorkspaceStart(): WorkspaceStart {
  const { pathname, search } = currentLocation();
  const decision = readerStart({
    pathname,
    search,
    savedPosition: readPreference(LOCAL_KEYS.position),
    readingReturn: readPreference(SESSION_KEYS.readingReturn, "session"),
    studyOrigin: readPreference(SESSION_KEYS.studyOrigin, "session"),
  });
  const replaced = decision.replaceAddress === null ? null : new URL(decision.replaceAddress, window.location.href);
  return {
    decision,
    location: replaced ? { pathname: replaced.pathname, search: replaced.search } : { pathname, search },
    focusReading: isFocusReadingMarked() || decision.focusReading,
  };
}

export function applyWorkspaceStart({ decision }: WorkspaceStart): void {
  clearFocusReading();
  removePreference(SESSION_KEYS.readingReturn, "session");
  if (decision.replaceAddress !== null) window.history.replaceState(null, "", decision.replaceAddress);
  if (decision.removeStudyOrigin) removePreference(SESSION_KEYS.studyOrigin, "session");
  if (decision.studyReturn !== null) writePreference(SESSION_KEYS.studyReturn, decision.studyReturn, "session");
}

export interface StartState {
  location: PageLocation;
  restoreY: number | null;
  /** True until the first settled load has moved focus to the reading region. */
  focusPending: RefObject<boolean>;
}

/** Call before the hooks that load: its effect must run first. */
export function useWorkspaceStart(): StartState {
  const [start] = useState(readWorkspaceStart);
  const focusPending = useRef(start.focusReading);
  useEffect(() => applyWorkspaceStart(start), [start]);
  return { location: start.location, restoreY: start.decision.restoreY, focusPending };
}
