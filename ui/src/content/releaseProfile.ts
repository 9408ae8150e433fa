import { RELEASE_PROFILE } from "./releaseProfile.generated";
import type { ChapterSet, ReleaseProfile } from "./releaseProfileTypes";

export type { ReleaseProfile } from "./releaseProfileTypes";

/** The profile of the packaged content this interface was built with. */
export const releaseProfile: ReleaseProfile = RELEASE_PROFILE;

/** Whether the release directory "{family folder}/{releaseId}" is packaged. */
export function hasRelease(root: string, releaseId: string, profile: ReleaseProfile = releaseProfile): boolean {
  return profile.releases.includes(`${root}/${releaseId}`);
}

/** Whether a single data file (path without the leading "/") is packaged. */
export function hasFile(path: string, profile: ReleaseProfile = releaseProfile): boolean {
  return profile.files.includes(path);
}

/** The pinned digest of a digest-verified family's entry file, if the release is packaged. */
export function pinnedDigest(path: string, profile: ReleaseProfile = releaseProfile): string | undefined {
  return profile.digests[path];
}

/** A completeness count of a packaged release, if the profile carries it. */
export function releaseCount(key: string, field: string, profile: ReleaseProfile = releaseProfile): number | undefined {
  return profile.counts[key]?.[field];
}

/** Whether a chapter set of the profile holds the chapter. */
export function holdsChapter(set: ChapterSet | undefined, chapter: number): boolean {
  if (set === undefined) return false;
  return typeof set === "number" ? chapter >= 1 && chapter <= set : set.includes(chapter);
}

/** Whether a Scripture release holds the chapter file {book}/{chapter}.json. */
export function hasScriptureChapter(
  releaseId: string,
  book: string,
  chapter: number,
  profile: ReleaseProfile = releaseProfile,
): boolean {
  return holdsChapter(profile.scripture[releaseId]?.chapters[book], chapter);
}

/** Every chapter a Scripture release holds, in book-code key order of the profile. */
export function scriptureChapterList(releaseId: string, profile: ReleaseProfile = releaseProfile): Array<[string, number]> {
  const books = profile.scripture[releaseId]?.chapters ?? {};
  return Object.entries(books).flatMap(([book, set]) => {
    const chapters = typeof set === "number" ? Array.from({ length: set }, (_, i) => i + 1) : [...set];
    return chapters.map((chapter): [string, number] => [book, chapter]);
  });
}

/** A release constant recorded at packaging time (an approval digest, a reviewer id), if packaged. */
export function releaseFact(key: string, field: string, profile: ReleaseProfile = releaseProfile): string | undefined {
  return profile.facts?.[key]?.[field];
}
