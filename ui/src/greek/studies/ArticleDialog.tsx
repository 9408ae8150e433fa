// The article dialog: one packaged study at a time, with its own back stack for links between
// studies. Escape closes only this dialog; focus then returns where the reader was.
import { useEffect, useLayoutEffect, useRef, useState, type KeyboardEvent, type MouseEvent, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { Markdown, type MarkdownLinkProps } from "../../shell/Markdown";
import { classifyArticleLink } from "./articleLinks";
import type { StudyArticle } from "./studyArticles";
import { ARTICLE_FAILED } from "./studyArticles";
import { cachedArticleText, loadArticleText } from "./studyLoader";
import type { OpenArticle } from "./StudyProvider";
import { backText, bylineText, STUDY_TEXTS } from "./studyTexts";

type TextState = { url: string; text: string | null; failed: boolean };

function useArticleText(article: StudyArticle): TextState {
  const [state, setState] = useState<TextState>(() => ({ url: article.url, text: cachedArticleText(article) ?? null, failed: false }));
  useEffect(() => {
    let live = true;
    const cached = cachedArticleText(article);
    setState({ url: article.url, text: cached ?? null, failed: false });
    if (cached === undefined) {
      loadArticleText(article).then(
        (text) => live && setState({ url: article.url, text, failed: false }),
        () => live && setState({ url: article.url, text: null, failed: true }),
      );
    }
    return () => {
      live = false;
    };
  }, [article]);
  return state.url === article.url ? state : { url: article.url, text: null, failed: false };
}

/** Focus after closing: the remembered element, else the pressed Greek word, else the Greek study button. */
export function focusAfterClose(remembered: Element | null): void {
  const target =
    (remembered?.isConnected ? remembered : null) ?? document.querySelector('.word-button[aria-pressed="true"]') ?? document.getElementById("open-greek");
  if (target instanceof HTMLElement) target.focus();
}

function focusAnchor(root: HTMLElement | null, id: string): void {
  const target = root?.querySelector(`[id="${CSS.escape(id)}"]`);
  if (!(target instanceof HTMLElement)) return;
  if (target.tabIndex < 0 && !target.hasAttribute("tabindex")) target.tabIndex = -1;
  target.scrollIntoView({ block: "center" });
  target.focus({ preventScroll: true });
}

export function ArticleDialog({ opened, articles, offline, onChange }: { opened: OpenArticle; articles: readonly StudyArticle[]; offline: boolean; onChange: (next: OpenArticle | null) => void }): ReactNode {
  const { article, backStack, returnLabel } = opened;
  const dialog = useRef<HTMLDialogElement>(null);
  const body = useRef<HTMLDivElement>(null);
  const state = useArticleText(article);

  useEffect(() => {
    const element = dialog.current;
    if (element && !element.open) element.showModal();
  }, []);

  useLayoutEffect(() => {
    const element = dialog.current;
    if (!element) return;
    element.scrollTop = 0;
    body.current?.scrollTo?.({ top: 0 });
    element.querySelector("button")?.focus();
  }, [article]);

  const close = () => {
    const remembered = opened.refocus;
    onChange(null);
    requestAnimationFrame(() => focusAfterClose(remembered));
  };

  const show = (next: StudyArticle) => onChange({ ...opened, article: next, backStack: [...backStack, article] });
  const back = () => {
    const previous = backStack[backStack.length - 1];
    if (previous) onChange({ ...opened, article: previous, backStack: backStack.slice(0, -1) });
  };

  const renderLink = ({ href, children, node: _node, ...rest }: MarkdownLinkProps & { node?: unknown }): ReactNode => {
    if (href === undefined) return <>{children}</>;
    const link = classifyArticleLink(href, article.url, articles);
    if (link.kind === "anchor") {
      const onClick = (event: MouseEvent<HTMLAnchorElement>) => {
        event.preventDefault();
        focusAnchor(body.current, link.id);
      };
      return (
        <a {...rest} href={href} onClick={onClick}>
          {children}
        </a>
      );
    }
    if (link.kind === "article") {
      return (
        <button type="button" className="link-button" onClick={() => show(link.article)}>
          {children}
        </button>
      );
    }
    return link.opens ? (
      <a {...rest} href={link.href} target="_blank" rel="noopener noreferrer">
        {children}
      </a>
    ) : (
      <a {...rest} href={link.href} rel="noopener noreferrer">
        {children}
      </a>
    );
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDialogElement>) => {
    if (event.key === "Escape") event.stopPropagation();
  };

  const previous = backStack[backStack.length - 1];
  return (
    <dialog
      ref={dialog}
      className="study-article-dialog"
      aria-labelledby="study-article-title"
      onKeyDown={onKeyDown}
      onCancel={(event) => {
        event.preventDefault();
        event.stopPropagation();
        close();
      }}
    >
      <header className="study-article-header">
        <p>{STUDY_TEXTS.commentary}</p>
        <h2 id="study-article-title">{article.title}</h2>
        <button type="button" onClick={close}>
          {returnLabel}
        </button>
      </header>
      <div className="study-article-body" ref={body}>
        {previous && (
          <button type="button" className="link-button" onClick={back}>
            {backText(previous.title)}
          </button>
        )}
        {article.subtitle && <p className="study-article-subtitle">{article.subtitle}</p>}
        <p className="study-article-byline">{bylineText(article.author, article.snapshotDate)}</p>
        {article.language === "Hebrew" && <p>{STUDY_TEXTS.hebrewBsb}</p>}
        {state.failed ? (
          <p role="alert">{ARTICLE_FAILED}</p>
        ) : state.text === null ? (
          <p role="status">{STUDY_TEXTS.loadingArticle}</p>
        ) : (
          <Markdown key={article.url} text={state.text} className="study-article-text" renderLink={renderLink} />
        )}
        {article.language === "Greek" && <p className="study-article-note">{STUDY_TEXTS.greekNote}</p>}
        <p>
          <AppLink href={article.url}>{STUDY_TEXTS.readOn}</AppLink>
          {offline && STUDY_TEXTS.internetRequired}
        </p>
      </div>
    </dialog>
  );
}
