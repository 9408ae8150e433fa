// Whether the window is at least 1,100 px wide: the study panel's wide (non-modal) layout.
import { useSyncExternalStore } from "react";
import { WIDE_LAYOUT_MIN_WIDTH } from "./studyPanelRules";

const QUERY = `(min-width: ${WIDE_LAYOUT_MIN_WIDTH}px)`;

function subscribe(onChange: () => void): () => void {
  const query = window.matchMedia(QUERY);
  query.addEventListener("change", onChange);
  return () => query.removeEventListener("change", onChange);
}

export function useWideLayout(): boolean {
  return useSyncExternalStore(subscribe, () => window.matchMedia(QUERY).matches);
}
