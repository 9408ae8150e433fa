// Where the media release lives: one folder of the interface's own origin, not packaged with the
// desktop program.

export const MEDIA_RELEASE_FOLDER = "/media/bsb-varlo-2026-11-14-v1/";

/** The recordings' licence, on the BSB publisher's website. */
export const RECORDING_LICENCE_URL = "https://berean.bible/terms.htm";

/**
 * The address of a file of the media release: the folder without its trailing slashes, "/", the
 * relative path, resolved against the interface's origin. The relative paths come from the
 * manifest only after their pattern check.
 */
export function mediaUrl(relativePath: string, origin: string, folder: string = MEDIA_RELEASE_FOLDER): string {
  return new URL(`${folder.replace(/\/+$/, "")}/${relativePath}`, origin).href;
}
