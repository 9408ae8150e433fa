// Which related-material families this build's content holds. A choice whose family is absent is
// shown as not installed and skipped by the build; the stored options keep it.
import { hasFile, hasRelease, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { HEBREW_STUDIES_RELEASE_ID, STUDIES_ROOT } from "../../hebrew/corpusRelease";
import { UNITS_PATH } from "../../reader/reviewedUnitsLoader";
import { INVENTORIES } from "../connections/connectionRecords";
import { SEARCH_RELEASE_ID, SEARCH_ROOT } from "../fulltext/searchCollections";
import { PARALLELS_RELEASE_ID } from "../parallels/parallelsIndex";
import type { PacketFlag } from "./packetOptions";

export const GREEK_STUDIES_RELEASE_ID = "qv-studies-2026-11-07-v9";
export const COMMENTARY_RELEASES = { kd: "kd-2026-10-08-v1", lenski: "lenski-2026-10-08-v1" } as const;
/** The related-resource catalog has no release in any packaged content yet. */
export const RESOURCE_CATALOG_PATH = "related-resources/index.json";

/** The flags that choose related material, and whether the build holds each family. */
export type FamilyFlag = Exclude<PacketFlag, "publisherNotes" | "writingSpace">;

/** Commentary from a collection needs both the commentary release and the search release that carries its text. */
export function commentaryInstalled(collection: keyof typeof COMMENTARY_RELEASES, profile: ReleaseProfile = releaseProfile): boolean {
  return hasRelease("commentaries", COMMENTARY_RELEASES[collection], profile) && hasRelease(SEARCH_ROOT, SEARCH_RELEASE_ID, profile);
}

export function familyInstalled(flag: FamilyFlag, profile: ReleaseProfile = releaseProfile): boolean {
  switch (flag) {
    case "explanations":
      return hasFile(UNITS_PATH.slice(1), profile);
    case "relatedConnections":
      return INVENTORIES.some((inventory) => hasRelease("connections", inventory.releaseId, profile));
    case "relatedParallels":
      return hasRelease("gospel-parallels", PARALLELS_RELEASE_ID, profile);
    case "relatedGreek":
      return hasRelease("qv", GREEK_STUDIES_RELEASE_ID, profile) && hasRelease(SEARCH_ROOT, SEARCH_RELEASE_ID, profile);
    case "relatedHebrew":
      return hasRelease(STUDIES_ROOT, HEBREW_STUDIES_RELEASE_ID, profile) && hasRelease(SEARCH_ROOT, SEARCH_RELEASE_ID, profile);
    case "relatedCommentary":
      return commentaryInstalled("kd", profile) || commentaryInstalled("lenski", profile);
    case "resourceLinks":
      return hasFile(RESOURCE_CATALOG_PATH, profile);
  }
}
