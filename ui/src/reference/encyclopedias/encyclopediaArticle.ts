// An article file of the encyclopedia release, verified against its catalog entry's digest and
// checked against the entry. Each load is the view's own: not cached, cancellable.
import { ContentError } from "../../content/contentError";
import type { ContentFetch } from "../../content/loadDocument";
import { ReleaseLoader } from "../../content/releaseLoader";
import { isSha256Hex } from "../../content/sha256";
import type { CatalogEntry } from "./encyclopediaCatalog";
import { ENCYCLOPEDIA_RELEASE_ID, ENCYCLOPEDIA_ROOT } from "./encyclopediaWorks";

export const ARTICLE_MESSAGES = {
  load: "The encyclopedia reading could not be loaded. Please retry.",
  integrity: "Encyclopedia data does not match this release. Please reload.",
  incomplete: "The encyclopedia article is incomplete.",
} as const;

export interface ArticleRedirect {
  readonly label: string;
  readonly targets: readonly string[];
  readonly status: string;
}

export interface EncyclopediaArticle {
  readonly work: string;
  readonly id: string;
  readonly title: string;
  readonly label: string;
  readonly textSha256: string;
  readonly paragraphs: readonly string[];
  readonly redirect: ArticleRedirect | null;
}

const isText = (value: unknown): value is string => typeof value === "string";

function readRedirect(value: unknown): ArticleRedirect | null {
  if (value === null || value === undefined) return null;
  if (typeof value !== "object" || Array.isArray(value)) throw new ContentError(ARTICLE_MESSAGES.incomplete);
  const { label, targets, status } = value as Record<string, unknown>;
  if (!isText(label) || !Array.isArray(targets) || !targets.every(isText)) throw new ContentError(ARTICLE_MESSAGES.incomplete);
  return { label, targets, status: isText(status) ? status : "" };
}

export function checkArticle(document: unknown, entry: CatalogEntry): EncyclopediaArticle {
  if (typeof document !== "object" || document === null || Array.isArray(document)) throw new ContentError(ARTICLE_MESSAGES.incomplete);
  const file = document as Record<string, unknown>;
  const { paragraphs, textSha256, label } = file;
  const matches =
    file.schemaVersion === 1 &&
    file.releaseId === ENCYCLOPEDIA_RELEASE_ID &&
    file.work === entry.work &&
    file.id === entry.id &&
    file.title === entry.title &&
    Array.isArray(paragraphs) &&
    paragraphs.every(isText) &&
    isSha256Hex(textSha256);
  if (!matches) throw new ContentError(ARTICLE_MESSAGES.incomplete);
  return {
    work: entry.work,
    id: entry.id,
    title: entry.title,
    label: isText(label) ? label : entry.label,
    textSha256,
    paragraphs: paragraphs as string[],
    redirect: readRedirect(file.redirect),
  };
}

export function createArticleLoader(fetch?: ContentFetch) {
  const loader = new ReleaseLoader({
    root: ENCYCLOPEDIA_ROOT,
    releaseId: ENCYCLOPEDIA_RELEASE_ID,
    messages: { load: ARTICLE_MESSAGES.load, integrity: ARTICLE_MESSAGES.integrity },
    ...(fetch ? { fetch } : {}),
  });
  /** The article of a catalog entry; `signal` makes the load the caller's own. */
  return (entry: CatalogEntry, signal: AbortSignal): Promise<EncyclopediaArticle> =>
    loader.load(`articles/${entry.work}/${entry.id}.json`, (document) => checkArticle(document, entry), { expectedSha256: entry.sha256, signal });
}

export type ArticleLoader = ReturnType<typeof createArticleLoader>;

export const loadArticle: ArticleLoader = createArticleLoader();
