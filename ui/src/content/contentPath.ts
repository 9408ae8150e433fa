import { ContentError } from "./contentError";

/** A family folder below the content root, e.g. "corpus" or "library/reference". */
const ROOT_PATTERN = /^[a-z0-9-]+(\/[a-z0-9-]+)*$/;
const RELEASE_PATTERN = /^[a-z0-9][a-z0-9.-]*$/;
// One path segment of a packaged file; dot segments and separators never reach the store.
const SEGMENT_PATTERN = /^[A-Za-z0-9_][A-Za-z0-9_.,()~+@-]*$/;

/**
 * The absolute store path /{root}/{release}/{relative path} of a file of a pinned release.
 * The relative path may come from data (a manifest, an index entry), so it is checked to stay
 * below the release directory.
 */
export function contentPath(root: string, releaseId: string, relativePath: string): string {
  if (!ROOT_PATTERN.test(root) || !RELEASE_PATTERN.test(releaseId)) {
    throw new ContentError(`Invalid content location ${root}/${releaseId}.`);
  }
  const segments = relativePath.split("/");
  if (segments.some((segment) => !SEGMENT_PATTERN.test(segment) || /^\.+$/.test(segment))) {
    throw new ContentError(`Invalid content path ${relativePath}.`);
  }
  return `/${root}/${releaseId}/${relativePath}`;
}
