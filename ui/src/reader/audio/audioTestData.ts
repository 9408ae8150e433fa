// A small chapter, its manifest entry and a timing file that fit each other, for the audio tests.

import type { ChapterSegment } from "../../scripture/chapterData";
import type { MediaEntry } from "./mediaManifest";
import type { AudioChapter } from "./verseTimings";

export const TEXT_SHA256 = "a".repeat(64);
export const RECORDING_SHA256 = "b".repeat(64);

function segment(id: string, text: string, extra: Partial<ChapterSegment> = {}): ChapterSegment {
  return { id, sourceRef: id, sourceId: "test", sourceLabel: id.split(".").at(-1)!, anchors: [id], mappingType: "exact", text, ...extra };
}

function withoutSourceRef({ sourceRef: _sourceRef, ...rest }: ChapterSegment): ChapterSegment {
  return rest;
}

/** 3 John 1 shaped: verse 3 without a sourceRef, a blank segment, and 14–15 joined under 14. */
export const CHAPTER: AudioChapter = {
  book: "3JN",
  chapter: 1,
  releaseId: "bsb-2026-09-05-m2-v1",
  segments: [
    segment("3JN.1.1", "The elder, To the beloved Gaius,"),
    segment("3JN.1.2", "Beloved, I pray that in every way you may prosper."),
    withoutSourceRef(segment("3JN.1.3", "I was overjoyed when the brothers came.")),
    segment("3JN.1.4", "  "),
    segment("3JN.1.14", "Instead, I hope to see you soon.", { anchors: ["3JN.1.14", "3JN.1.15"] }),
  ],
};

export const VERSE_IDS = ["3JN.1.1", "3JN.1.2", "3JN.1.3", "3JN.1.14"];

export const ENTRY: MediaEntry = {
  reference: "3JN.1",
  path: "audio/64-3-john/3jn-1.mp3",
  sha256: RECORDING_SHA256,
  verseTimingPath: "verse-timings/3JN/1.json",
  durationSeconds: 20,
  verseCount: 4,
};

export function manifestDocument(entryChanges: Record<string, unknown> = {}, documentChanges: Record<string, unknown> = {}) {
  return {
    schema_version: 2,
    translation: "BSB",
    entries: [
      { reference: "3JN.2", path: "audio/64-3-john/3jn-2.mp3", sha256: RECORDING_SHA256, verse_timing_path: "verse-timings/3JN/2.json", duration_seconds: 1, verse_count: 1 },
      {
        reference: ENTRY.reference,
        path: ENTRY.path,
        sha256: ENTRY.sha256,
        verse_timing_path: ENTRY.verseTimingPath,
        duration_seconds: ENTRY.durationSeconds,
        verse_count: ENTRY.verseCount,
        ...entryChanges,
      },
    ],
    ...documentChanges,
  };
}

export const VERSES = {
  "3JN.1.1": { start: 0, end: 4 },
  "3JN.1.2": { start: 4, end: 9 },
  "3JN.1.3": { start: 9.5, end: 14 },
  "3JN.1.14": { start: 14, end: 20 },
};

export function timingDocument(changes: Record<string, unknown> = {}) {
  return {
    schema_version: 1,
    translation: "BSB",
    reference: ENTRY.reference,
    audio_sha256: ENTRY.sha256,
    audio_path: ENTRY.path,
    duration_seconds: ENTRY.durationSeconds,
    text_release: CHAPTER.releaseId,
    text_sha256: TEXT_SHA256,
    verses: VERSES,
    ...changes,
  };
}
