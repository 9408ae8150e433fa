// Load registries: every packaged registry requested at once on first need; the outcome, failure
// included, stays for the page so a broken release is not asked for again until a reload.
import { ContentError } from "../../content/contentError";
import { contentPath } from "../../content/contentPath";
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { hasRelease, releaseFact, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { PLATE_RELEASES, PLATES_LOAD_FAILED, PLATES_ROOT, checkPlateRegistry, plateRegistryKey, type PlateRegistry } from "./plateRegistry";

/** The packaged registries of `profile`, in release order. */
export function installedPlateReleases(profile: ReleaseProfile = releaseProfile): string[] {
  return PLATE_RELEASES.filter((releaseId) => hasRelease(PLATES_ROOT, releaseId, profile));
}

export async function readPlateRegistries(profile: ReleaseProfile = releaseProfile, fetch?: ContentFetch): Promise<PlateRegistry[]> {
  return Promise.all(
    installedPlateReleases(profile).map((releaseId) =>
      loadDocument(contentPath(PLATES_ROOT, releaseId, "registry.json"), {
        messages: { load: PLATES_LOAD_FAILED },
        check: (document) => checkPlateRegistry(document, releaseId, releaseFact(plateRegistryKey(releaseId), "candidateSha256", profile)),
        ...(fetch ? { fetch } : {}),
      }),
    ),
  );
}

let forThePage: Promise<PlateRegistry[]> | null = null;

export function loadPlateRegistries(): Promise<PlateRegistry[]> {
  forThePage ??= readPlateRegistries().catch((error: unknown) => {
    throw error instanceof ContentError ? error : new ContentError(PLATES_LOAD_FAILED, { cause: error });
  });
  return forThePage;
}
