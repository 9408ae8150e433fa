// Occurrence resolution: each stored occurrence re-found in its chapter, every row at once;
// one failure fails the whole list.
import type { AnalysisFiles } from "./analysisFiles";
import { ANALYSIS_MESSAGES, analysisError } from "./analysisMessages";
import { chapterKey } from "./chapterAnalysis";
import { isSeptuagintId, type AnalysisSegment, type OccurrenceRow, type ResolvedOccurrence } from "./greekToken";
import { loadChapterAnalysis } from "./passageAnalysis";
import type { SeptuagintAnalysis } from "./septuagintAnalysis";

const SEPTUAGINT_CHAPTER_PATH = /^[A-Z0-9]{3}\/[0-9]+\.json$/;
const CHAPTER_KEY = /^[A-Z1-3]{3}\/[0-9]+$/;

/** The row's token in the segments, with offsets, when segment, text, surface and slice agree. */
function place<R extends OccurrenceRow>(row: R, segments: readonly AnalysisSegment[], message: string): ResolvedOccurrence<R> {
  const segment = segments.find((candidate) => candidate.sourceRef === row.sourceRef);
  const token = segment?.tokens.find((candidate) => candidate.id === row.tokenId);
  if (!segment || !token || segment.text !== row.text || token.surface !== row.surface) throw analysisError(message);
  if (segment.text.slice(token.start, token.end) !== row.surface) throw analysisError(message);
  return { ...row, start: token.start, end: token.end };
}

async function resolveRow<R extends OccurrenceRow>(row: R, files: AnalysisFiles, septuagint: SeptuagintAnalysis): Promise<ResolvedOccurrence<R>> {
  if (isSeptuagintId(row.tokenId)) {
    const path = row.chapterPath ?? "";
    if (!SEPTUAGINT_CHAPTER_PATH.test(path)) throw analysisError(ANALYSIS_MESSAGES.invalidSeptuagintOccurrence);
    return place(row, await septuagint.chapterSegments(path), ANALYSIS_MESSAGES.septuagintOccurrenceMismatch);
  }
  const key = chapterKey(row.sourceRef);
  if (!CHAPTER_KEY.test(key)) throw analysisError(ANALYSIS_MESSAGES.invalidOccurrence);
  const chapter = await loadChapterAnalysis(files, key, ANALYSIS_MESSAGES.occurrenceRelease);
  return place(row, chapter.segments, ANALYSIS_MESSAGES.occurrenceMismatch);
}

export function resolveOccurrences<R extends OccurrenceRow>(
  rows: readonly R[],
  files: AnalysisFiles,
  septuagint: SeptuagintAnalysis,
): Promise<ResolvedOccurrence<R>[]> {
  // Rows of one chapter share its pending file, so each chapter is requested once.
  return Promise.all(rows.map((row) => resolveRow(row, files, septuagint)));
}
