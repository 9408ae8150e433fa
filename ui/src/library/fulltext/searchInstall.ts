// What of the search release the packaged content holds, read from the release profile.
import { hasRelease, pinnedDigest, releaseCount, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { COLLECTION_KEYS, MANIFEST_PATH, SEARCH_RELEASE_ID, SEARCH_ROOT, type CollectionKey } from "./searchCollections";

const RELEASE_KEY = `${SEARCH_ROOT}/${SEARCH_RELEASE_ID}`;

/** The pinned SHA-256 of the manifest, if the release is packaged. */
export function pinnedManifestSha256(profile: ReleaseProfile = releaseProfile): string | undefined {
  return pinnedDigest(`/${RELEASE_KEY}/${MANIFEST_PATH}`, profile);
}

export function searchReleaseInstalled(profile: ReleaseProfile = releaseProfile): boolean {
  return hasRelease(SEARCH_ROOT, SEARCH_RELEASE_ID, profile);
}

/** Collections with documents; the profile lists documents per collection, and without that list all count. */
export function installedCollections(profile: ReleaseProfile = releaseProfile): ReadonlySet<CollectionKey> {
  const listed = profile.counts[RELEASE_KEY] !== undefined;
  return new Set(COLLECTION_KEYS.filter((key) => !listed || (releaseCount(RELEASE_KEY, key, profile) ?? 0) > 0));
}
