// The packaged files the Sources page links to, each shown only when its release is packaged.

import { hasFile, hasRelease, type ReleaseProfile } from "../content/releaseProfile";

export interface PackagedLink {
  readonly label: string;
  readonly href: string;
}

/** A link to a file of a release directory, present only when the release is packaged. */
export function releaseFileLink(
  profile: ReleaseProfile,
  label: string,
  root: string,
  releaseId: string,
  file: string,
): PackagedLink | null {
  return hasRelease(root, releaseId, profile) ? { label, href: `/${root}/${releaseId}/${file}` } : null;
}

/** A link to a single packaged data file (path without the leading "/"). */
export function singleFileLink(profile: ReleaseProfile, label: string, path: string): PackagedLink | null {
  return hasFile(path, profile) ? { label, href: `/${path}` } : null;
}

// The Greek analysis release and its figures belong to the Greek subsystem.
export { ANALYSIS_RELEASE_ID as ANALYSIS_RELEASE, analysisFigures } from "../greek/analysisRelease";

/** Thousands separators as the page prints figures: 137,694. */
export function formatCount(value: number): string {
  return value.toLocaleString("en-US");
}
