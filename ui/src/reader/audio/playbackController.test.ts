import { describe, expect, test, vi } from "vitest";
import { HAVE_METADATA, PlaybackController, type PlaybackMedia } from "./playbackController";
import type { VerseTiming } from "./verseTimings";

const TIMINGS: VerseTiming[] = [
  { verseId: "3JN.1.1", start: 0, end: 4 },
  { verseId: "3JN.1.2", start: 4, end: 9 },
  { verseId: "3JN.1.3", start: 9.5, end: 14 },
];

/** An audio element standing still: the test moves its time and fires its events. */
class FakeMedia extends EventTarget implements PlaybackMedia {
  currentTime = 0;
  readyState = 0;
  seeking = false;
  ended = false;
  error: unknown = null;
  src = "recording.mp3";
  play = vi.fn(() => Promise.resolve());
  pause = vi.fn();
  load = vi.fn();
  removeAttribute = vi.fn((name: string) => {
    if (name === "src") this.src = "";
  });

  at(time: number, event = "timeupdate"): void {
    this.currentTime = time;
    this.dispatchEvent(new Event(event));
  }
}

function setup(timings: VerseTiming[] | null = TIMINGS) {
  const media = new FakeMedia();
  const events = { onVerseChange: vi.fn(), onChapterEnd: vi.fn(), onPlaybackError: vi.fn(), onAutoplayRefused: vi.fn() };
  const controller = new PlaybackController(media, timings, events);
  return { media, events, controller };
}

describe("verse following", () => {
  test.each<[number, string | null]>([
    [0, "3JN.1.1"],
    [3.999, "3JN.1.1"],
    [4, "3JN.1.2"],
    [9.2, null],
    [9.5, "3JN.1.3"],
    [14, null],
  ])("at %s seconds the verse is %s", (time, verse) => {
    const { media, events } = setup();
    media.at(time);
    const reported = events.onVerseChange.mock.calls.at(-1)?.[0] ?? null;
    expect(reported).toBe(verse);
  });

  test("the callback runs only when the verse changes", () => {
    const { media, events } = setup();
    for (const time of [0.5, 1, 2, 4.5, 5, 8]) media.at(time);
    expect(events.onVerseChange.mock.calls).toEqual([["3JN.1.1"], ["3JN.1.2"]]);
  });

  test.each<[string, (media: FakeMedia) => void]>([
    ["while seeking", (media) => ((media.seeking = true), media.at(5, "seeking"))],
    ["after the end", (media) => ((media.ended = true), media.at(5, "ended"))],
    ["after an error", (media) => ((media.error = { code: 4 }), media.at(5, "error"))],
  ])("none %s", (_, happen) => {
    const { media, events } = setup();
    media.at(1);
    happen(media);
    expect(events.onVerseChange).toHaveBeenLastCalledWith(null);
  });

  test("the end reports the chapter's end; an error reports a playback error", () => {
    const { media, events } = setup();
    media.ended = true;
    media.dispatchEvent(new Event("ended"));
    expect(events.onChapterEnd).toHaveBeenCalledOnce();
    media.error = { code: 2 };
    media.dispatchEvent(new Event("error"));
    expect(events.onPlaybackError).toHaveBeenCalledOnce();
  });

  test("without timings nothing is followed", () => {
    const { media, events } = setup(null);
    media.at(5);
    expect(events.onVerseChange).not.toHaveBeenCalled();
  });
});

describe("seeking to a verse", () => {
  test("without metadata the position waits for it", () => {
    const { media, controller } = setup();
    controller.seekTo(9.5);
    expect(media.currentTime).toBe(0);
    media.readyState = HAVE_METADATA;
    media.dispatchEvent(new Event("loadedmetadata"));
    expect(media.currentTime).toBe(9.5);
  });

  test("with metadata the position is set at once, and applied only once", () => {
    const { media, controller } = setup();
    media.readyState = HAVE_METADATA;
    controller.seekTo(4);
    expect(media.currentTime).toBe(4);
    media.currentTime = 6;
    media.dispatchEvent(new Event("loadedmetadata"));
    expect(media.currentTime).toBe(6);
  });

  test("at the position already, the verse is recomputed", () => {
    const { media, events, controller } = setup();
    media.readyState = HAVE_METADATA;
    media.currentTime = 4;
    controller.seekTo(4);
    expect(events.onVerseChange).toHaveBeenLastCalledWith("3JN.1.2");
  });

  test("a completed seek reports the verse", () => {
    const { media, events } = setup();
    media.seeking = true;
    media.at(9.5, "seeking");
    media.seeking = false;
    media.dispatchEvent(new Event("seeked"));
    expect(events.onVerseChange).toHaveBeenLastCalledWith("3JN.1.3");
  });
});

describe("autoplay and release", () => {
  test("a refused start is reported until playback starts", async () => {
    const { media, events, controller } = setup();
    media.play.mockRejectedValueOnce(new DOMException("no gesture", "NotAllowedError"));
    controller.autoplay();
    await vi.waitFor(() => expect(events.onAutoplayRefused).toHaveBeenLastCalledWith(true));
    media.dispatchEvent(new Event("playing"));
    expect(events.onAutoplayRefused).toHaveBeenLastCalledWith(false);
  });

  test("an interrupted start is not a refusal", async () => {
    const { media, events, controller } = setup();
    media.play.mockRejectedValueOnce(new DOMException("interrupted", "AbortError"));
    controller.autoplay();
    await Promise.resolve();
    await Promise.resolve();
    expect(events.onAutoplayRefused).not.toHaveBeenCalledWith(true);
  });

  test("releasing pauses, unloads the recording and stops following", () => {
    const { media, events, controller } = setup();
    controller.seekTo(4);
    controller.release();
    expect(media.pause).toHaveBeenCalled();
    expect(media.src).toBe("");
    expect(media.load).toHaveBeenCalled();
    media.readyState = HAVE_METADATA;
    media.at(5, "loadedmetadata");
    media.at(5);
    expect(events.onVerseChange).not.toHaveBeenCalled();
  });
});
