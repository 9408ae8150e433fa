// One Hebrew word study read in the library: loaded afresh and checked against the installed
// index, its links rewritten so the publisher's other Hebrew studies open here.
import { useEffect, useState, type ReactNode } from "react";
import { Markdown, type MarkdownLinkProps } from "../../shell/Markdown";
import { AppLink } from "../../shell/AppLink";
import { useHebrewServices } from "../hebrewServices";
import { CORPUS_MESSAGES } from "../corpusRelease";
import { LIBRARY_PATH } from "../../library/collections";
import { explorerHomeAddress } from "./explorerRoute";
import { EXPLORER_TEXTS } from "./explorerTexts";
import type { HebrewStudyFile } from "../hebrewStudyFile";
import { studyLink, websiteHost } from "./studyLinks";

type StudyState = { status: "loading" } | { status: "ready"; study: HebrewStudyFile } | { status: "failed"; message: string };

const LIBRARY_TOP_ID = "library-results";

function renderStudyLink(articleUrl: string, listQuery: string) {
  return function StudyMarkdownLink({ href, children, ...rest }: MarkdownLinkProps): ReactNode {
    if (href === undefined) return <>{children}</>;
    const link = studyLink(href, articleUrl, listQuery);
    if (link.kind === "outside") {
      return (
        <AppLink {...rest} href={link.href}>
          {children}
        </AppLink>
      );
    }
    return (
      <a {...rest} href={link.href}>
        {children}
      </a>
    );
  };
}

function StudyBody({ study, listQuery }: { study: HebrewStudyFile; listQuery: string }): ReactNode {
  const url = study.url ?? "";
  return (
    <>
      <h1>{study.title ?? study.slug}</h1>
      {study.subtitle !== undefined && <p className="hebrew-study-subtitle">{study.subtitle}</p>}
      <p className="muted">{`By ${study.author ?? ""} · Saved ${study.snapshotDate ?? ""}`}</p>
      <p className="muted">{EXPLORER_TEXTS.scriptureLine}</p>
      <Markdown className="hebrew-study-text" text={study.markdown} renderLink={renderStudyLink(url, listQuery)} />
      {url !== "" && (
        <p>
          <AppLink href={url}>{`Read on ${websiteHost(url)} ↗`}</AppLink>
        </p>
      )}
    </>
  );
}

export function StudyReader({ slug, listQuery }: { slug: string; listQuery: string }): ReactNode {
  const { corpus } = useHebrewServices();
  const installed = corpus.inventory.studiesCount !== null;
  const [state, setState] = useState<StudyState>({ status: "loading" });

  useEffect(() => {
    window.scrollTo(0, 0);
    document.getElementById(LIBRARY_TOP_ID)?.focus({ preventScroll: true });
    if (!installed) return;
    const controller = new AbortController();
    setState({ status: "loading" });
    corpus.study(slug, controller.signal).then(
      (study) => setState({ status: "ready", study }),
      (error: unknown) => {
        if (!controller.signal.aborted) setState({ status: "failed", message: error instanceof Error ? error.message : String(error) });
      },
    );
    return () => controller.abort();
  }, [corpus, slug, installed]);

  const list = new URLSearchParams(listQuery);
  const fromExplorer = (list.get("hebrew") ?? "") !== "" || list.get("words") === "1";
  return (
    <article className="hebrew-study-reader">
      <p className="library-back">
        <AppLink href={`${LIBRARY_PATH}?${listQuery}`}>{fromExplorer ? EXPLORER_TEXTS.backToExplorer : EXPLORER_TEXTS.backToStudies}</AppLink>
      </p>
      <p className="library-eyebrow">{EXPLORER_TEXTS.studyTypeLine}</p>
      {!installed ? (
        <div className="library-notice">
          <p>{CORPUS_MESSAGES.studiesNotInstalled}</p>
          <p>
            <AppLink href={explorerHomeAddress("")}>{EXPLORER_TEXTS.exploreWords}</AppLink>
          </p>
        </div>
      ) : state.status === "loading" ? (
        <p role="status">{EXPLORER_TEXTS.loadingArticle}</p>
      ) : state.status === "failed" ? (
        <p className="library-notice" role="alert">
          {state.message}
        </p>
      ) : (
        <StudyBody study={state.study} listQuery={listQuery} />
      )}
    </article>
  );
}
