// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { AUDIO_ERRORS, AUDIO_TEXT } from "./audioMessages";
import { CHAPTER, ENTRY, manifestDocument, timingDocument } from "./audioTestData";
import { ChapterAudioPlayer, type ChapterAudioPlayerProps } from "./ChapterAudioPlayer";
import { MEDIA_RELEASE_FOLDER } from "./mediaRelease";

// The built-in digest is the test data's TEXT_SHA256 (a mock factory cannot use imports).
vi.mock("../../content/releaseProfile", () => ({ releaseProfile: { timedTextSha256: "a".repeat(64) } }));

const RELEASE = `${window.location.origin}${MEDIA_RELEASE_FOLDER}`;
let files: Record<string, unknown>;
const fetchMock = vi.fn(async (path: string) =>
  path in files ? new Response(JSON.stringify(files[path]), { status: 200 }) : new Response("Not Found", { status: 404 }),
);

beforeEach(() => {
  files = { [`${RELEASE}manifest.json`]: manifestDocument(), [`${RELEASE}${ENTRY.verseTimingPath}`]: timingDocument() };
  fetchMock.mockClear();
  vi.stubGlobal("fetch", fetchMock);
  // jsdom has no media playback.
  vi.spyOn(HTMLMediaElement.prototype, "pause").mockImplementation(() => undefined);
  vi.spyOn(HTMLMediaElement.prototype, "load").mockImplementation(() => undefined);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function renderPlayer(props: Partial<ChapterAudioPlayerProps> = {}) {
  const all: ChapterAudioPlayerProps = {
    chapter: CHAPTER,
    referenceLabel: "3 John 1",
    initialVerseId: null,
    onVerseChange: vi.fn(),
    autoplay: false,
    continuous: false,
    onContinuousChange: vi.fn(),
    onChapterEnd: vi.fn(),
    ...props,
  };
  return { props: all, ...render(<ChapterAudioPlayer {...all} />) };
}

const optionTexts = () => Array.from(document.querySelectorAll("option")).map((option) => [option.textContent, option.disabled]);
const seekButton = () => screen.getByRole<HTMLButtonElement>("button", { name: AUDIO_TEXT.seek });

describe("chapter audio player", () => {
  test("credit, the labelled recording with metadata only, continuous playback and the verse seeker", async () => {
    const { props } = renderPlayer({ continuous: true });
    expect(screen.getByRole("status").textContent).toBe(AUDIO_TEXT.loading);
    const audio = await screen.findByLabelText<HTMLAudioElement>("Audio for 3 John 1");
    expect(audio.getAttribute("src")).toBe(`${RELEASE}${ENTRY.path}`);
    expect(audio.getAttribute("preload")).toBe("metadata");
    expect(audio.controls).toBe(true);
    expect(document.querySelector(".audio-credit")?.textContent).toBe("Varlo · CC0 1.0");
    const licence = screen.getByRole("link", { name: "CC0 1.0" });
    expect(licence.getAttribute("href")).toMatch(/^https:\/\//);
    expect(licence.getAttribute("rel")).toBe("noopener noreferrer");
    const continuous = screen.getByRole<HTMLInputElement>("checkbox", { name: AUDIO_TEXT.continuous });
    expect(continuous.checked).toBe(true);
    fireEvent.click(continuous);
    expect(props.onContinuousChange).toHaveBeenCalledWith(false);
    expect(optionTexts()).toEqual([[AUDIO_TEXT.chooseVerse, true], ["1", false], ["2", false], ["3", false], ["14", false]]);
    expect(seekButton().disabled).toBe(true);
    fireEvent.change(screen.getByLabelText(AUDIO_TEXT.verse), { target: { value: "3JN.1.2" } });
    expect(seekButton().disabled).toBe(false);
  });

  test("an initial verse with a timing is chosen; one without shows as unavailable until a timed verse is chosen", async () => {
    renderPlayer({ initialVerseId: "3JN.1.3" });
    await screen.findByLabelText("Audio for 3 John 1");
    expect(screen.getByLabelText<HTMLSelectElement>(AUDIO_TEXT.verse).value).toBe("3JN.1.3");
    cleanup();
    renderPlayer({ initialVerseId: "3JN.1.9" });
    await screen.findByLabelText("Audio for 3 John 1");
    expect(optionTexts().slice(0, 2)).toEqual([[AUDIO_TEXT.chooseVerse, true], ["9 · Timing unavailable", true]]);
    expect(screen.getByLabelText<HTMLSelectElement>(AUDIO_TEXT.verse).value).toBe("3JN.1.9");
    expect(seekButton().disabled).toBe(true);
    fireEvent.change(screen.getByLabelText(AUDIO_TEXT.verse), { target: { value: "3JN.1.14" } });
    expect(seekButton().disabled).toBe(false);
    expect(optionTexts()[1]).toEqual(["9 · Timing unavailable", true]);
  });

  test("timings that do not fit leave the recording without seeking", async () => {
    files[`${RELEASE}${ENTRY.verseTimingPath}`] = timingDocument({ text_sha256: "f".repeat(64) });
    renderPlayer();
    await screen.findByLabelText("Audio for 3 John 1");
    expect(screen.getByText(AUDIO_TEXT.noFollowing)).toBeTruthy();
    expect(screen.queryByRole("button", { name: AUDIO_TEXT.seek })).toBeNull();
  });

  test("a missing media release: unavailable, and Retry audio loads everything again", async () => {
    const present = files;
    files = {};
    renderPlayer();
    const alert = await screen.findByRole("alert");
    expect(alert.textContent).toBe(`${AUDIO_TEXT.unavailable}${AUDIO_ERRORS.load} ${AUDIO_TEXT.retry}`);
    expect(screen.queryByLabelText("Audio for 3 John 1")).toBeNull();
    files = present;
    fetchMock.mockClear();
    fireEvent.click(screen.getByRole("button", { name: AUDIO_TEXT.retry }));
    expect(screen.getByRole("status").textContent).toBe(AUDIO_TEXT.loading);
    await screen.findByLabelText("Audio for 3 John 1");
    expect(fetchMock.mock.calls.map(([path]) => path)).toEqual([`${RELEASE}manifest.json`, `${RELEASE}${ENTRY.verseTimingPath}`]);
  });

  test("a playback error makes the audio unavailable with the same retry", async () => {
    const { props } = renderPlayer();
    const audio = await screen.findByLabelText("Audio for 3 John 1");
    act(() => {
      audio.dispatchEvent(new Event("error"));
    });
    expect(screen.getByRole("alert").textContent).toContain(AUDIO_TEXT.unavailable);
    expect(screen.getByRole("button", { name: AUDIO_TEXT.retry })).toBeTruthy();
    expect(props.onVerseChange).toHaveBeenLastCalledWith(null);
  });

  test("closing pauses and unloads the recording", async () => {
    const { unmount } = renderPlayer();
    const audio = await screen.findByLabelText<HTMLAudioElement>("Audio for 3 John 1");
    unmount();
    expect(HTMLMediaElement.prototype.pause).toHaveBeenCalled();
    expect(audio.hasAttribute("src")).toBe(false);
    expect(HTMLMediaElement.prototype.load).toHaveBeenCalled();
  });
});
