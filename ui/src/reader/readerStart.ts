// Where the reader starts: a saved position or a way back from a study restores its place.

export interface StoredPlace {
  url: string;
  y: unknown;
  focusId?: unknown;
}

function parsePlace(raw: string | null): StoredPlace | null {
  if (raw === null) return null;
  try {
    const value: unknown = JSON.parse(raw);
    if (typeof value === "object" && value !== null && typeof (value as StoredPlace).url === "string") return value as StoredPlace;
  } catch {
    // An unreadable stored place counts as absent.
  }
  return null;
}

export interface StartInput {
  pathname: string;
  search: string;
  savedPosition: string | null;
  readingReturn: string | null;
  studyOrigin: string | null;
}

export interface StartDecision {
  /** Replace the address in place with this before loading. */
  replaceAddress: string | null;
  restoreY: number | null;
  /** Set when coming back from a study: focus goes to the study return element. */
  focusReading: boolean;
  studyReturn: string | null;
  removeStudyOrigin: boolean;
}

export function readerStart(input: StartInput): StartDecision {
  let current = input.pathname + input.search;
  const decision: StartDecision = { replaceAddress: null, restoreY: null, focusReading: false, studyReturn: null, removeStudyOrigin: false };

  const saved = parsePlace(input.savedPosition);
  if (saved && saved.url.startsWith("/read/")) {
    const y = typeof saved.y === "number" && Number.isFinite(saved.y) ? saved.y : 0;
    if (input.pathname === "/") {
      decision.replaceAddress = saved.url;
      decision.restoreY = y;
      current = saved.url;
    } else if (current === saved.url) {
      decision.restoreY = y;
    }
  }

  const back = parsePlace(input.readingReturn ?? input.studyOrigin);
  if (back && back.url === current && typeof back.y === "number" && Number.isFinite(back.y)) {
    decision.restoreY = back.y;
    decision.removeStudyOrigin = true;
    decision.studyReturn = typeof back.focusId === "string" ? back.focusId : null;
    decision.focusReading = true;
  }
  return decision;
}
