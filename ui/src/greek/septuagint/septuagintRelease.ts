// The two Septuagint releases this interface reads, and what the release profile says the packaged
// tree holds of them: the segment count of every canonical chapter file and the research inventory.
import { hasRelease, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { SEPTUAGINT_RELEASE_ID } from "../septuagintAnalysis";

export { SEPTUAGINT_RELEASE_ID };
export const RESEARCH_RELEASE_ID = "lxx-research-2026-10-07-v1";
export const SEPTUAGINT_ROOT = "analysis";

/** The research release's inventory as counted from the packaged tree. */
export interface ResearchInventory {
  readonly books: number;
  readonly verses: number;
  readonly tokens: number;
  readonly lemmaEntries: number;
}

export interface SeptuagintRelease {
  /** Expected segments of a canonical chapter path ("GEN/1.json"); undefined when not packaged. */
  segmentCount(chapterPath: string): number | undefined;
  readonly canonical: boolean;
  /** Null when the research release is not packaged: nothing of it is then requested. */
  readonly research: ResearchInventory | null;
}

export const canonicalCountKey = `${SEPTUAGINT_ROOT}/${SEPTUAGINT_RELEASE_ID}`;
export const researchCountKey = `${SEPTUAGINT_ROOT}/${RESEARCH_RELEASE_ID}`;

export function septuagintRelease(profile: ReleaseProfile = releaseProfile): SeptuagintRelease {
  const canonical = hasRelease(SEPTUAGINT_ROOT, SEPTUAGINT_RELEASE_ID, profile);
  const table = canonical ? (profile.counts[canonicalCountKey] ?? {}) : {};
  const counts = profile.counts[researchCountKey];
  const research =
    hasRelease(SEPTUAGINT_ROOT, RESEARCH_RELEASE_ID, profile) && counts
      ? { books: counts.books ?? 0, verses: counts.verses ?? 0, tokens: counts.tokens ?? 0, lemmaEntries: counts.lemmaEntries ?? 0 }
      : null;
  return { canonical, research, segmentCount: (path) => (Object.hasOwn(table, path) ? table[path] : undefined) };
}
