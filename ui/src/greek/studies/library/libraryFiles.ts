// The files the library pages read: an article of the library index's study release, and a
// lemma's occurrence list, each checked against the library index.
import { ContentError } from "../../../content/contentError";
import { loadDocument } from "../../../content/loadDocument";
import { PendingCache } from "../../../content/pendingCache";
import type { LemmaEntry, WordStudy } from "../../../library/libraryIndex";
import { ANALYSIS_MESSAGES } from "../../analysisMessages";
import { greekAnalysis } from "../../greekAnalysis";
import type { LemmaFile } from "../../greekToken";
import { studyFilePath } from "../studyReleases";
import { LIBRARY_STUDY_TEXTS } from "./libraryStudyRules";

const articles = new PendingCache<string>();

/** The Markdown of an article whose release, slug and digest are those of the library index. */
export function checkLibraryArticle(document: unknown, releaseId: string, study: Pick<WordStudy, "slug" | "contentSha256">): string {
  const file = typeof document === "object" && document !== null ? (document as Record<string, unknown>) : {};
  const article = typeof file.article === "object" && file.article !== null ? (file.article as Record<string, unknown>) : {};
  if (file.releaseId !== releaseId || article.slug !== study.slug || article.contentSha256 !== study.contentSha256 || typeof article.markdown !== "string") {
    throw new ContentError(LIBRARY_STUDY_TEXTS.articleMismatch);
  }
  return article.markdown;
}

export function loadLibraryArticle(releaseId: string, study: WordStudy): Promise<string> {
  return articles.get(`${releaseId}/${study.slug}`, () =>
    loadDocument(studyFilePath(releaseId, `articles/${study.slug}.json`), {
      messages: { load: LIBRARY_STUDY_TEXTS.articleFailed },
      check: (document) => checkLibraryArticle(document, releaseId, study),
    }),
  );
}

const MISMATCH_SENTENCES: ReadonlySet<string> = new Set([ANALYSIS_MESSAGES.releaseMismatch, ANALYSIS_MESSAGES.incompleteLemma]);

/** The occurrence list when it is the index entry's: same release, lemma and number of hits. */
export function checkLemmaHits(file: LemmaFile, analysisReleaseId: string, word: Pick<LemmaEntry, "lemmaId" | "occurrenceCount">): LemmaFile {
  if (file.releaseId !== analysisReleaseId || file.lemmaId !== word.lemmaId || file.hits.length !== word.occurrenceCount) {
    throw new ContentError(LIBRARY_STUDY_TEXTS.occurrencesMismatch);
  }
  return file;
}

export async function loadLemmaHits(analysisReleaseId: string, word: LemmaEntry): Promise<LemmaFile> {
  let file: LemmaFile;
  try {
    file = await greekAnalysis().lemma(word.lemmaId);
  } catch (error) {
    const sentence = error instanceof Error ? error.message : "";
    throw new ContentError(MISMATCH_SENTENCES.has(sentence) ? LIBRARY_STUDY_TEXTS.occurrencesMismatch : LIBRARY_STUDY_TEXTS.occurrencesFailed);
  }
  return checkLemmaHits(file, analysisReleaseId, word);
}
