// The study panel's rules: passage label, titles, tabs, return links, the verse limit, the
// reading context and the addresses the panel writes. Plain functions of the panel's inputs.
import type { ReactNode } from "react";
import { isOldTestament } from "../../scripture/canon";
import { displayPassage, expandRange, type ReferenceRange } from "../../scripture/references";
import { joinAddress, type PanelMode } from "../../reader/readerAddress";
import type { AnalysisSegment } from "../greekToken";

/** A chapter opened from the English Septuagint or the Hebrew reader. */
export interface SourceChapter {
  readonly code: string;
  readonly chapter: number;
  readonly label: string;
  /** A ready-made comparison shown at the top; when present the Compare tab is offered. */
  readonly comparison: ReactNode | null;
  readonly offersGreek: boolean;
  /** Recorded verse mappings exist. */
  readonly syncAvailable: boolean;
  /** Changes whenever the source's scroll position changes. */
  readonly revision: number;
  /** The Greek context of the chapter, when Greek is offered. */
  readonly greekSegments?: () => Promise<readonly AnalysisSegment[]>;
}

export const WIDE_LAYOUT_MIN_WIDTH = 1100;
/** Dispatched on the window when a mode replaces the address's panel parameters in place. */
export const STUDY_ADDRESS_CHANGED = "orlnt-study-address";
export const STUDY_VERSE_LIMIT = 80;

export const STUDY_PANEL_TEXTS = {
  limit: "Choose a passage of up to 80 verses for study. Chapter reading remains available.",
  loading: "Loading passage study",
  unavailableMode: "This study mode is not available in this build yet.",
  back: "← Back to Study Library",
  close: "Close ×",
  closeLabel: "Close study panel",
  previous: "Previous study",
  next: "Next study",
  widen: "Widen comparison ↔",
  widenLabel: "Widen comparison",
  standard: "Standard width ↔",
  standardLabel: "Use standard study width",
  tabs: "Study tools",
  syncVerses: "Sync verses",
  syncByNumber: "Sync by verse number",
  currentEdition: "Current edition:",
} as const;

const bookOf = (reference: string): string => reference.split(".")[0] ?? "";

export function passageLabel(ranges: readonly ReferenceRange[], source: SourceChapter | null): string {
  if (source !== null) return source.label;
  return ranges.length > 0 ? displayPassage(ranges) : "";
}

export function touchesOldTestament(ranges: readonly ReferenceRange[], source: SourceChapter | null = null): boolean {
  return source !== null || ranges.some((range) => isOldTestament(bookOf(range.start)) || isOldTestament(bookOf(range.end)));
}

/** Modes that load their own content and skip the panel's verse limit and loading. */
export function loadsOwnContent(mode: PanelMode, source: SourceChapter | null): boolean {
  return mode === "background" || mode === "connections" || mode === "commentary" || mode === "hebrew" || (mode === "compare" && source !== null);
}

/** The limit message when the ranges hold more than 80 verses, else null. */
export function verseLimitMessage(ranges: readonly ReferenceRange[]): string | null {
  let count = 0;
  for (const range of ranges) {
    count += expandRange(range).length;
    if (count > STUDY_VERSE_LIMIT) return STUDY_PANEL_TEXTS.limit;
  }
  return null;
}

/** What compare and notes report about their content (reviewed units, Part of the comparison). */
export interface CompareState {
  readonly publisherNotes: boolean;
  readonly reviewedShown: boolean;
  readonly firstUnitTitle: string | null;
}

const TITLES: Readonly<Partial<Record<PanelMode, string>>> = {
  background: "Background",
  hebrew: "Explore Hebrew",
  commentary: "Commentaries",
  connections: "NT/OT Connections",
  greek: "Explore Greek",
};

export function panelTitle(mode: PanelMode, loading: boolean, compare: CompareState | null): string {
  const fixed = TITLES[mode];
  if (fixed !== undefined) return fixed;
  if (compare?.publisherNotes || mode === "notes") return "Publisher note study";
  if (loading) return "Passage study";
  return compare?.reviewedShown ? "Commentary and edition comparison" : "Compare editions";
}

const RECENT_PREFIX: Readonly<Partial<Record<PanelMode, string>>> = {
  background: "Background",
  hebrew: "Hebrew",
  commentary: "Commentary",
  connections: "NT/OT connections",
  greek: "Greek",
};

export function recentStudyLabel(mode: PanelMode, passage: string, compare: CompareState | null = null): string {
  const prefix = RECENT_PREFIX[mode];
  if (prefix !== undefined) return `${prefix} · ${passage}`;
  if (compare?.firstUnitTitle) return compare.firstUnitTitle;
  return mode === "notes" || compare?.publisherNotes ? `Publisher notes · ${passage}` : `Compare · ${passage}`;
}

export interface StudyTab {
  readonly mode: PanelMode;
  readonly label: string;
  readonly short: string;
}

