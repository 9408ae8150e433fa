// Verification of a chapter analysis file: the release identity, then the shape of every
// segment and token that views slice and draw.
import type { AnalysisRelease } from "./analysisRelease";
import type { AnalysisSegment, ChapterAnalysis, GreekToken } from "./greekToken";
import { isObject, isString } from "./jsonShapes";

const isOffset = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 0;
const isNullableString = (value: unknown): boolean => value === null || isString(value);

/** Whether the file carries the release record's edition, release and text release. */
export function hasAnalysisIdentity(document: unknown, release: Pick<AnalysisRelease, "editionId" | "releaseId" | "textReleaseId">): boolean {
  return (
    isObject(document) &&
    document.editionId === release.editionId &&
    document.releaseId === release.releaseId &&
    document.textReleaseId === release.textReleaseId
  );
}

export function isGreekToken(value: unknown, text: string): value is GreekToken {
  if (!isObject(value)) return false;
  const { id, surface, start, end, lemma, lemmaId, functional, form, strongs, sourceText, sourceId } = value;
  if (![id, surface, lemma, lemmaId, functional, form, strongs, sourceText, sourceId].every(isString)) return false;
  if (!isNullableString(value.gloss) || !isNullableString(value.glossSourceId)) return false;
  return isOffset(start) && isOffset(end) && start <= end && end <= text.length && text.slice(start, end) === surface;
}

export function isAnalysisSegment(value: unknown): value is AnalysisSegment {
  if (!isObject(value)) return false;
  const { sourceRef, anchors, text, status, tokens } = value;
  if (!isString(sourceRef) || !isString(text) || !Array.isArray(anchors) || !anchors.every(isString)) return false;
  if (!Array.isArray(tokens)) return false;
  if (status === "unavailable") return tokens.length === 0 && isString(value.reason);
  return status === "available" && tokens.every((token) => isGreekToken(token, text));
}

/** The file of chapter `book`/`chapter` with well-formed segments, or null. */
export function asChapterAnalysis(document: unknown, book: string, chapter: number): ChapterAnalysis | null {
  if (!isObject(document) || document.book !== book || document.chapter !== chapter) return null;
  const { segments } = document;
  if (!Array.isArray(segments) || !segments.every(isAnalysisSegment)) return null;
  return document as unknown as ChapterAnalysis;
}

/** The chapter key "BOOK/C" of a reference "BOOK.C.V". */
export function chapterKey(reference: string): string {
  return reference.split(".").slice(0, 2).join("/");
}

/** The book code and chapter number of a chapter key. */
export function splitChapterKey(key: string): [book: string, chapter: number] {
  const [book = "", chapter = ""] = key.split("/");
  return [book, Number(chapter)];
}
