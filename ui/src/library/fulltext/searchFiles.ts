// Reading the search release: the manifest verified against the pinned digest, every other file
// against the digest the manifest lists for it. The worker keeps one for its life; the context
// reader makes a new one per opening, so its loads are not cached.
import type { ContentFetch } from "../../content/loadDocument";
import { ReleaseLoader } from "../../content/releaseLoader";
import { VerifiedRelease } from "../../content/verifiedRelease";
import { readManifest } from "./searchChecks";
import { MANIFEST_PATH, SEARCH_RELEASE_ID, SEARCH_ROOT } from "./searchCollections";
import { pinnedManifestSha256 } from "./searchInstall";
import { SEARCH_MESSAGES } from "./searchMessages";
import type { SearchManifest } from "./searchTypes";

export type SearchRelease = VerifiedRelease<SearchManifest>;

export interface SearchReleaseOptions {
  readonly manifestSha256?: string | undefined;
  readonly fetch?: ContentFetch;
}

export function openSearchRelease(options: SearchReleaseOptions = {}): SearchRelease {
  const loader = new ReleaseLoader({
    root: SEARCH_ROOT,
    releaseId: SEARCH_RELEASE_ID,
    messages: { load: SEARCH_MESSAGES.fileLoad, integrity: SEARCH_MESSAGES.integrity },
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
  return new VerifiedRelease({
    loader,
    entryPath: MANIFEST_PATH,
    entrySha256: "manifestSha256" in options ? options.manifestSha256 : pinnedManifestSha256(),
    readEntry: readManifest,
    integrityMessage: SEARCH_MESSAGES.integrity,
    entryMessages: { load: SEARCH_MESSAGES.manifestUnavailable, integrity: SEARCH_MESSAGES.integrity },
    entryBypassHttpCache: true,
  });
}
