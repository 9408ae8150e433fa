// One Greek word study as a library page: checked against the library index, with its links to
// other indexed studies kept inside the library.
import type { ReactNode } from "react";
import type { EmbeddedViewProps } from "../../../library/embeddedViews";
import type { WordStudy } from "../../../library/libraryIndex";
import { buildLibraryAddress } from "../../../library/libraryRoute";
import { AppLink } from "../../../shell/AppLink";
import { Markdown, type MarkdownLinkProps } from "../../../shell/Markdown";
import { useLatestLoad } from "../../useLatestLoad";
import { classifyArticleLink } from "../articleLinks";
import { bylineText, STUDY_TEXTS } from "../studyTexts";
import { loadLibraryArticle } from "./libraryFiles";
import { LIBRARY_STUDY_TEXTS as TEXTS, lemmaOfStudy, occurrenceNote, studyPageAddress } from "./libraryStudyRules";

function libraryLinkRenderer(study: WordStudy, studies: readonly WordStudy[]) {
  return ({ href, children, node: _node, ...rest }: MarkdownLinkProps & { node?: unknown }): ReactNode => {
    if (href === undefined) return <>{children}</>;
    const link = classifyArticleLink(href, study.url, studies);
    if (link.kind === "anchor") {
      return (
        <a {...rest} href={href}>
          {children}
        </a>
      );
    }
    if (link.kind === "article") {
      return <AppLink href={studyPageAddress(link.article.slug)}>{children}</AppLink>;
    }
    return (
      <a {...rest} href={link.href} {...(link.opens ? { target: "_blank" } : {})} rel="noopener noreferrer">
        {children}
      </a>
    );
  };
}

export function WordStudyPage({ route, index, item: study }: EmbeddedViewProps["studyPage"]): ReactNode {
  const state = useLatestLoad(() => loadLibraryArticle(index.articleReleaseId, study), `${index.articleReleaseId}/${study.slug}`);
  const lemma = lemmaOfStudy(index.words, study.slug);
  return (
    <article className="library-study-page">
      <p className="library-back">
        <AppLink href={buildLibraryAddress(route, { article: "" })}>{TEXTS.backToStudies}</AppLink>
      </p>
      <p className="study-card-kind">{TEXTS.articleEyebrow}</p>
      <h1>{study.title}</h1>
      {study.subtitle && <p className="study-article-subtitle">{study.subtitle}</p>}
      <p className="study-article-byline">{bylineText(study.author, study.snapshotDate)}</p>
      <p>{TEXTS.articleDistinct}</p>
      {lemma && (
        <p>
          <AppLink href={buildLibraryAddress(route, { view: "lexicon", lemma: lemma.lemmaId })}>{`Explore ${study.headword} in the Greek lexicon and New Testament occurrences →`}</AppLink>
        </p>
      )}
      {state.status === "failed" ? (
        <p role="alert">{state.message}</p>
      ) : state.status === "ready" ? (
        <Markdown text={state.value} className="study-article-text" renderLink={libraryLinkRenderer(study, index.articles)} />
      ) : (
        <p role="status">{STUDY_TEXTS.loadingArticle}</p>
      )}
      <p className="study-article-note">{occurrenceNote(index.textReleaseId)}</p>
      <p>
        <AppLink href={study.url}>{STUDY_TEXTS.readOn}</AppLink>
      </p>
    </article>
  );
}
