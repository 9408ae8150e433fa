// The study reader's two requests: the Hebrew studies index and one study file, each checked,
// cancellable and not kept: a study is read afresh each time it is opened.
import { ContentError } from "../content/contentError";
import { loadDocument, type ContentFetch } from "../content/loadDocument";
import { HEBREW_STUDIES_RELEASE_ID, HEBREW_STUDIES_SCHEMA_VERSION, STUDIES_ROOT } from "./corpusRelease";

export const STUDY_MESSAGES = {
  indexLoad: "The Hebrew study index could not be loaded.",
  releaseMismatch: "Hebrew study release mismatch.",
  notReleased: "This Hebrew study is not in the released Library.",
  studyLoad: "The Hebrew study could not be loaded.",
  studyMismatch: "The Hebrew study does not match the released Library index.",
} as const;

export interface HebrewStudyFile {
  readonly slug: string;
  readonly title?: string;
  readonly subtitle?: string;
  readonly author?: string;
  readonly snapshotDate?: string;
  readonly url?: string;
  readonly contentSha256?: string;
  readonly markdown: string;
}

const STUDIES_PATH = `/${STUDIES_ROOT}/${HEBREW_STUDIES_RELEASE_ID}`;

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

function checkIndexEntry(document: unknown, slug: string): Record<string, unknown> {
  if (!isRecord(document) || document.releaseId !== HEBREW_STUDIES_RELEASE_ID || document.schemaVersion !== HEBREW_STUDIES_SCHEMA_VERSION) {
    throw new ContentError(STUDY_MESSAGES.releaseMismatch);
  }
  const articles = Array.isArray(document.articles) ? document.articles : [];
  const entry = articles.find((article) => isRecord(article) && article.slug === slug);
  if (!isRecord(entry)) throw new ContentError(STUDY_MESSAGES.notReleased);
  return entry;
}

function checkStudy(document: unknown, slug: string, indexEntry: Record<string, unknown>): HebrewStudyFile {
  const article = isRecord(document) ? document.article : undefined;
  if (
    !isRecord(document) ||
    document.releaseId !== HEBREW_STUDIES_RELEASE_ID ||
    document.schemaVersion !== HEBREW_STUDIES_SCHEMA_VERSION ||
    !isRecord(article) ||
    article.slug !== slug ||
    article.contentSha256 !== indexEntry.contentSha256 ||
    typeof article.markdown !== "string"
  ) {
    throw new ContentError(STUDY_MESSAGES.studyMismatch);
  }
  return article as unknown as HebrewStudyFile;
}

/** The study with the slug, checked against the installed index. */
export async function loadHebrewStudy(slug: string, signal: AbortSignal, fetch?: ContentFetch): Promise<HebrewStudyFile> {
  const shared = { signal, ...(fetch ? { fetch } : {}) };
  const entry = await loadDocument(`${STUDIES_PATH}/index.json`, {
    ...shared,
    messages: { load: STUDY_MESSAGES.indexLoad },
    check: (document) => checkIndexEntry(document, slug),
  });
  return loadDocument(`${STUDIES_PATH}/articles/${encodeURIComponent(slug)}.json`, {
    ...shared,
    messages: { load: STUDY_MESSAGES.studyLoad },
    check: (document) => checkStudy(document, slug, entry),
  });
}
