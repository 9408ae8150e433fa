// The two commentary works, which one expounds a book, and what of each the build holds.
import { holdsChapter, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { BOOKS, bookByCode, isOldTestament, type Book } from "../../scripture/canon";

export type CommentaryWorkId = "lenski" | "kd";

export interface CommentaryWork {
  readonly id: CommentaryWorkId;
  readonly title: string;
  readonly author: string;
  readonly releaseId: string;
  readonly basePath: string;
  readonly books: number;
  /** Years of the printed work, in the library view's eyebrow. */
  readonly years: string;
}

export const COMMENTARY_WORKS: Readonly<Record<CommentaryWorkId, CommentaryWork>> = {
  lenski: {
    id: "lenski",
    title: "Lenski on the New Testament",
    author: "R. C. H. Lenski",
    releaseId: "lenski-2026-10-08-v1",
    basePath: "/commentaries/lenski-2026-10-08-v1",
    books: 27,
    years: "1932–1946",
  },
  kd: {
    id: "kd",
    title: "Keil & Delitzsch on the Old Testament",
    author: "C. F. Keil and F. Delitzsch",
    releaseId: "kd-2026-10-08-v1",
    basePath: "/commentaries/kd-2026-10-08-v1",
    books: 39,
    years: "1864–1891",
  },
};

export const LENSKI_NOT_INSTALLED = "Lenski on the New Testament is not installed in this build.";

export function workForBook(book: string): CommentaryWork {
  return COMMENTARY_WORKS[isOldTestament(book) ? "kd" : "lenski"];
}

/** The books of the work's testament, in canonical order. */
export const testamentBooks = (work: CommentaryWork): Book[] => BOOKS.filter((book) => isOldTestament(book.code) === (work.id === "kd"));

export const bookName = (code: string): string => bookByCode(code)?.name ?? code;

/** Whether the build holds the work's chapter file. */
export function hasCommentaryChapter(work: CommentaryWork, book: string, chapter: number, profile: ReleaseProfile = releaseProfile): boolean {
  return holdsChapter(profile.commentaries?.[work.releaseId]?.chapters[book], chapter);
}

/** Whether the build holds the work's search file of the book. */
export function hasCommentarySearch(work: CommentaryWork, book: string, profile: ReleaseProfile = releaseProfile): boolean {
  return profile.commentaries?.[work.releaseId]?.search.includes(book) ?? false;
}

/** Whether the build holds anything of the work. */
export function hasCommentaryWork(work: CommentaryWork, profile: ReleaseProfile = releaseProfile): boolean {
  return profile.commentaries?.[work.releaseId] !== undefined;
}

/** The sentence for a chapter (or, without a chapter, a book search) the build does not hold. */
export function notInstalledMessage(work: CommentaryWork, book: string, chapter?: number): string {
  if (work.id === "lenski") return LENSKI_NOT_INSTALLED;
  return `Keil & Delitzsch on ${bookName(book)}${chapter === undefined ? "" : ` ${chapter}`} is not installed in this build.`;
}
