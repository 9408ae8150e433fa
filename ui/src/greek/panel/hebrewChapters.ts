// The Hebrew chapters beside a source chapter: the list comes from the Hebrew corpus, which
// installs it here when it is part of the build; the choice lives in `hebrewChapter`.
import { joinAddress } from "../../reader/readerAddress";

/** The chapters the Westminster Leningrad Codex has for a book code. */
export type HebrewChapterList = (book: string) => Promise<readonly number[]>;

export const HEBREW_CHAPTER_TEXTS = {
  label: "Hebrew chapter",
  choose: "Choose a chapter",
  loading: "Loading Hebrew chapter…",
  unavailable: "The requested chapter is unavailable in Hebrew. Choose another chapter to read beside your current edition.",
  notInstalled: "Hebrew chapters are not available in this build yet.",
} as const;

let installed: HebrewChapterList | null = null;

/** Called once by the Hebrew corpus when it is part of the build. */
export function installHebrewChapterList(list: HebrewChapterList): void {
  installed = list;
}

export function hebrewChapterList(): HebrewChapterList {
  return installed ?? (() => Promise.reject(new Error(HEBREW_CHAPTER_TEXTS.notInstalled)));
}

/** `hebrewChapter` from the address, else the source chapter's number; 0 when the book lacks it. */
export function initialHebrewChapter(params: URLSearchParams, sourceChapter: number, chapters: readonly number[]): number {
  const asked = params.get("hebrewChapter");
  const chapter = asked !== null && /^\d+$/.test(asked) ? Number(asked) : sourceChapter;
  return chapters.includes(chapter) ? chapter : 0;
}

/** The address with the chosen chapter and without a selected Hebrew word. */
export function hebrewChapterAddress(pathname: string, search: string, chapter: number): string {
  const params = new URLSearchParams(search);
  params.set("hebrewChapter", String(chapter));
  params.delete("hebrewToken");
  return joinAddress(pathname, params);
}
