// The media release's manifest and the check of one chapter's entry.

import { ContentError } from "../../content/contentError";
import { isSha256Hex } from "../../content/sha256";
import { AUDIO_ERRORS } from "./audioMessages";

export interface MediaEntry {
  /** "<BOOK>.<chapter>". */
  readonly reference: string;
  /** The recording, relative to the media release folder. */
  readonly path: string;
  readonly sha256: string;
  readonly verseTimingPath: string;
  readonly durationSeconds: number;
  readonly verseCount: number;
}

export const MANIFEST_PATH = "manifest.json";
export const MANIFEST_SCHEMA_VERSION = 2;
export const MEDIA_TRANSLATION = "BSB";
const RECORDING_PATH = /^audio\/\d{2}-[a-z0-9-]+\/[a-z0-9-]+\.mp3$/;

type Json = Record<string, unknown>;
const isObject = (value: unknown): value is Json => typeof value === "object" && value !== null && !Array.isArray(value);

export function chapterReference(book: string, chapter: number): string {
  return `${book}.${chapter}`;
}

export function verseTimingPath(book: string, chapter: number): string {
  return `verse-timings/${book}/${chapter}.json`;
}

/** The chapter's entry of a parsed manifest; any mismatch is "Chapter audio metadata is unavailable.". */
export function manifestEntry(document: unknown, book: string, chapter: number): MediaEntry {
  const fail = () => new ContentError(AUDIO_ERRORS.metadata);
  if (!isObject(document) || document.schema_version !== MANIFEST_SCHEMA_VERSION || document.translation !== MEDIA_TRANSLATION) {
    throw fail();
  }
  if (!Array.isArray(document.entries)) throw fail();
  const reference = chapterReference(book, chapter);
  const entry = document.entries.find((item): item is Json => isObject(item) && item.reference === reference);
  if (entry === undefined) throw fail();
  const { path, sha256, verse_timing_path, duration_seconds, verse_count } = entry;
  if (typeof path !== "string" || !RECORDING_PATH.test(path)) throw fail();
  if (!isSha256Hex(sha256)) throw fail();
  if (verse_timing_path !== verseTimingPath(book, chapter)) throw fail();
  if (typeof duration_seconds !== "number" || !Number.isFinite(duration_seconds) || duration_seconds <= 0) throw fail();
  if (!Number.isInteger(verse_count)) throw fail();
  return {
    reference,
    path,
    sha256,
    verseTimingPath: verse_timing_path,
    durationSeconds: duration_seconds,
    verseCount: verse_count as number,
  };
}
