// The packaged files the Sources page links to, each shown only when its release is packaged.

import { hasFile, hasRelease, releaseCount, type ReleaseProfile } from "../content/releaseProfile";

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

export const ANALYSIS_RELEASE = "nestle-analysis-1.3-m3-v1";

/** Matched verses and tokens of the Greek analysis, when the analysis release is packaged. */
export function analysisFigures(profile: ReleaseProfile): { matchedVerses: number; tokens: number } | null {
  const key = `analysis/${ANALYSIS_RELEASE}`;
  const matchedVerses = releaseCount(key, "matchedVerses", profile);
  const tokens = releaseCount(key, "tokens", profile);
  if (!hasRelease("analysis", ANALYSIS_RELEASE, profile) || matchedVerses === undefined || tokens === undefined) return null;
  return { matchedVerses, tokens };
}

/** Thousands separators as the page prints figures: 137,694. */
export function formatCount(value: number): string {
  return value.toLocaleString("en-US");
}
