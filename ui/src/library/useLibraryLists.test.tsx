// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { LOCAL_KEYS, type RecentEntry } from "../shell/storage";
import { useLibraryLists } from "./useLibraryLists";

const bookmark = (n: number): RecentEntry => ({ url: `/library?view=articles&article=s${n}`, label: `Study ${n}`, detail: "", savedAt: n });
const stored = () => (JSON.parse(localStorage.getItem(LOCAL_KEYS.libraryBookmarks) ?? "[]") as RecentEntry[]).map((entry) => entry.url);
const urls = (...numbers: number[]) => numbers.map((n) => bookmark(n).url);

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("the bookmark toggle", () => {
  test.each<[string, number[], number[], string[]]>([
    ["saves a new address at the front", [1, 2], [3], urls(3, 1, 2)],
    ["removes a saved address", [1, 2, 3], [2], urls(1, 3)],
    ["a removed address saved again moves to the front", [1, 2, 3], [3, 3], urls(3, 1, 2)],
    ["a 31st address drops the oldest", Array.from({ length: 30 }, (_, i) => i + 1), [31], urls(31, ...Array.from({ length: 29 }, (_, i) => i + 1))],
  ])("%s", (_, before, toggled, after) => {
    localStorage.setItem(LOCAL_KEYS.libraryBookmarks, JSON.stringify(before.map(bookmark)));
    const { result } = renderHook(() => useLibraryLists());
    for (const n of toggled) act(() => result.current.bookmarks.toggle(bookmark(n)));
    expect(result.current.bookmarks.list.map((entry) => entry.url)).toEqual(after);
    expect(stored()).toEqual(after);
    expect(result.current.bookmarks.isSaved(bookmark(toggled[0] ?? 0).url)).toBe(after.includes(bookmark(toggled[0] ?? 0).url));
  });

  test("storage that refuses everything still shows every change on this page", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    const { result } = renderHook(() => useLibraryLists());
    expect(result.current.lists).toEqual({ passages: [], studies: [], bookmarks: [] });
    act(() => result.current.bookmarks.toggle(bookmark(1)));
    act(() => result.current.bookmarks.toggle(bookmark(2)));
    expect(result.current.bookmarks.list.map((entry) => entry.url)).toEqual(urls(2, 1));
  });

  test("a links-changed notice re-reads the recent studies and bookmarks", () => {
    const { result } = renderHook(() => useLibraryLists());
    localStorage.setItem(LOCAL_KEYS.recentStudies, JSON.stringify([bookmark(7)]));
    localStorage.setItem(LOCAL_KEYS.libraryBookmarks, JSON.stringify([bookmark(8)]));
    act(() => result.current.rereadLinks());
    expect([result.current.lists.studies, result.current.lists.bookmarks].map((list) => list.map((entry) => entry.label))).toEqual([
      ["Study 7"],
      ["Study 8"],
    ]);
  });
});
