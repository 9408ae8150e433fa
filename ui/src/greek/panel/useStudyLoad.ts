// The panel's shared loading on every change of mode, ranges or source chapter: the verse limit,
// the mode's load (late results dropped) and the recent-studies entry when it ends well.
import { useCallback, useEffect } from "react";
import { LOCAL_KEYS, pushEntry } from "../../shell/storage";
import type { ReferenceRange } from "../../scripture/references";
import type { PanelMode } from "../../reader/readerAddress";
import { useLatestLoad } from "../useLatestLoad";
import { STUDY_MODE_CONTENT, type StudyModeContent } from "./studyModes";
import { loadsOwnContent, recentStudyLabel, verseLimitMessage, type CompareState, type SourceChapter } from "./studyPanelRules";

export type StudyLoad =
  | { readonly status: "loading" }
  | { readonly status: "ready"; readonly data: unknown }
  | { readonly status: "failed"; readonly message: string }
  /** The mode loads its own content and reports its end. */
  | { readonly status: "own" }
  | { readonly status: "unavailable" };

export interface StudyLoadInput {
  readonly mode: PanelMode;
  readonly ranges: readonly ReferenceRange[];
  readonly source: SourceChapter | null;
  readonly entry: StudyModeContent | undefined;
  readonly passage: string;
}

const rangesKey = (ranges: readonly ReferenceRange[]): string => ranges.map((range) => `${range.start}-${range.end}`).join(";");

/** Writes the recent-studies entry for the current address. */
export function rememberStudy(mode: PanelMode, passage: string, compare: CompareState | null = null): void {
  const { pathname, search } = window.location;
  pushEntry(LOCAL_KEYS.recentStudies, { url: pathname + search, label: recentStudyLabel(mode, passage, compare), detail: passage });
}

/**
 * Starts the panel's load for an address that opens it, together with the reader's own requests;
 * the panel's load, once drawn, shares the requests. Only for the panel beside a reading passage.
 */
export function prepareStudyLoad(mode: PanelMode, ranges: readonly ReferenceRange[], modes: Readonly<Partial<Record<PanelMode, StudyModeContent>>> = STUDY_MODE_CONTENT): void {
  const prepare = modes[mode]?.prepare;
  if (prepare === undefined || loadsOwnContent(mode, null) || verseLimitMessage(ranges) !== null) return;
  // Only the requests matter here: the panel's own load meets any failure and shows it.
  prepare({ ranges, source: null }).catch(() => undefined);
}

export function useStudyLoad({ mode, ranges, source, entry, passage }: StudyLoadInput): { load: StudyLoad; reportLoaded: (compare?: CompareState | null) => void } {
  const own = loadsOwnContent(mode, source);
  const limit = own ? null : verseLimitMessage(ranges);
  const load = !own && limit === null ? entry?.load : undefined;
  const key = `${mode}\u0000${rangesKey(ranges)}\u0000${source ? `${source.code}.${source.chapter}` : ""}`;
  const state = useLatestLoad(load ? () => load({ ranges, source }) : null, key);

  useEffect(() => {
    if (state.status === "ready") rememberStudy(mode, passage, entry?.describe?.(state.value) ?? null);
  }, [state, mode, passage, entry]);
  const reportLoaded = useCallback((compare: CompareState | null = null) => rememberStudy(mode, passage, compare), [mode, passage]);

  if (entry === undefined && limit === null) return { load: { status: "unavailable" }, reportLoaded };
  if (own) return { load: { status: "own" }, reportLoaded };
  if (limit !== null) return { load: { status: "failed", message: limit }, reportLoaded };
  switch (state.status) {
    case "ready":
      return { load: { status: "ready", data: state.value }, reportLoaded };
    case "failed":
      return { load: state, reportLoaded };
    default:
      return { load: { status: "loading" }, reportLoaded };
  }
}
