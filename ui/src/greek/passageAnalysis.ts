// Which analysis segments belong to a passage: the N1904 passage names the verses, the chapter
// analysis files (all at once) supply them.
import { isOldTestament } from "../scripture/canon";
import type { PassageProvider } from "../scripture/passageProvider";
import { expandRange, type ReferenceRange } from "../scripture/references";
import type { AnalysisFiles } from "./analysisFiles";
import { ANALYSIS_MESSAGES, analysisError, bookNotInstalledMessage } from "./analysisMessages";
import { asChapterAnalysis, chapterKey, hasAnalysisIdentity, splitChapterKey } from "./chapterAnalysis";
import type { AnalysisSegment, ChapterAnalysis } from "./greekToken";
import type { SeptuagintAnalysis } from "./septuagintAnalysis";

export type TextPassages = Pick<PassageProvider, "releaseId" | "getPassage">;

const bookOf = (reference: string): string => reference.split(".")[0] ?? "";

const touchesOldTestament = (ranges: readonly ReferenceRange[]): boolean =>
  ranges.some((range) => isOldTestament(bookOf(range.start)) || isOldTestament(bookOf(range.end)));

/** The checked chapter analysis of key "BOOK/C"; never requested when the build lacks it. */
export async function loadChapterAnalysis(files: AnalysisFiles, key: string, releaseMessage: string): Promise<ChapterAnalysis> {
  const [book, chapter] = splitChapterKey(key);
  if (!files.release.hasChapter(book, chapter)) throw analysisError(bookNotInstalledMessage(book));
  const document = await files.load(`${key}.json`);
  if (!hasAnalysisIdentity(document, files.release)) throw analysisError(releaseMessage);
  const file = asChapterAnalysis(document, book, chapter);
  if (file === null) throw analysisError(ANALYSIS_MESSAGES.incompleteChapter);
  return file;
}

export async function passageAnalysis(
  ranges: readonly ReferenceRange[],
  files: AnalysisFiles,
  text: TextPassages,
  septuagint: SeptuagintAnalysis,
): Promise<readonly AnalysisSegment[]> {
  if (touchesOldTestament(ranges)) return septuagint.passageAnalysis(ranges);
  if (text.releaseId !== files.release.textReleaseId) throw analysisError(ANALYSIS_MESSAGES.releasesDiffer);

  // The passage's analysis chapters are nearly always its verses' own, so those the release holds
  // are asked for beside the text rather than after it.
  const ahead = new Map<string, Promise<ChapterAnalysis>>();
  for (const key of new Set(ranges.flatMap(expandRange).map(chapterKey))) {
    const [book, chapter] = splitChapterKey(key);
    if (!files.release.hasChapter(book, chapter)) continue;
    const pending = loadChapterAnalysis(files, key, ANALYSIS_MESSAGES.releaseMismatch);
    // Read below when the passage needs it; a chapter it turns out not to need is never read.
    pending.catch(() => undefined);
    ahead.set(key, pending);
  }

  const passage = await text.getPassage(ranges);
  const wanted = new Set(passage.segments.map((segment) => segment.id));
  const keys = [...new Set(passage.segments.map((segment) => chapterKey(segment.sourceRef ?? segment.id)))];
  const missing = keys.map(splitChapterKey).find(([book, chapter]) => !files.release.hasChapter(book, chapter));
  // The host answers a missing file with the start document, so nothing is requested then.
  if (missing !== undefined) throw analysisError(bookNotInstalledMessage(missing[0]));

  const chapters = await Promise.all(keys.map((key) => ahead.get(key) ?? loadChapterAnalysis(files, key, ANALYSIS_MESSAGES.releaseMismatch)));
  const kept = chapters.flatMap((chapter) => chapter.segments).filter((segment) => wanted.has(segment.sourceRef));
  if (kept.length !== wanted.size) throw analysisError(ANALYSIS_MESSAGES.incompleteChapter);
  return kept;
}
