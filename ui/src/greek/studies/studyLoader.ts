// Reading the study indexes and article files, once per run: the article text is kept by address.
import { loadDocument } from "../../content/loadDocument";
import { PendingCache } from "../../content/pendingCache";
import { ARTICLE_FAILED, checkArticleFile, checkStudyIndex, STUDY_INDEX_FAILED, type StudyArticle } from "./studyArticles";
import { studyFilePath, type StudyRelease } from "./studyReleases";

const indexes = new PendingCache<StudyArticle[]>();
const articleTexts = new PendingCache<string>();
const loadedTexts = new Map<string, string>();

export function loadStudyIndex(release: StudyRelease): Promise<StudyArticle[]> {
  return indexes.get(release.releaseId, () =>
    loadDocument(studyFilePath(release.releaseId, "index.json"), {
      messages: { load: STUDY_INDEX_FAILED },
      check: (document) => checkStudyIndex(document, release),
    }),
  );
}

/** Text already read in this run, if any. */
export function cachedArticleText(article: StudyArticle): string | undefined {
  return loadedTexts.get(article.url);
}

export function loadArticleText(article: StudyArticle): Promise<string> {
  return articleTexts.get(article.url, async () => {
    const markdown = await loadDocument(studyFilePath(article.collection, `articles/${article.slug}.json`), {
      messages: { load: ARTICLE_FAILED },
      check: (document) => checkArticleFile(document, article),
    });
    loadedTexts.set(article.url, markdown);
    return markdown;
  });
}
