// Every key the interface keeps in the web view's local and session storage, and the guarded
// operations on them. Storage that is disabled, full or refused never stops a view: reads fall back
// to absent, writes report whether they were kept.

/** Local storage: kept across runs. */
export const LOCAL_KEYS = {
  textSize: "orlnt-text-size",
  position: "orlnt-position",
  recentPassages: "orlnt-recent-passages",
  recentStudies: "orlnt-recent-studies",
  libraryBookmarks: "orlnt-library-bookmarks",
  readerGuideDismissed: "orlnt-reader-guide-dismissed",
  continuousAudio: "orlnt-continuous-audio",
  syncVerses: "orlnt.sync-verses",
  interlinearRows: "orlnt.interlinear.rows",
  desktopUpdateLastCheck: "orlnt-desktop-update-last-check",
  lectionarySeries: "orl-lectionary-series-v1",
  studyPacket: "orl-study-packet-v2",
  studyPacketPrevious: "orl-study-packet-v1",
} as const;

/** Session storage: kept while the window is open, across page loads. */
export const SESSION_KEYS = {
  focusReading: "orlnt-focus-reading",
  studyOrigin: "orlnt-study-origin",
  readingReturn: "orlnt-reading-return",
  studyReturn: "orlnt-study-return",
  studyTrail: "orlnt-study-trail",
  publisherOrigin: "orlnt-publisher-origin",
} as const;

/** Session keys that end with the address they belong to. */
export const sessionKeyFor = {
  encyclopediaList: (address: string) => `orl-encyclopedia:${address}`,
  hebrewScroll: (address: string) => `orl-hebrew-scroll:${address}`,
  hebrewFocus: (address: string) => `orl-hebrew-focus:${address}`,
  searchScroll: (address: string) => `orl-search-scroll:${address}`,
  searchFocus: (address: string) => `orl-search-focus:${address}`,
} as const;

export const RECENT_LIST_LIMIT = 8;
export const BOOKMARK_LIMIT = 30;
export const TEXT_SIZE = { min: 18, max: 32, default: 21 } as const;

/** Messages of the views that say something when a write of theirs fails. */
export const STORAGE_MESSAGES = {
  readingPreferences: "Reading preferences could not be saved on this device.",
  lectionarySeries: "Your series choice cannot be saved on this device. Browsing still works.",
  packetNotSaved: "Packet choices could not be saved on this device. You can still preview and print.",
  packetNotRestored:
    "The previous packet configuration could not be restored. It remains saved; start a new packet or correct the configuration.",
} as const;

export type StorageArea = "local" | "session";

/** Outcome of a write: kept, refused for lack of room, refused by policy, or failed otherwise. */
export type StorageWrite = "stored" | "quota" | "refused" | "failed";

function storageArea(area: StorageArea): Storage {
  // Reading the property itself throws where the user has disabled site data.
  const store = area === "local" ? globalThis.localStorage : globalThis.sessionStorage;
  if (!store) throw new Error("storage is not available");
  return store;
}

function writeOutcome(error: unknown): StorageWrite {
  const name = error instanceof Error || error instanceof DOMException ? error.name : "";
  if (name === "QuotaExceededError" || name === "NS_ERROR_DOM_QUOTA_REACHED") return "quota";
  if (name === "SecurityError") return "refused";
  return "failed";
}

/** The stored text, or null when absent or when storage cannot be read. */
export function readPreference(key: string, area: StorageArea = "local"): string | null {
  try {
    return storageArea(area).getItem(key);
  } catch {
    return null;
  }
}

export function writePreference(key: string, value: string, area: StorageArea = "local"): StorageWrite {
  try {
    storageArea(area).setItem(key, value);
    return "stored";
  } catch (error) {
    return writeOutcome(error);
  }
}

export function removePreference(key: string, area: StorageArea = "local"): StorageWrite {
  try {
    storageArea(area).removeItem(key);
    return "stored";
  } catch (error) {
    return writeOutcome(error);
  }
}

