// The analysis release this interface was built with: identifiers pinned here, what the
// packaged tree holds (chapters, coverage, gloss source) from the release profile.
import { hasRelease, holdsChapter, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import type { AnalysisCoverage, GlossSourceId } from "../content/releaseProfileTypes";

export const ANALYSIS_ROOT = "analysis";
export const ANALYSIS_RELEASE_ID = "nestle-analysis-1.3-m3-v1";
export const ANALYSIS_TEXT_RELEASE_ID = "n1904-2026-09-05-m2-v1";
export const ANALYSIS_EDITION_ID = "N1904";

export interface AnalysisRelease {
  readonly releaseId: string;
  readonly textReleaseId: string;
  readonly editionId: string;
  /** The manifest's coverage; null when the release is not packaged. */
  readonly coverage: AnalysisCoverage | null;
  readonly glossSource: GlossSourceId | null;
  /** Whether the release holds the analysis file of a chapter. */
  hasChapter(book: string, chapter: number): boolean;
}

/** The release record against the packaged content of `profile`. */
export function analysisRelease(profile: ReleaseProfile = releaseProfile): AnalysisRelease {
  const packaged = hasRelease(ANALYSIS_ROOT, ANALYSIS_RELEASE_ID, profile) ? profile.greekAnalysis?.[ANALYSIS_RELEASE_ID] : undefined;
  return {
    releaseId: ANALYSIS_RELEASE_ID,
    textReleaseId: ANALYSIS_TEXT_RELEASE_ID,
    editionId: ANALYSIS_EDITION_ID,
    coverage: packaged?.coverage ?? null,
    glossSource: packaged?.glossSource ?? null,
    hasChapter: (book, chapter) => holdsChapter(packaged?.chapters[book], chapter),
  };
}

/** Matched verses and tokens for the sources page, when the analysis release is packaged. */
export function analysisFigures(profile: ReleaseProfile = releaseProfile): { matchedVerses: number; tokens: number } | null {
  const coverage = analysisRelease(profile).coverage;
  return coverage === null ? null : { matchedVerses: coverage.matchedVerses, tokens: coverage.tokens };
}
