// A chapter's verse ids and the check of its verse timing file against the manifest entry, the
// chapter text and the built-in digest of the timed text.

import { ContentError } from "../../content/contentError";
import type { ChapterFile } from "../../scripture/chapterData";
import { AUDIO_ERRORS } from "./audioMessages";
import { MEDIA_TRANSLATION, type MediaEntry } from "./mediaManifest";

export const TIMING_SCHEMA_VERSION = 1;
/** How far a verse may end beyond the recording's length (rounding of the timing tool). */
export const END_TOLERANCE_SECONDS = 0.0005;

export interface VerseTiming {
  readonly verseId: string;
  readonly start: number;
  readonly end: number;
}

/** What of a loaded chapter the timings are checked against. */
export type AudioChapter = Pick<ChapterFile, "book" | "chapter" | "releaseId" | "segments">;

type Json = Record<string, unknown>;
const isObject = (value: unknown): value is Json => typeof value === "object" && value !== null && !Array.isArray(value);
const isFiniteNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

/** The verse ids of a chapter in segment order: segments with non-blank text, by `sourceRef` else `id`. */
export function chapterVerseIds(chapter: Pick<ChapterFile, "segments">): string[] {
  return chapter.segments.filter((segment) => segment.text.trim() !== "").map((segment) => segment.sourceRef ?? segment.id);
}

/**
 * The verse timings of a chapter, in verse order. A file that belongs to another recording, text
 * or chapter fails with "Verse timings do not match this chapter."; verses that are untimed, out
 * of order, overlapping or beyond the recording fail with "Invalid verse timing.".
 */
export function checkVerseTimings(
  document: unknown,
  entry: MediaEntry,
  chapter: AudioChapter,
  timedTextSha256: string | null,
): VerseTiming[] {
  const mismatch = () => new ContentError(AUDIO_ERRORS.timingsMismatch);
  if (!isObject(document)) throw mismatch();
  const verseIds = chapterVerseIds(chapter);
  const matches =
    document.schema_version === TIMING_SCHEMA_VERSION &&
    document.translation === MEDIA_TRANSLATION &&
    document.reference === entry.reference &&
    document.audio_sha256 === entry.sha256 &&
    document.audio_path === entry.path &&
    document.duration_seconds === entry.durationSeconds &&
    document.text_release === chapter.releaseId &&
    timedTextSha256 !== null &&
    document.text_sha256 === timedTextSha256 &&
    isObject(document.verses) &&
    Object.keys(document.verses).length === entry.verseCount &&
    verseIds.length === entry.verseCount;
  if (!matches) throw mismatch();
  return walkTimings(verseIds, document.verses as Json, entry.durationSeconds);
}

/** Each verse in order must be timed, start no earlier than the previous end, and end after its start and by the recording's end. */
export function walkTimings(verseIds: readonly string[], verses: Json, durationSeconds: number): VerseTiming[] {
  const timings: VerseTiming[] = [];
  let previousEnd = -Infinity;
  for (const verseId of verseIds) {
    const timing = Object.hasOwn(verses, verseId) ? verses[verseId] : undefined;
    if (!isObject(timing)) throw new ContentError(AUDIO_ERRORS.invalidTiming);
    const { start, end } = timing;
    if (!isFiniteNumber(start) || !isFiniteNumber(end)) throw new ContentError(AUDIO_ERRORS.invalidTiming);
    if (start < previousEnd || end <= start || end > durationSeconds + END_TOLERANCE_SECONDS) {
      throw new ContentError(AUDIO_ERRORS.invalidTiming);
    }
    timings.push({ verseId, start, end });
    previousEnd = end;
  }
  return timings;
}
