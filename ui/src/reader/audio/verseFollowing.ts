// Which verse is being heard, and reporting it only when it changes.

import type { VerseTiming } from "./verseTimings";

/** What of the audio element decides the current verse. */
export interface PlaybackPosition {
  readonly currentTime: number;
  readonly seeking: boolean;
  readonly ended: boolean;
  /** The element's playback error, null without one. */
  readonly error: unknown;
}

/** The first timing with start ≤ time < end; none while seeking, after the end or after an error. */
export function currentVerse(timings: readonly VerseTiming[], position: PlaybackPosition): string | null {
  if (position.seeking || position.ended || position.error !== null) return null;
  const time = position.currentTime;
  return timings.find((timing) => timing.start <= time && time < timing.end)?.verseId ?? null;
}

/** Calls back with the verse id only when it differs from the last one reported (none at first). */
export class VerseReporter {
  private last: string | null = null;

  constructor(private readonly onChange: (verseId: string | null) => void) {}

  report(verseId: string | null): void {
    if (verseId === this.last) return;
    this.last = verseId;
    this.onChange(verseId);
  }
}
