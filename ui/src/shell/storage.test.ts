import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import {
  BOOKMARK_LIMIT,
  LOCAL_KEYS,
  pushEntry,
  readList,
  readPreference,
  readStudyTrail,
  readTextSize,
  saveList,
  takeSessionValue,
  toggleBookmark,
  writePreference,
  type RecentEntry,
} from "./storage";

type Failure = "none" | "quota" | "disabled";

/** An in-memory Storage that can refuse writes as a full store does, or refuse everything. */
function memoryStorage(failure: () => Failure): Storage {
  const values = new Map<string, string>();
  const refuse = (operation: "read" | "write"): void => {
    const mode = failure();
    if (mode === "disabled") throw new DOMException("Access is denied", "SecurityError");
    if (mode === "quota" && operation === "write") throw new DOMException("full", "QuotaExceededError");
  };
  return {
    get length() {
      return values.size;
    },
    clear: () => values.clear(),
    key: (index) => [...values.keys()][index] ?? null,
    getItem: (key) => (refuse("read"), values.get(key) ?? null),
    setItem: (key, value) => (refuse("write"), void values.set(key, String(value))),
    removeItem: (key) => (refuse("write"), void values.delete(key)),
  };
}

let failure: Failure = "none";
let local: Storage;

beforeEach(() => {
  failure = "none";
  local = memoryStorage(() => failure);
  vi.stubGlobal("localStorage", local);
  vi.stubGlobal("sessionStorage", memoryStorage(() => failure));
});
afterEach(() => vi.unstubAllGlobals());

const entry = (n: number): RecentEntry => ({ url: `/read/JHN/${n}`, label: `John ${n}`, detail: "BSB", savedAt: n });

describe("readList", () => {
  test.each<[string, string | null, string[]]>([
    ["absent", null, []],
    ["not JSON", "[{", []],
    ["an object", JSON.stringify({ url: "/read/JHN/1", label: "John 1" }), []],
    [
      "entries without a text label or url are dropped",
      JSON.stringify([entry(1), { url: "/read/JHN/2" }, { url: 3, label: "x" }, "text", null, entry(4)]),
      ["/read/JHN/1", "/read/JHN/4"],
    ],
  ])("%s", (_name, stored, urls) => {
    if (stored !== null) local.setItem(LOCAL_KEYS.recentPassages, stored);
    expect(readList(LOCAL_KEYS.recentPassages).map((item) => item.url)).toEqual(urls);
  });

  test("unreadable storage reads as empty", () => {
    local.setItem(LOCAL_KEYS.recentPassages, JSON.stringify([entry(1)]));
    failure = "disabled";
    expect(readList(LOCAL_KEYS.recentPassages)).toEqual([]);
  });
});

describe("pushEntry", () => {
  test("an address already third in a full list moves to the front and the list keeps 8", () => {
    saveList(LOCAL_KEYS.recentPassages, [1, 2, 3, 4, 5, 6, 7, 8].map(entry));
    const list = pushEntry(LOCAL_KEYS.recentPassages, { url: "/read/JHN/3", label: "John 3", detail: "YLT" }, undefined, 99);
    expect(list.map((item) => item.url)).toEqual([3, 1, 2, 4, 5, 6, 7, 8].map((n) => `/read/JHN/${n}`));
    expect(list[0]).toEqual({ url: "/read/JHN/3", label: "John 3", detail: "YLT", savedAt: 99 });
    expect(readList(LOCAL_KEYS.recentPassages)).toEqual(list);
  });

  test("the ninth distinct passage removes the oldest", () => {
    for (let n = 1; n <= 9; n += 1) pushEntry(LOCAL_KEYS.recentPassages, entry(n), undefined, n);
    expect(readList(LOCAL_KEYS.recentPassages).map((item) => item.savedAt)).toEqual([9, 8, 7, 6, 5, 4, 3, 2]);
  });

  test.each<Failure>(["quota", "disabled"])("a failed write (%s) still returns the new list", (mode) => {
    failure = mode;
    expect(pushEntry(LOCAL_KEYS.recentStudies, entry(1), undefined, 5)).toEqual([{ ...entry(1), savedAt: 5 }]);
  });
});

describe("toggleBookmark", () => {
  test("adds, then removes by address", () => {
    toggleBookmark(entry(1), 10);
    expect(readList(LOCAL_KEYS.libraryBookmarks).map((item) => item.url)).toEqual(["/read/JHN/1"]);
    toggleBookmark({ url: "/read/JHN/1", label: "other label", detail: "" }, 11);
    expect(readList(LOCAL_KEYS.libraryBookmarks)).toEqual([]);
  });

  test("the thirty-first bookmark removes the oldest", () => {
    for (let n = 1; n <= BOOKMARK_LIMIT + 1; n += 1) toggleBookmark(entry(n), n);
    const list = readList(LOCAL_KEYS.libraryBookmarks);
    expect(list).toHaveLength(BOOKMARK_LIMIT);
    expect(list.at(-1)?.url).toBe("/read/JHN/2");
  });
});

describe("preferences", () => {
  test.each<[Failure, string]>([
    ["none", "stored"],
    ["quota", "quota"],
    ["disabled", "refused"],
  ])("write with %s storage reports %s", (mode, outcome) => {
    failure = mode;
    expect(writePreference(LOCAL_KEYS.textSize, "24")).toBe(outcome);
  });

  test("a read of disabled storage is nothing", () => {
    local.setItem(LOCAL_KEYS.textSize, "24");
    failure = "disabled";
    expect(readPreference(LOCAL_KEYS.textSize)).toBeNull();
  });

  test("missing storage objects count as disabled", () => {
    vi.stubGlobal("localStorage", undefined);
    expect(readPreference(LOCAL_KEYS.textSize)).toBeNull();
    expect(writePreference(LOCAL_KEYS.textSize, "20")).toBe("failed");
  });

  test.each<[string | null, number]>([
    [null, 21],
    ["18", 18],
    ["32", 32],
    ["17", 21],
    ["33", 21],
    ["24.5", 21],
    ["big", 21],
  ])("text size %s reads as %i", (stored, size) => {
    if (stored !== null) local.setItem(LOCAL_KEYS.textSize, stored);
    expect(readTextSize()).toBe(size);
  });

  test("a one-shot session value is removed when read", () => {
    writePreference("orlnt-focus-reading", "1", "session");
    expect(takeSessionValue("orlnt-focus-reading")).toBe("1");
    expect(takeSessionValue("orlnt-focus-reading")).toBeNull();
  });
});

describe("readStudyTrail", () => {
  test.each<[string, string | null, { items: string[]; index: number }]>([
    ["absent", null, { items: [], index: -1 }],
    ["valid", JSON.stringify({ items: ["/read/JHN/1?panel=greek"], index: 0 }), { items: ["/read/JHN/1?panel=greek"], index: 0 }],
    ["a list", JSON.stringify(["/read/JHN/1"]), { items: [], index: -1 }],
    ["items not texts", JSON.stringify({ items: [1], index: 0 }), { items: [], index: -1 }],
    ["index not an integer", JSON.stringify({ items: [], index: "0" }), { items: [], index: -1 }],
    ["not JSON", "{", { items: [], index: -1 }],
  ])("%s", (_name, stored, expected) => {
    if (stored !== null) writePreference("orlnt-study-trail", stored, "session");
    expect(readStudyTrail()).toEqual(expected);
  });
});
