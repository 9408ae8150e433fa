// One encyclopedia entry: the way back, the resource header, the annotated text (the front matter
// stops before its abbreviation list, which follows as tables), Related and the neighbours.
import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import type { LibraryNavigate } from "../../library/embeddedViews";
import { AppLink } from "../../shell/AppLink";
import { PUBLISHER_WEBSITE } from "../../shell/publisher";
import { isBookmarked, LOCAL_KEYS, pushEntry, toggleBookmark, type NewRecentEntry } from "../../shell/storage";
import { citationAddress } from "../annotations/citationPreview";
import type { AnnotationFile } from "../annotations/annotationFile";
import { AnnotatedReading } from "../annotations/AnnotatedReading";
import { ResourceHeader } from "../ResourceHeader";
import { AbbreviationList, RelatedBlock } from "./ArticleSurroundings";
import { BROWSER_TEXTS } from "./browserTexts";
import { backAddress, encyclopediaAddress, plainEntryAddress, ALL_WORKS, type EncyclopediaQuery } from "./encyclopediaAddress";
import { loadArticle as packagedArticle, type ArticleLoader, type EncyclopediaArticle } from "./encyclopediaArticle";
import type { CatalogEntry, EncyclopediaCatalog, EncyclopediaWork } from "./encyclopediaCatalog";
import { abbreviationListStart } from "./frontMatter";
import { LoadFailure } from "./LoadFailure";

type ArticleState =
  | { readonly key: string; readonly status: "loading" }
  | { readonly key: string; readonly status: "ready"; readonly article: EncyclopediaArticle }
  | { readonly key: string; readonly status: "failed"; readonly message: string };

function useArticle(entry: CatalogEntry, load: ArticleLoader): { state: ArticleState; retry: () => void } {
  const key = `${entry.work}:${entry.id}`;
  const [attempt, setAttempt] = useState(0);
  const [state, setState] = useState<ArticleState>({ key, status: "loading" });
  useEffect(() => {
    const controller = new AbortController();
    setState({ key, status: "loading" });
    load(entry, controller.signal).then(
      (article) => {
        if (!controller.signal.aborted) setState({ key, status: "ready", article });
      },
      (error: unknown) => {
        if (!controller.signal.aborted) setState({ key, status: "failed", message: error instanceof Error ? error.message : String(error) });
      },
    );
    return () => controller.abort();
    // The key names the entry; its digest comes with it from the catalog.
  }, [key, attempt]);
  return { state: state.key === key ? state : { key, status: "loading" }, retry: () => setAttempt((n) => n + 1) };
}

/** The BSB reader address of the first verified citation, with the background panel. */
function besideScripture(annotations: AnnotationFile | null): string | null {
  const cited = annotations?.citations.find((citation) => citation.ref !== null)?.ref;
  const address = cited ? citationAddress(cited) : null;
  return address === null ? null : `${address}&panel=background`;
}

function citationText(entry: CatalogEntry, work: EncyclopediaWork): string {
  return (
    `${entry.label}. ${work.title} (${work.year}), ${work.editors}. Article locator: ${entry.work}/${entry.id}. ` +
    `${PUBLISHER_WEBSITE}${plainEntryAddress(entry.work, entry.id)}`
  );
}

function BookmarkToggle({ item, disabled, onChange }: { item: NewRecentEntry; disabled: boolean; onChange: () => void }): ReactNode {
  const [saved, setSaved] = useState(() => isBookmarked(item.url));
  useEffect(() => setSaved(isBookmarked(item.url)), [item.url, disabled]);
  return (
    <button
      type="button"
      aria-pressed={saved}
      disabled={disabled}
      onClick={() => {
        const list = toggleBookmark(item);
        setSaved(list.some((stored) => stored.url === item.url));
        onChange();
      }}
    >
      {saved ? "Remove bookmark" : "Bookmark"}
    </button>
  );
}

