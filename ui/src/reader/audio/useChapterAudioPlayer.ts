// The player's state: loading the chapter's audio (again on retry), the controller bound to the
// audio element while the recording is shown, the chosen verse and the autoplay refusal.

import { useCallback, useEffect, useRef, useState } from "react";
import { ContentError } from "../../content/contentError";
import { AUDIO_ERRORS } from "./audioMessages";
import { loadChapterAudio, type ChapterAudio } from "./chapterAudioLoader";
import { PlaybackController } from "./playbackController";
import type { AudioChapter, VerseTiming } from "./verseTimings";

export type PlayerPhase =
  | { readonly kind: "loading" }
  | { readonly kind: "unavailable"; readonly message: string }
  | { readonly kind: "ready"; readonly audio: ChapterAudio };

export interface PlayerOptions {
  chapter: AudioChapter;
  initialVerseId: string | null;
  autoplay: boolean;
  onVerseChange(verseId: string | null): void;
  onChapterEnd(): void;
}

export function useChapterAudioPlayer({ chapter, initialVerseId, autoplay, onVerseChange, onChapterEnd }: PlayerOptions) {
  const [attempt, setAttempt] = useState(0);
  const [phase, setPhase] = useState<PlayerPhase>({ kind: "loading" });
  const [chosenVerse, setChosenVerse] = useState<string | null>(null);
  const [autoplayRefused, setAutoplayRefused] = useState(false);
  const [media, setMedia] = useState<HTMLAudioElement | null>(null);
  const controllerRef = useRef<PlaybackController | null>(null);
  // The latest callbacks, so that a new render does not rebind the element.
  const events = useRef({ onVerseChange, onChapterEnd });
  events.current = { onVerseChange, onChapterEnd };
  // Autoplay applies when the recording appears, not when the flag changes later.
  const autoplayRef = useRef(autoplay);
  autoplayRef.current = autoplay;

  // Load on opening and on every retry; a newer load or closing discards the pending one.
  useEffect(() => {
    const abort = new AbortController();
    setPhase({ kind: "loading" });
    loadChapterAudio(chapter, { origin: window.location.origin, signal: abort.signal }).then(
      (audio) => {
        if (!abort.signal.aborted) setPhase({ kind: "ready", audio });
      },
      (error: unknown) => {
        if (abort.signal.aborted) return;
        if (!(error instanceof ContentError)) throw error;
        setPhase({ kind: "unavailable", message: error.message });
      },
    );
    return () => abort.abort();
  }, [chapter, attempt]);

  const ready = phase.kind === "ready" ? phase.audio : null;

  // While the recording is shown: follow it; when it goes (close, retry, another chapter), pause and unload.
  useEffect(() => {
    if (media === null || ready === null) return;
    const timings = ready.timings.status === "ready" ? ready.timings.timings : null;
    const controller = new PlaybackController(media, timings, {
      onVerseChange: (verseId) => events.current.onVerseChange(verseId),
      onChapterEnd: () => events.current.onChapterEnd(),
      onPlaybackError: () => setPhase({ kind: "unavailable", message: AUDIO_ERRORS.load }),
      onAutoplayRefused: setAutoplayRefused,
    });
    controllerRef.current = controller;
    if (autoplayRef.current) controller.autoplay();
    return () => {
      controllerRef.current = null;
      controller.release();
      events.current.onVerseChange(null);
    };
  }, [media, ready]);

  const timings: readonly VerseTiming[] | null = ready?.timings.status === "ready" ? ready.timings.timings : null;
  const selectedVerse = chosenVerse ?? initialVerseId;
  const selectedTiming = timings?.find((timing) => timing.verseId === selectedVerse) ?? null;

  const seek = useCallback(() => {
    if (selectedTiming !== null) controllerRef.current?.seekTo(selectedTiming.start);
  }, [selectedTiming]);

  const retry = useCallback(() => {
    setChosenVerse(null);
    setAutoplayRefused(false);
    setAttempt((value) => value + 1);
  }, []);

  return {
    phase,
    timings,
    initialVerseId,
    selectedVerse,
    selectedTiming,
    chooseVerse: setChosenVerse,
    seek,
    retry,
    autoplayRefused,
    mediaRef: setMedia,
  };
}

export type ChapterAudioPlayerState = ReturnType<typeof useChapterAudioPlayer>;
