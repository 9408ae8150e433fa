// The reference-works part of the release profile: the commentary chapter files and search files
// present in the tree, per commentary release. Imported by write-release-profile.mjs.
import { existsSync, readdirSync } from "node:fs";
import { join } from "node:path";

export const COMMENTARY_RELEASES = { lenski: "lenski-2026-10-08-v1", kd: "kd-2026-10-08-v1" };

// The full release: chapter and search files of each work.
const FULL_COMMENTARIES = {
  [COMMENTARY_RELEASES.lenski]: { chapters: 260, searchFiles: 27 },
  [COMMENTARY_RELEASES.kd]: { chapters: 929, searchFiles: 39 },
};

/** Release id -> the books' chapter sets and the books with a search file, for releases present. */
export function commentaryProfile(tree, chapterSets) {
  const profile = {};
  for (const releaseId of Object.values(COMMENTARY_RELEASES)) {
    const release = join(tree, "commentaries", releaseId);
    if (!existsSync(release)) continue;
    const searchDir = join(release, "search");
    const search = existsSync(searchDir)
      ? readdirSync(searchDir)
          .map((name) => /^([A-Z0-9]{3})\.json$/.exec(name)?.[1])
          .filter(Boolean)
          .sort()
      : [];
    profile[releaseId] = { chapters: chapterSets(join(release, "chapters")), search };
  }
  return profile;
}

const chapterTotal = (books) => Object.values(books).reduce((sum, chapters) => sum + (typeof chapters === "number" ? chapters : chapters.length), 0);

export function commentaryConformanceProblems(profile, expect) {
  for (const [releaseId, full] of Object.entries(FULL_COMMENTARIES)) {
    const release = profile.commentaries?.[releaseId];
    expect(`${releaseId} chapters`, release ? chapterTotal(release.chapters) : 0, full.chapters);
    expect(`${releaseId} search files`, release?.search.length ?? 0, full.searchFiles);
  }
}
