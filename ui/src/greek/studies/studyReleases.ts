// The two authored-study releases this interface was built with, and the article counts the
// packaged tree's profile gives them. A release the profile lacks is never requested.
import { hasRelease, releaseCount, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { HEBREW_STUDIES_RELEASE_ID, STUDIES_ROOT } from "../../hebrew/corpusRelease";

export const GREEK_STUDIES_RELEASE_ID = "qv-studies-2026-11-07-v9";
export const STUDY_SCHEMA_VERSION = 2;

export type StudyLanguage = "Greek" | "Hebrew";

export interface StudyRelease {
  readonly releaseId: string;
  readonly language: StudyLanguage;
  /** The exact number of articles its index must hold. */
  readonly count: number;
}

const RELEASES: ReadonlyArray<{ releaseId: string; language: StudyLanguage }> = [
  { releaseId: GREEK_STUDIES_RELEASE_ID, language: "Greek" },
  { releaseId: HEBREW_STUDIES_RELEASE_ID, language: "Hebrew" },
];

/** The packaged study releases with their counts. */
export function installedStudyReleases(profile: ReleaseProfile = releaseProfile): StudyRelease[] {
  return RELEASES.flatMap(({ releaseId, language }) => {
    const count = hasRelease(STUDIES_ROOT, releaseId, profile) ? releaseCount(`${STUDIES_ROOT}/${releaseId}`, "articleCount", profile) : undefined;
    return count === undefined ? [] : [{ releaseId, language, count }];
  });
}

export function studyFilePath(releaseId: string, relativePath: string): string {
  return `/${STUDIES_ROOT}/${releaseId}/${relativePath}`;
}