/** The stored JSON value, or undefined when absent, unreadable or not JSON. */
export function readJson(key: string, area: StorageArea = "local"): unknown {
  const text = readPreference(key, area);
  if (text === null) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

export function writeJson(key: string, value: unknown, area: StorageArea = "local"): StorageWrite {
  return writePreference(key, JSON.stringify(value), area);
}

/** Reads and removes a one-shot session value. */
export function takeSessionValue(key: string): string | null {
  const value = readPreference(key, "session");
  if (value !== null) removePreference(key, "session");
  return value;
}

/** Text size from "orlnt-text-size": an integer from 18 to 32, else 21. */
export function readTextSize(): number {
  const text = readPreference(LOCAL_KEYS.textSize);
  const size = text !== null && /^\d+$/.test(text.trim()) ? Number(text) : Number.NaN;
  return size >= TEXT_SIZE.min && size <= TEXT_SIZE.max ? size : TEXT_SIZE.default;
}

export interface StudyTrail {
  items: string[];
  index: number;
}

export const STUDY_TRAIL_LIMIT = 20;

/** The study panel's own history; a value that is not such an object counts as the empty trail. */
export function readStudyTrail(): StudyTrail {
  const value = readJson(SESSION_KEYS.studyTrail, "session");
  if (
    isRecord(value) &&
    Array.isArray(value.items) &&
    value.items.every((item) => typeof item === "string") &&
    Number.isInteger(value.index)
  ) {
    return { items: value.items as string[], index: value.index as number };
  }
  return { items: [], index: -1 };
}

// ---------------------------------------------------------------------------------------------
// Recent lists and bookmarks

export interface RecentEntry {
  url: string;
  label: string;
  detail: string;
  savedAt: number;
}

export type NewRecentEntry = Omit<RecentEntry, "savedAt">;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function toRecentEntry(value: unknown): RecentEntry | null {
  if (!isRecord(value) || typeof value.url !== "string" || typeof value.label !== "string") return null;
  return {
    url: value.url,
    label: value.label,
    detail: typeof value.detail === "string" ? value.detail : "",
    savedAt: typeof value.savedAt === "number" && Number.isFinite(value.savedAt) ? value.savedAt : 0,
  };
}

/** The valid entries of a stored list; empty when absent, not a list, unparsable or unreadable. */
export function readList(key: string): RecentEntry[] {
  const value = readJson(key);
  if (!Array.isArray(value)) return [];
  return value.map(toRecentEntry).filter((entry): entry is RecentEntry => entry !== null);
}

/** Writes the list as is (a failed write is ignored) and returns it. */
export function saveList(key: string, list: RecentEntry[]): RecentEntry[] {
  writeJson(key, list);
  return list;
}

// The entry stamped with the time, ahead of the list's other entries, cut to the limit.
function withEntryInFront(list: readonly RecentEntry[], entry: NewRecentEntry, limit: number, now: number): RecentEntry[] {
  const stamped: RecentEntry = { url: entry.url, label: entry.label, detail: entry.detail, savedAt: now };
  return [stamped, ...list.filter((stored) => stored.url !== entry.url)].slice(0, limit);
}

/** The entry, stamped now, ahead of the other stored entries, cut to the limit; stored and returned. */
export function pushEntry(
  key: string,
  entry: NewRecentEntry,
  limit: number = RECENT_LIST_LIMIT,
  now: number = Date.now(),
): RecentEntry[] {
  return saveList(key, withEntryInFront(readList(key), entry, limit, now));
}

export function isBookmarked(url: string): boolean {
  return readList(LOCAL_KEYS.libraryBookmarks).some((entry) => entry.url === url);
}

/**
 * Removes the bookmark with the entry's address, or adds the entry (at most 30 bookmarks). A view
 * that shows the bookmarks passes the list it shows, so that where storage refuses writes each
 * change still builds on the last one for the rest of the page.
 */
export function toggleBookmark(
  entry: NewRecentEntry,
  now: number = Date.now(),
  bookmarks: readonly RecentEntry[] = readList(LOCAL_KEYS.libraryBookmarks),
): RecentEntry[] {
  if (bookmarks.some((stored) => stored.url === entry.url)) {
    return saveList(
      LOCAL_KEYS.libraryBookmarks,
      bookmarks.filter((stored) => stored.url !== entry.url),
    );
  }
  return saveList(LOCAL_KEYS.libraryBookmarks, withEntryInFront(bookmarks, entry, BOOKMARK_LIMIT, now));
}

// ---------------------------------------------------------------------------------------------
// Lectionary series (written and read by the lectionary view)

export type LectionarySeriesPreference = { readable: true; value: string | null } | { readable: false };

/** The stored series text (null when absent), or unreadable when storage cannot be read. */
export function readLectionarySeries(): LectionarySeriesPreference {
  try {
    return { readable: true, value: storageArea("local").getItem(LOCAL_KEYS.lectionarySeries) };
  } catch {
    return { readable: false };
  }
}

/** Stores the chosen series; the outcome says whether it was kept. */
export function writeLectionarySeries(series: string): StorageWrite {
  return writePreference(LOCAL_KEYS.lectionarySeries, series);
}
