// The seam to the Septuagint analysis: Old Testament passages, `lxx-` lemma ids and Septuagint
// occurrence rows are answered by the implementation the Septuagint subsystem installs. Until
// one is installed, or when this build holds no Septuagint release, they fail plainly.
import { hasRelease, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import type { ReferenceRange } from "../scripture/references";
import { analysisError } from "./analysisMessages";
import type { AnalysisSegment, LemmaFile } from "./greekToken";

export const SEPTUAGINT_RELEASE_ID = "lxx-rahlfs-1935-2026-10-07-v3";
export const SEPTUAGINT_NOT_INSTALLED = "Septuagint word analysis is not installed in this build.";

export interface SeptuagintAnalysis {
  /** Septuagint segments of Old Testament ranges (same segment and token shape). */
  passageAnalysis(ranges: readonly ReferenceRange[]): Promise<readonly AnalysisSegment[]>;
  /** A lemma file by its `lxx-` id. */
  lemma(lemmaId: string): Promise<LemmaFile>;
  /** The segments of a Septuagint chapter file ("GEN/1.json"). */
  chapterSegments(chapterPath: string): Promise<readonly AnalysisSegment[]>;
}

const notInstalled = <T>(): Promise<T> => Promise.reject(analysisError(SEPTUAGINT_NOT_INSTALLED));

export const SEPTUAGINT_NOT_INSTALLED_ANALYSIS: SeptuagintAnalysis = {
  passageAnalysis: notInstalled,
  lemma: notInstalled,
  chapterSegments: notInstalled,
};

let installed: SeptuagintAnalysis | null = null;

/** Called once by the Septuagint subsystem when it is part of the build. */
export function installSeptuagintAnalysis(implementation: SeptuagintAnalysis): void {
  installed = implementation;
}

/** The Septuagint analysis to use with the packaged content of `profile`. */
export function septuagintAnalysis(profile: ReleaseProfile = releaseProfile): SeptuagintAnalysis {
  return installed !== null && hasRelease("analysis", SEPTUAGINT_RELEASE_ID, profile) ? installed : SEPTUAGINT_NOT_INSTALLED_ANALYSIS;
}
