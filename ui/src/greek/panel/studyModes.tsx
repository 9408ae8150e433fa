// What each study mode draws inside the panel. A mode without an entry is not part of this build;
// later modes add theirs here and receive the navigate-within-studies action.
import type { ComponentType, ReactNode } from "react";
import type { ReferenceRange } from "../../scripture/references";
import type { PanelMode } from "../../reader/readerAddress";
import { ExploreHebrew } from "../../hebrew/ExploreHebrew";
import { BackgroundPanel } from "../../reference/background/BackgroundPanel";
import { CommentaryPanel } from "../../reference/commentaries/CommentaryPanel";
import { ExploreGreek } from "../explore/ExploreGreek";
import { AdditionalVerses } from "../septuagint/AdditionalVerses";
import { CONNECTIONS_MODE } from "../../library/connections/connectionsMode";
import { greekAnalysis, type GreekAnalysis } from "../greekAnalysis";
import type { AnalysisSegment } from "../greekToken";
import { compareMode } from "../comparisons/compareModes";
import { touchesOldTestament, type CompareState, type SourceChapter } from "./studyPanelRules";

export interface StudyLoadRequest {
  readonly ranges: readonly ReferenceRange[];
  readonly source: SourceChapter | null;
}

export interface StudyContentProps {
  readonly ranges: readonly ReferenceRange[];
  readonly editionId: string;
  readonly source: SourceChapter | null;
  readonly wide: boolean;
  /** The Hebrew chapter chosen beside a source chapter: 0 none, null while its list loads. */
  readonly hebrewChapter: number | null;
  /** The result of the mode's `load`; undefined for modes that load their own content. */
  readonly data: unknown;
  readonly navigateWithinStudies: (address: string) => void;
  /** Modes that load their own content report a load that ended without error here. */
  readonly reportLoaded: (compare?: CompareState | null) => void;
}

export interface StudyModeContent {
  /** The panel's shared loading, after the verse limit; absent for modes that load their own content. */
  readonly load?: (request: StudyLoadRequest) => Promise<unknown>;
  /**
   * Starts `load`'s requests before the panel is drawn, when the address shows it will open; a mode
   * whose loads share their requests for the run offers it, so the panel's own load then reuses them.
   */
  readonly prepare?: (request: StudyLoadRequest) => Promise<unknown>;
  /** What the panel's title and recent-studies label take from the loaded data (compare and notes). */
  readonly describe?: (data: unknown) => CompareState;
  readonly Content: ComponentType<StudyContentProps>;
}

export const GREEK_CONTEXT_UNAVAILABLE = "Greek reading context is unavailable for this source chapter.";

/** Explore Greek over an analysis: the run's own unless a test gives one. */
export function exploreGreekMode(analysis: () => GreekAnalysis = greekAnalysis): StudyModeContent {
  const load = async ({ ranges, source }: StudyLoadRequest) => {
    if (source === null) return analysis().passageAnalysis(ranges);
    if (!source.greekSegments) throw new Error(GREEK_CONTEXT_UNAVAILABLE);
    return source.greekSegments();
  };
  return {
    load,
    // The analysis files and the N1904 chapters are shared for the run.
    prepare: load,
    Content: ({ data, ranges, source, wide, editionId }: StudyContentProps): ReactNode => (
      <ExploreGreek
        segments={data as readonly AnalysisSegment[]}
        editionId={editionId}
        additionalVerses={<AdditionalVerses segments={data as readonly AnalysisSegment[]} />}
        septuagint={touchesOldTestament(ranges, source)}
        fromSourceChapter={source !== null}
        wide={wide}
        analysis={analysis()}
      />
    ),
  };
}

/** Explore Hebrew loads its own passage; the 80-verse limit does not apply to it. */
export const EXPLORE_HEBREW_MODE: StudyModeContent = {
  Content: ({ ranges, source, hebrewChapter, wide, reportLoaded }: StudyContentProps): ReactNode => (
    // A newly chosen Hebrew chapter starts without a selected word, as the address does.
    <ExploreHebrew key={hebrewChapter ?? ""} ranges={ranges} source={source} hebrewChapter={hebrewChapter} wide={wide} onLoaded={() => reportLoaded()} />
  ),
};

export const STUDY_MODE_CONTENT: Readonly<Partial<Record<PanelMode, StudyModeContent>>> = {
  compare: compareMode("compare"),
  notes: compareMode("notes"),
  greek: exploreGreekMode(),
  hebrew: EXPLORE_HEBREW_MODE,
  commentary: { Content: ({ ranges, reportLoaded }: StudyContentProps): ReactNode => <CommentaryPanel ranges={ranges} onLoaded={() => reportLoaded()} /> },
  background: { Content: ({ ranges, reportLoaded }: StudyContentProps): ReactNode => <BackgroundPanel ranges={ranges} onLoaded={() => reportLoaded()} /> },
  connections: CONNECTIONS_MODE,
};
