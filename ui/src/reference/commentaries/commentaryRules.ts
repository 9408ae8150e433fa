// Rules of the commentary views: sections for verses, the folded per-book search with its
// excerpts, the labels of search results and of bookmarks.
import { normaliseForMatch } from "../../library/collectionMatch";
import type { CommentaryChapter, CommentarySection, SearchRow } from "./commentaryFiles";

/** The chapter's sections whose verses include any of the given verses, in file order. */
export function sectionsForVerses(chapter: Pick<CommentaryChapter, "sections">, verses: readonly number[]): CommentarySection[] {
  return chapter.sections.filter((section) => verses.some((verse) => verse >= section.start && verse <= section.end));
}

/** "<name> <chapter>:<start>" with "–<end>" when the section spans several verses. */
export function sectionHeading(name: string, chapter: number, section: CommentarySection): string {
  return `${name} ${chapter}:${section.start}${section.end !== section.start ? `–${section.end}` : ""}`;
}

export const SEARCH_LIMIT = 100;
const EXCERPT_LEAD = 80;
const EXCERPT_LENGTH = 350;

export interface SearchHit {
  readonly row: SearchRow;
  readonly excerpt: string;
}

export interface SearchResult {
  readonly count: number;
  readonly hits: readonly SearchHit[];
}

// The offset in the text of the character that folds to the given offset of the folded text.
function textOffset(text: string, foldedOffset: number): number {
  let folded = 0;
  let offset = 0;
  for (const character of text) {
    const length = normaliseForMatch(character).length;
    if (folded + length > foldedOffset) return offset;
    folded += length;
    offset += character.length;
  }
  return text.length;
}

/** 350 characters from 80 before the match (not before the start), then "…". */
export function searchExcerpt(text: string, foldedMatch: number): string {
  const start = Math.max(0, textOffset(text, foldedMatch) - EXCERPT_LEAD);
  return `${text.slice(start, start + EXCERPT_LENGTH)}…`;
}

/** Rows whose folded text holds the folded query; excerpts for the first 100. */
export function searchCommentary(rows: readonly SearchRow[], query: string): SearchResult {
  const folded = normaliseForMatch(query.trim());
  if (folded === "") return { count: 0, hits: [] };
  let count = 0;
  const hits: SearchHit[] = [];
  for (const row of rows) {
    const position = normaliseForMatch(row.text).indexOf(folded);
    if (position < 0) continue;
    count += 1;
    if (hits.length < SEARCH_LIMIT) hits.push({ row, excerpt: searchExcerpt(row.text, position) });
  }
  return { count, hits };
}

export function searchCountText(count: number): string {
  return `${count} matching paragraphs${count > SEARCH_LIMIT ? ` · showing the first ${SEARCH_LIMIT}` : ""}`;
}

export function searchHitLabel(bookName: string, row: SearchRow): string {
  return row.verse === null ? `${bookName} ${row.chapter} · chapter context` : `${bookName} ${row.chapter}:${row.verse}`;
}
