// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { LOCAL_KEYS } from "../../shell/storage";
import { useReaderAudio, type ReaderAudioHost } from "./useReaderAudio";

function setup(stored: string | null = null) {
  if (stored !== null) localStorage.setItem(LOCAL_KEYS.continuousAudio, stored);
  const host: ReaderAudioHost = { counter: 1, reload: vi.fn(() => 2), reportWrite: vi.fn() };
  const hook = renderHook((props: ReaderAudioHost) => useReaderAudio(props), { initialProps: host });
  return { host, hook };
}

beforeEach(() => {
  localStorage.clear();
  window.history.replaceState(null, "", "/read/2JN/1?translation=BSB");
});
afterEach(() => vi.restoreAllMocks());

describe("the reader's chapter audio", () => {
  test("one player at a time, closed by a later load of the address", () => {
    const { host, hook } = setup();
    act(() => hook.result.current.toggle("2JN/1"));
    expect(hook.result.current.isOpen("2JN/1")).toBe(true);
    act(() => hook.result.current.toggle("3JN/1"));
    expect(hook.result.current.isOpen("2JN/1")).toBe(false);
    expect(hook.result.current.current).toEqual({ key: "3JN/1", counter: 1, autoplay: false });
    act(() => hook.result.current.toggle("3JN/1"));
    expect(hook.result.current.current).toBeNull();
    act(() => hook.result.current.toggle("3JN/1"));
    hook.rerender({ ...host, counter: 2 });
    expect(hook.result.current.current).toBeNull();
  });

  test("the reported verse belongs to the open chapter only", () => {
    const { hook } = setup();
    act(() => hook.result.current.toggle("2JN/1"));
    act(() => hook.result.current.reportVerse("2JN/1", "2JN.1.3"));
    expect(hook.result.current.heardVerse("2JN/1")).toBe("2JN.1.3");
    expect(hook.result.current.heardVerse("3JN/1")).toBeNull();
    act(() => hook.result.current.reportVerse("2JN/1", null));
    expect(hook.result.current.heardVerse("2JN/1")).toBeNull();
  });

  test.each([
    ["true", true],
    ["false", false],
    [null, false],
  ])("the continuous choice stored as %s reads as %s, and a change is stored", (stored, expected) => {
    const { host, hook } = setup(stored);
    expect(hook.result.current.continuous).toBe(expected);
    act(() => hook.result.current.changeContinuous(!expected));
    expect(localStorage.getItem(LOCAL_KEYS.continuousAudio)).toBe(String(!expected));
    expect(host.reportWrite).toHaveBeenCalledWith("stored");
  });

  test("with continuous playback, the end of a book's last chapter goes on to chapter 1 of the next book, in place, with autoplay", () => {
    const { host, hook } = setup("true");
    const entries = window.history.length;
    act(() => hook.result.current.toggle("2JN/1"));
    act(() => hook.result.current.chapterEnded("2JN", 1));
    expect(window.location.pathname + window.location.search).toBe("/read/3JN/1?translation=BSB");
    expect(window.history.length).toBe(entries + 1);
    expect(host.reload).toHaveBeenCalledOnce();
    hook.rerender({ ...host, counter: 2 });
    expect(hook.result.current.current).toEqual({ key: "3JN/1", counter: 2, autoplay: true });
  });

  test.each<[string, string, string, number]>([
    ["the end of Revelation", "true", "REV", 22],
    ["continuous playback off", "false", "2JN", 1],
  ])("%s stops", (_, stored, book, chapter) => {
    const { host, hook } = setup(stored);
    window.history.replaceState(null, "", `/read/${book}/${chapter}?translation=BSB`);
    act(() => hook.result.current.toggle(`${book}/${chapter}`));
    act(() => hook.result.current.chapterEnded(book, chapter));
    expect(window.location.pathname).toBe(`/read/${book}/${chapter}`);
    expect(host.reload).not.toHaveBeenCalled();
    expect(hook.result.current.current).toEqual({ key: `${book}/${chapter}`, counter: 1, autoplay: false });
  });
});
