// Whether the packaged content holds an edition's text, so a view can say it is not installed
// instead of failing on the first chapter.

import { hasRelease, hasScriptureChapter, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import { isOldTestament } from "./canon";
import { findEdition, oldTestamentRecord } from "./catalog";

/** Whether the edition's New Testament release is packaged. */
export function isEditionPackaged(editionId: string, profile: ReleaseProfile = releaseProfile): boolean {
  const edition = findEdition(editionId);
  return edition !== undefined && hasRelease("corpus", edition.releaseId, profile);
}

/** Whether the chapter file an edition reads for {book} {chapter} is packaged. */
export function isChapterPackaged(editionId: string, book: string, chapter: number, profile: ReleaseProfile = releaseProfile): boolean {
  const releaseId = isOldTestament(book) ? oldTestamentRecord(editionId)?.releaseId : findEdition(editionId)?.releaseId;
  return releaseId !== undefined && hasScriptureChapter(releaseId, book, chapter, profile);
}