export interface ArticleViewProps {
  query: EncyclopediaQuery;
  catalog: EncyclopediaCatalog;
  entry: CatalogEntry;
  navigate: LibraryNavigate;
  onLinksChanged: () => void;
  loadArticle?: ArticleLoader;
}

export function EncyclopediaArticleView({ query, catalog, entry, navigate, onLinksChanged, loadArticle = packagedArticle }: ArticleViewProps): ReactNode {
  const work = catalog.works.find((candidate) => candidate.id === entry.work)!;
  const { state, retry } = useArticle(entry, loadArticle);
  const [annotations, setAnnotations] = useState<{ key: string; file: AnnotationFile } | null>(null);
  const titleRef = useRef<HTMLHeadingElement>(null);
  const back = backAddress(query);
  const entryKey = `${entry.work}:${entry.id}`;
  const item: NewRecentEntry = { url: plainEntryAddress(entry.work, entry.id), label: entry.label, detail: `${work.title} (${work.year})` };
  const article = state.status === "ready" ? state.article : null;

  useEffect(() => {
    if (article === null) return;
    titleRef.current?.focus({ preventScroll: true });
    window.scrollTo(0, 0);
    pushEntry(LOCAL_KEYS.recentStudies, item);
    onLinksChanged();
    // Once per loaded article.
  }, [article]);

  useEffect(() => {
    const onKey = (event: KeyboardEvent): void => {
      if (event.key !== "Escape" || event.defaultPrevented) return;
      event.preventDefault();
      navigate(back);
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [navigate, back]);

  const onAnnotations = useCallback((file: AnnotationFile) => setAnnotations({ key: entryKey, file }), [entryKey]);
  const loaded = annotations?.key === entryKey ? annotations.file : null;
  const browseWork = query.browseWork !== "" ? query.browseWork : query.work !== "" ? query.work : ALL_WORKS;
  const addressOf = (other: CatalogEntry) => encyclopediaAddress(query, { work: other.work, entry: other.id, browseWork });
  const idPrefix = `encyclopedia-${entry.work}-${entry.id}`;
  const listStart = article !== null && entry.kind === "front-matter" ? abbreviationListStart(article.paragraphs) : -1;

  return (
    <article className="encyclopedia-article">
      <p className="library-eyebrow">{BROWSER_TEXTS.typeLine}</p>
      <p className="library-back">
        <AppLink href={back}>{BROWSER_TEXTS.back}</AppLink>
      </p>
      <ResourceHeader
        eyebrow={`${work.title} · ${work.year} · ${work.editors}`}
        title={entry.label}
        citation={citationText(entry, work)}
        readerAddress={besideScripture(loaded)}
        titleRef={titleRef}
        actions={<BookmarkToggle item={item} disabled={article === null} onChange={onLinksChanged} />}
      />
      {state.status === "failed" && <LoadFailure message={state.message} onRetry={retry} />}
      {state.status === "loading" && <p role="status">{BROWSER_TEXTS.loadingArticle}</p>}
      {article !== null && (
        <div className="encyclopedia-article-layout">
          <div className="encyclopedia-article-text">
            <AnnotatedReading
              paragraphs={article.paragraphs}
              annotationPath={`articles/${entry.work}/${entry.id}.json`}
              sourceSha256={article.textSha256}
              idPrefix={idPrefix}
              {...(listStart >= 0 ? { to: listStart } : {})}
              onAnnotations={onAnnotations}
            />
            {listStart >= 0 && <AbbreviationList paragraphs={article.paragraphs} start={listStart} idPrefix={idPrefix} />}
          </div>
          <RelatedBlock catalog={catalog} entry={entry} source={{ redirect: article.redirect, annotated: loaded?.related ?? [] }} addressOf={addressOf} />
        </div>
      )}
      <p className="library-back">
        <AppLink href={back}>{BROWSER_TEXTS.back}</AppLink>
      </p>
    </article>
  );
}
