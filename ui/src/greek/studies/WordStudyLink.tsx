// Study links other views draw: the Dodson block's word-study link, and a link to a study by its
// address (Hebrew word details, commentary views).
import { useRef, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import type { WordStudyLinkProps } from "../../shell/appContext";
import { accessLine, STUDY_TEXTS, studyButtonText } from "./studyTexts";
import { findStudy, useWordStudies } from "./wordStudiesContext";

/** "Read Tavelin’s word study: <title>": a button for a packaged article, else the website link. */
export function WordStudyLink({ href, children }: WordStudyLinkProps): ReactNode {
  const { articles, loading, offline, open } = useWordStudies();
  const button = useRef<HTMLButtonElement>(null);
  const article = findStudy(articles, href);
  const title = children ?? article?.title ?? "";
  return (
    <span className="word-study-link">
      {article ? (
        <button type="button" ref={button} className="link-button" onClick={() => open(article, { refocus: button.current })}>
          {studyButtonText(String(title))}
        </button>
      ) : loading ? (
        <button type="button" className="link-button" disabled>
          {STUDY_TEXTS.loadingStudy}
        </button>
      ) : (
        <AppLink href={href}>{`${studyButtonText(String(title))} ↗`}</AppLink>
      )}
      <small className="word-study-access">{accessLine(article !== undefined, offline)}</small>
    </span>
  );
}

export interface StudyLinkByAddressProps {
  /** The study's address on the publisher's website. */
  url: string;
  children?: ReactNode;
  /** The dialog's return button ("Return to Hebrew" unless given). */
  returnLabel?: string;
  className?: string;
}

/** A button opening the packaged study at `url`; its website link while the collection is unavailable or lacks it. */
export function StudyLinkByAddress({ url, children, returnLabel = STUDY_TEXTS.hebrewReturn, className }: StudyLinkByAddressProps): ReactNode {
  const { articles, loading, unavailable, open } = useWordStudies();
  const button = useRef<HTMLButtonElement>(null);
  const article = findStudy(articles, url);
  if (article) {
    return (
      <button type="button" ref={button} className={className ?? "link-button"} onClick={() => open(article, { refocus: button.current, returnLabel })}>
        {children}
      </button>
    );
  }
  if (loading && !unavailable) {
    return (
      <button type="button" className={className ?? "link-button"} disabled>
        {STUDY_TEXTS.loadingStudy}
      </button>
    );
  }
  return (
    <AppLink href={url} className={className}>
      {children}
      {STUDY_TEXTS.websiteSuffix}
    </AppLink>
  );
}
