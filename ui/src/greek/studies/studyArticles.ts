// Study indexes and article files: their checks, and how an index's articles join the list.
import { ContentError } from "../../content/contentError";
import { STUDY_SCHEMA_VERSION, type StudyLanguage, type StudyRelease } from "./studyReleases";

export interface StudyArticle {
  readonly slug: string;
  readonly title: string;
  readonly headword: string;
  readonly subtitle: string;
  readonly author: string;
  /** The article's address on the publisher's website; identifies it across both releases. */
  readonly url: string;
  readonly contentSha256: string;
  readonly snapshotDate: string;
  /** The release the article belongs to. */
  readonly collection: string;
  readonly language: StudyLanguage;
}

export const STUDY_INDEX_FAILED = "The study index does not match its release.";
export const ARTICLE_FAILED = "This article could not be loaded. Close it and try again, or use the website link below.";

const SLUG = /^[A-Za-z0-9][A-Za-z0-9_.-]*$/;
const SHA256 = /^[0-9a-f]{64}$/;

const text = (value: unknown): string => (typeof value === "string" ? value : "");

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function indexArticle(value: unknown, release: StudyRelease): StudyArticle {
  if (!isObject(value) || typeof value.slug !== "string" || !SLUG.test(value.slug) || typeof value.url !== "string" || typeof value.title !== "string" || typeof value.contentSha256 !== "string" || !SHA256.test(value.contentSha256)) {
    throw new ContentError(STUDY_INDEX_FAILED);
  }
  return {
    slug: value.slug,
    title: value.title,
    headword: text(value.headword),
    subtitle: text(value.subtitle),
    author: text(value.author),
    url: value.url,
    contentSha256: value.contentSha256,
    snapshotDate: text(value.snapshotDate),
    collection: release.releaseId,
    language: release.language,
  };
}

/** The articles of an index: its release, schema version 2 and exactly the release's count. */
export function checkStudyIndex(document: unknown, release: StudyRelease): StudyArticle[] {
  if (!isObject(document) || document.releaseId !== release.releaseId || document.schemaVersion !== STUDY_SCHEMA_VERSION || !Array.isArray(document.articles) || document.articles.length !== release.count) {
    throw new ContentError(STUDY_INDEX_FAILED);
  }
  return document.articles.map((value) => indexArticle(value, release));
}

/** The list with one collection's articles replaced by a newly accepted index's. */
export function replaceCollection(list: readonly StudyArticle[], collection: string, articles: readonly StudyArticle[]): StudyArticle[] {
  return [...list.filter((article) => article.collection !== collection), ...articles];
}

/** The Markdown of an article file that belongs to the entry; otherwise the dialog's message. */
export function checkArticleFile(document: unknown, entry: Pick<StudyArticle, "collection" | "slug" | "contentSha256">): string {
  const article = isObject(document) ? document.article : undefined;
  if (!isObject(document) || document.releaseId !== entry.collection || document.schemaVersion !== STUDY_SCHEMA_VERSION || !isObject(article) || article.slug !== entry.slug || article.contentSha256 !== entry.contentSha256 || typeof article.markdown !== "string") {
    throw new ContentError(ARTICLE_FAILED);
  }
  return article.markdown;
}
