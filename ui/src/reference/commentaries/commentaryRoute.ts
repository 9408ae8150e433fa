// The commentary view's address: the parameters it reads (with their defaults and clamping) and
// the commentary address built from a work, book, chapter, view and paragraph.
import { bookByCode, chapterCount, isOldTestament } from "../../scripture/canon";
import { COMMENTARY_WORKS, workForBook, type CommentaryWork, type CommentaryWorkId } from "./commentaryWorks";

export type CommentaryPage = "chapter" | "intro";

export interface CommentaryRoute {
  readonly work: CommentaryWork;
  /** A book of the work's testament, or "" for the work's book list. */
  readonly book: string;
  readonly chapter: number;
  readonly page: CommentaryPage;
  readonly paragraph: number | null;
  readonly q: string;
}

const belongsTo = (work: CommentaryWork, book: string): boolean => bookByCode(book) !== undefined && isOldTestament(book) === (work.id === "kd");

/** The chapter parameter's integer part, clamped to the book's chapters; 1 when not a number. */
export function clampChapter(text: string | null, chapters: number): number {
  const value = Math.trunc(Number(text ?? ""));
  if (!Number.isFinite(value)) return 1;
  return Math.min(Math.max(value, 1), chapters);
}

export function readCommentaryRoute(query: string): CommentaryRoute {
  const parameters = new URLSearchParams(query);
  const given = parameters.get("commentaryBook") ?? "";
  const workId: CommentaryWorkId = parameters.get("commentary") === "kd" || (bookByCode(given) !== undefined && isOldTestament(given)) ? "kd" : "lenski";
  const work = COMMENTARY_WORKS[workId];
  const book = belongsTo(work, given) ? given : "";
  const chapters = book === "" ? 1 : chapterCount(bookByCode(book)!);
  const paragraphText = parameters.get("commentaryParagraph") ?? "";
  return {
    work,
    book,
    chapter: book === "" ? 1 : clampChapter(parameters.get("commentaryChapter"), chapters),
    page: work.id === "lenski" && parameters.get("commentaryView") === "intro" ? "intro" : "chapter",
    paragraph: /^\d+$/.test(paragraphText) ? Number(paragraphText) : null,
    q: parameters.get("commentaryQ") ?? "",
  };
}

export interface CommentaryTarget {
  readonly work?: CommentaryWorkId;
  readonly book?: string;
  readonly chapter?: number;
  readonly page?: CommentaryPage;
  readonly paragraph?: number;
}

/** "/library?view=commentaries" with the work, book, chapter, view and paragraph given. */
export function commentaryAddress(target: CommentaryTarget = {}): string {
  const { book, chapter = 1, page = "chapter", paragraph } = target;
  const parameters = new URLSearchParams({ view: "commentaries" });
  if (target.work === "kd" || (book !== undefined && workForBook(book).id === "kd")) parameters.set("commentary", "kd");
  if (book !== undefined) {
    parameters.set("commentaryBook", book);
    parameters.set("commentaryChapter", String(chapter));
  }
  if (page === "intro") parameters.set("commentaryView", "intro");
  if (paragraph !== undefined) parameters.set("commentaryParagraph", String(paragraph));
  return `/library?${parameters.toString()}`;
}

/** The current address with the search words set (or removed when empty). */
export function withCommentaryQuery(search: string, q: string): string {
  const parameters = new URLSearchParams(search);
  if (q === "") parameters.delete("commentaryQ");
  else parameters.set("commentaryQ", q);
  return `/library?${parameters.toString()}`;
}
