// Loading commentary chapter and search files of either work, with their checks. Each request is
// made anew and can be cancelled; a file the build does not hold is not requested.
import { ContentError } from "../../content/contentError";
import { asRecord } from "../../content/documentChecks";
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { formatReference, parseReference } from "../../scripture/references";
import { hasCommentaryChapter, hasCommentarySearch, notInstalledMessage, workForBook, type CommentaryWork } from "./commentaryWorks";

export const COMMENTARY_MESSAGES = {
  load: "The commentary could not be loaded. Please try again.",
  mismatch: "The commentary does not match this release.",
  searchLoad: "Commentary search could not be loaded.",
  searchMismatch: "The commentary search index does not match this release.",
} as const;

export interface CommentarySection {
  readonly paragraph: number;
  readonly toParagraph: number;
  readonly start: number;
  readonly end: number;
  readonly id: string;
  readonly sourceLabel?: string;
  readonly mappingNote?: string;
}

export interface RelatedSection {
  readonly chapter: number;
  readonly paragraph: number;
  readonly label: string;
  readonly excerpt: string;
}

export interface CommentaryChapter {
  readonly work: CommentaryWork;
  readonly book: string;
  readonly chapter: number;
  readonly name: string;
  readonly sourceSha256: string;
  readonly introEnd: number;
  readonly paragraphs: readonly string[];
  readonly sections: readonly CommentarySection[];
  readonly unmappedVerses: readonly number[];
  readonly chapterContext: boolean;
  readonly relatedSections: readonly RelatedSection[];
}

export interface SearchRow {
  readonly chapter: number;
  readonly paragraph: number;
  readonly verse: number | null;
  readonly intro: boolean;
  readonly text: string;
}

export interface CommentaryLoadOptions {
  readonly signal?: AbortSignal;
  readonly fetch?: ContentFetch;
  readonly profile?: ReleaseProfile;
}

const isIndex = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 0;
const isText = (value: unknown): value is string => typeof value === "string";

function readSection(value: unknown): CommentarySection {
  const section = asRecord(value, COMMENTARY_MESSAGES.mismatch);
  const { paragraph, toParagraph, start, end, id, sourceLabel, mappingNote } = section;
  if (!isIndex(paragraph) || !isIndex(toParagraph) || !isIndex(start) || !isIndex(end) || !isText(id)) throw new ContentError(COMMENTARY_MESSAGES.mismatch);
  return { paragraph, toParagraph, start, end, id, ...(isText(sourceLabel) ? { sourceLabel } : {}), ...(isText(mappingNote) ? { mappingNote } : {}) };
}

function readRelated(value: unknown): RelatedSection {
  const related = asRecord(value, COMMENTARY_MESSAGES.mismatch);
  const { chapter, paragraph, label, excerpt } = related;
  if (!isIndex(chapter) || !isIndex(paragraph) || !isText(label)) throw new ContentError(COMMENTARY_MESSAGES.mismatch);
  return { chapter, paragraph, label, excerpt: isText(excerpt) ? excerpt : "" };
}

export function checkCommentaryChapter(document: unknown, work: CommentaryWork, book: string, chapter: number): CommentaryChapter {
  const file = asRecord(document, COMMENTARY_MESSAGES.mismatch);
  const { paragraphs, sections } = file;
  if (
    file.schemaVersion !== 1 ||
    file.releaseId !== work.releaseId ||
    file.book !== book ||
    file.chapter !== chapter ||
    !Array.isArray(paragraphs) ||
    !paragraphs.every(isText) ||
    !Array.isArray(sections)
  ) {
    throw new ContentError(COMMENTARY_MESSAGES.mismatch);
  }
  const introEnd = isIndex(file.introEnd) ? Math.min(file.introEnd, paragraphs.length) : 0;
  return {
    work,
    book,
    chapter,
    name: isText(file.name) ? file.name : book,
    sourceSha256: isText(file.sourceSha256) ? file.sourceSha256 : "",
    introEnd,
    paragraphs,
    sections: sections.map(readSection),
    unmappedVerses: Array.isArray(file.unmappedVerses) ? file.unmappedVerses.filter(isIndex) : [],
    chapterContext: file.mappingMode === "chapter-context",
    relatedSections: Array.isArray(file.relatedSections) ? file.relatedSections.map(readRelated) : [],
  };
}

/** The chapter file of the book's work; a chapter the build does not hold is not requested. */
export async function loadCommentaryChapter(book: string, chapter: number, options: CommentaryLoadOptions = {}): Promise<CommentaryChapter> {
  parseReference(formatReference(book, chapter, 1));
  const work = workForBook(book);
  if (!hasCommentaryChapter(work, book, chapter, options.profile ?? releaseProfile)) throw new ContentError(notInstalledMessage(work, book, chapter));
  return loadDocument(`${work.basePath}/chapters/${book}/${chapter}.json`, {
    messages: { load: COMMENTARY_MESSAGES.load },
    check: (document) => checkCommentaryChapter(document, work, book, chapter),
    ...(options.signal ? { signal: options.signal } : {}),
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
}

function readRow(value: unknown): SearchRow {
  const row = asRecord(value, COMMENTARY_MESSAGES.searchMismatch);
  const { chapter, paragraph, verse, intro, text } = row;
  if (!isIndex(chapter) || !isIndex(paragraph) || !isText(text) || !(verse === null || verse === undefined || isIndex(verse))) {
    throw new ContentError(COMMENTARY_MESSAGES.searchMismatch);
  }
  return { chapter, paragraph, verse: verse ?? null, intro: intro === true, text };
}

/** The search rows of one book of a work; a book without a search file in the build is not requested. */
export async function loadCommentarySearch(work: CommentaryWork, book: string, options: CommentaryLoadOptions = {}): Promise<SearchRow[]> {
  if (!hasCommentarySearch(work, book, options.profile ?? releaseProfile)) throw new ContentError(notInstalledMessage(work, book));
  return loadDocument(`${work.basePath}/search/${book}.json`, {
    messages: { load: COMMENTARY_MESSAGES.searchLoad },
    check: (document) => {
      const file = asRecord(document, COMMENTARY_MESSAGES.searchMismatch);
      if (file.releaseId !== work.releaseId || file.book !== book || !Array.isArray(file.rows)) throw new ContentError(COMMENTARY_MESSAGES.searchMismatch);
      return file.rows.map(readRow);
    },
    ...(options.signal ? { signal: options.signal } : {}),
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
}
