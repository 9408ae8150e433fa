// The player's dealings with its audio element: verse following, seeking with a pending position,
// autoplay and its refusal, the end of the chapter, playback errors, and releasing the recording.

import { currentVerse, VerseReporter, type PlaybackPosition } from "./verseFollowing";
import type { VerseTiming } from "./verseTimings";

/** The part of HTMLMediaElement the player uses. */
export interface PlaybackMedia extends PlaybackPosition, EventTarget {
  currentTime: number;
  readonly readyState: number;
  play(): Promise<void>;
  pause(): void;
  load(): void;
  removeAttribute(name: string): void;
}

export interface PlaybackEvents {
  onVerseChange(verseId: string | null): void;
  onChapterEnd(): void;
  onPlaybackError(): void;
  /** True when the browser refused to start playback by itself; false once playback starts. */
  onAutoplayRefused(refused: boolean): void;
}

/** HTMLMediaElement.HAVE_METADATA: duration and seekable ranges are known. */
export const HAVE_METADATA = 1;

export class PlaybackController {
  private pendingSeek: number | null = null;
  private readonly reporter: VerseReporter;
  private readonly listeners: Array<[string, () => void]>;

  /** `timings` is null when the timings failed: nothing is followed and nothing can be sought. */
  constructor(
    private readonly media: PlaybackMedia,
    private readonly timings: readonly VerseTiming[] | null,
    private readonly events: PlaybackEvents,
  ) {
    this.reporter = new VerseReporter((verseId) => events.onVerseChange(verseId));
    const follow = () => this.follow();
    this.listeners = [
      ["timeupdate", follow],
      ["seeking", follow],
      ["seeked", follow],
      ["loadedmetadata", () => this.applyPendingSeek()],
      ["playing", () => events.onAutoplayRefused(false)],
      [
        "ended",
        () => {
          this.follow();
          events.onChapterEnd();
        },
      ],
      [
        "error",
        () => {
          this.follow();
          events.onPlaybackError();
        },
      ],
    ];
    for (const [type, listener] of this.listeners) media.addEventListener(type, listener);
  }

  /** Starts playback without a gesture; a refusal is reported, not thrown. */
  autoplay(): void {
    this.media.play().then(
      () => this.events.onAutoplayRefused(false),
      (error: unknown) => {
        if (error instanceof DOMException && error.name === "NotAllowedError") this.events.onAutoplayRefused(true);
        // Any other rejection is an interruption (closing, a new source) or a failure the element
        // reports through its own error event.
      },
    );
  }

  /** Moves to the position once the metadata is there (at once when it already is). */
  seekTo(seconds: number): void {
    this.pendingSeek = seconds;
    this.applyPendingSeek();
  }

  /** Stops listening, pauses and unloads the recording. */
  release(): void {
    for (const [type, listener] of this.listeners) this.media.removeEventListener(type, listener);
    this.pendingSeek = null;
    this.media.pause();
    this.media.removeAttribute("src");
    this.media.load();
  }

  private applyPendingSeek(): void {
    const target = this.pendingSeek;
    if (target === null || this.media.readyState < HAVE_METADATA) return;
    this.pendingSeek = null;
    if (this.media.currentTime === target) this.follow();
    else this.media.currentTime = target;
  }

  private follow(): void {
    this.reporter.report(this.timings === null ? null : currentVerse(this.timings, this.media));
  }
}