const TAB_ORDER: readonly StudyTab[] = [
  { mode: "compare", label: "Compare editions", short: "Compare" },
  { mode: "greek", label: "Explore Greek", short: "Greek" },
  { mode: "hebrew", label: "Explore Hebrew", short: "Hebrew" },
  { mode: "connections", label: "Connections", short: "Connections" },
  { mode: "background", label: "Background", short: "Background" },
  { mode: "commentary", label: "Commentaries", short: "Commentaries" },
];

/** The tabs offered for the passage; none in publisher-note study or while loading. */
export function studyTabs(mode: PanelMode, ranges: readonly ReferenceRange[], source: SourceChapter | null, hidden: boolean): readonly StudyTab[] {
  if (hidden || mode === "notes") return [];
  const offered = (tab: StudyTab): boolean => {
    switch (tab.mode) {
      case "compare":
        return source === null || source.comparison !== null;
      case "greek":
        return source === null || source.offersGreek;
      case "hebrew":
        return source !== null && source.comparison === null ? isOldTestament(source.code) : touchesOldTestament(ranges, source);
      default:
        return source === null;
    }
  };
  return TAB_ORDER.filter(offered);
}

/** "← Back to Study Library": the library view that matches the mode. */
export function studyLibraryAddress(mode: PanelMode, oldTestament: boolean): string {
  switch (mode) {
    case "background":
      return "/library?view=encyclopedias";
    case "hebrew":
      return "/library?view=hebrew";
    case "commentary":
      return oldTestament ? "/library?view=commentaries&commentary=kd" : "/library?view=commentaries";
    case "connections":
      return "/library?view=connections";
    case "greek":
      return oldTestament ? "/library?view=research" : "/library?view=lexicon";
    default:
      return "/library?view=comparisons";
  }
}

/** Switch tool: the address with `panel` set, the word and unit parameters gone, `parallel` too for a source chapter. */
export function switchToolAddress(pathname: string, search: string, mode: PanelMode, hasSource: boolean): string {
  const params = new URLSearchParams(search);
  params.set("panel", mode);
  for (const name of ["token", "hebrewToken", "unit", ...(hasSource ? ["parallel"] : [])]) params.delete(name);
  return joinAddress(pathname, params);
}

export type ComparisonLayout = "compact" | "comfortable";

export interface ReadingContextInput {
  readonly mode: PanelMode;
  readonly layout: ComparisonLayout;
  readonly wide: boolean;
  readonly syncPreference: boolean;
  readonly source: SourceChapter | null;
}

const OWN_PANE_MODES: readonly PanelMode[] = ["connections", "commentary", "background"];
const followsReader = (mode: PanelMode): boolean => mode === "greek" || mode === "hebrew";

/** The reading-context controls stand in the wide layout, without a source chapter, for the reading modes. */
export const showsReadingContext = ({ mode, wide, source }: ReadingContextInput): boolean =>
  wide && source === null && !OWN_PANE_MODES.includes(mode);

/** The "Sync verses" checkbox: disabled in the compact layout except for Greek and Hebrew. */
export function syncCheckbox({ mode, layout, syncPreference, source }: ReadingContextInput): { checked: boolean; disabled: boolean } {
  if (source !== null) return { checked: syncPreference, disabled: false };
  const usable = layout === "comfortable" || followsReader(mode);
  return { checked: syncPreference && usable, disabled: !usable };
}

/** Whether the panel's pane scrolls with the reader. */
export function syncRuns({ mode, layout, wide, syncPreference, source }: ReadingContextInput): boolean {
  if (!syncPreference || !wide || OWN_PANE_MODES.includes(mode)) return false;
  return (source !== null && source.comparison !== null) || layout === "comfortable" || followsReader(mode);
}

/** Synchronisation starts afresh whenever what the pane shows is another thing. */
export function syncKey(parts: { mode: PanelMode; layout: ComparisonLayout; editions: string | null; content: string }): string {
  return [parts.mode, parts.layout, parts.editions ?? "", parts.content].join("|");
}

export function sourceSyncLabel(source: SourceChapter): string {
  return source.syncAvailable ? STUDY_PANEL_TEXTS.syncVerses : STUDY_PANEL_TEXTS.syncByNumber;
}

const APPROXIMATE =
  " Sync by verse number matches chapter and verse labels only. Numbering may differ; this is an approximate reading aid, not a verified passage correspondence.";

export function sourceSyncHelp(mode: PanelMode, source: SourceChapter): string {
  if (source.syncAvailable) return "Sync follows the recorded Hebrew-to-English verse mappings; unmapped passages remain independent.";
  const lead =
    mode === "hebrew"
      ? "Hebrew opens at the same chapter number when available; use the selector to change it."
      : mode === "compare"
        ? "Choose an English passage independently."
        : "Greek chapter context from a separate edition.";
  return lead + APPROXIMATE;
}
