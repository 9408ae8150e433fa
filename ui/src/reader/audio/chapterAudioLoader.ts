// Loading a chapter's audio: the manifest entry (without it there is no audio), then the verse
// timings (without them there is only no following and no seeking). The recording itself is left
// to the audio element. Read afresh on every opening and retry: nothing is kept between them.

import { ContentError } from "../../content/contentError";
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { releaseProfile } from "../../content/releaseProfile";
import { AUDIO_ERRORS } from "./audioMessages";
import { MANIFEST_PATH, manifestEntry, type MediaEntry } from "./mediaManifest";
import { mediaUrl } from "./mediaRelease";
import { checkVerseTimings, type AudioChapter, type VerseTiming } from "./verseTimings";

export type TimingsState = { readonly status: "ready"; readonly timings: readonly VerseTiming[] } | { readonly status: "failed"; readonly message: string };

export interface ChapterAudio {
  readonly entry: MediaEntry;
  /** The recording's address, for the audio element. */
  readonly recordingUrl: string;
  readonly timings: TimingsState;
}

export interface ChapterAudioOptions {
  /** The interface's origin, which the media release folder belongs to. */
  readonly origin: string;
  readonly signal?: AbortSignal;
  readonly fetch?: ContentFetch;
  /** The built-in digest of the timed BSB text. */
  readonly timedTextSha256?: string | null;
}

const MESSAGES = { load: AUDIO_ERRORS.load } as const;

/** The chapter's audio; rejects with the user's sentence when there is none to play. */
export async function loadChapterAudio(chapter: AudioChapter, options: ChapterAudioOptions): Promise<ChapterAudio> {
  const { origin, signal } = options;
  const common = { messages: MESSAGES, ...(signal ? { signal } : {}), ...(options.fetch ? { fetch: options.fetch } : {}) };
  const entry = await loadDocument(mediaUrl(MANIFEST_PATH, origin), {
    ...common,
    check: (document) => manifestEntry(document, chapter.book, chapter.chapter),
  });
  const recordingUrl = mediaUrl(entry.path, origin);
  const textDigest = options.timedTextSha256 === undefined ? (releaseProfile.timedTextSha256 ?? null) : options.timedTextSha256;
  try {
    const timings = await loadDocument(mediaUrl(entry.verseTimingPath, origin), {
      ...common,
      check: (document) => checkVerseTimings(document, entry, chapter, textDigest),
    });
    return { entry, recordingUrl, timings: { status: "ready", timings } };
  } catch (error) {
    // Timings that cannot be read or do not fit only turn off following and seeking.
    if (error instanceof ContentError) return { entry, recordingUrl, timings: { status: "failed", message: error.message } };
    throw error;
  }
}
