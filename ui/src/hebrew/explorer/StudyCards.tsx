// The Hebrew word-study cards of the study list and of a lemma page.
import type { MouseEvent, ReactNode } from "react";
import { BookmarkButton } from "../../library/BookmarkButton";
import type { LibraryBookmarks } from "../../library/embeddedViews";
import { hebrewStudyAddress, readLibraryRoute } from "../../library/libraryRoute";
import { Pager } from "../../library/Pager";
import { pageOf, PAGE_SIZES } from "../../library/paging";
import { AppLink } from "../../shell/AppLink";
import type { HebrewStudyArticle } from "../corpusDocuments";
import { hebrewExplorerAddress } from "../hebrewAddresses";
import { HebrewText } from "../HebrewText";
import { withParameters } from "./explorerRoute";
import { countTexts, EXPLORER_TEXTS } from "./explorerTexts";
import { rememberStudyLink, STUDY_LINK_ATTRIBUTE } from "./studyListMemory";

export interface StudyCardsProps {
  studies: readonly HebrewStudyArticle[];
  /** The current query string; study addresses and the pager keep it. */
  query: string;
  page: number;
  returnTo: string;
  /** On a lemma page every card shows, without a pager or explorer links. */
  onLemmaPage: boolean;
  bookmarks: LibraryBookmarks;
}

function StudyCard({ study, query, listAddress, returnTo, onLemmaPage, bookmarks }: Omit<StudyCardsProps, "studies" | "page"> & { study: HebrewStudyArticle; listAddress: string }): ReactNode {
  const address = hebrewStudyAddress(query, study.slug);
  const transliteration = study.transliteration ?? "";
  const headword = study.headword ?? "";
  const linkProps = { href: address, [STUDY_LINK_ATTRIBUTE]: study.slug, onClick: (event: MouseEvent<HTMLAnchorElement>) => rememberStudyLink(event, listAddress, study.slug) };
  return (
    <li className="library-card hebrew-study-card">
      <div className="hebrew-study-card-top">
        <p className="library-eyebrow">{EXPLORER_TEXTS.studyCardLine}</p>
        <BookmarkButton entry={{ url: address, label: `${transliteration} (${headword})`, detail: study.description ?? "" }} bookmarks={bookmarks} />
      </div>
      <h3>
        <AppLink {...linkProps}>
          {`${transliteration} (`}
          <HebrewText text={headword} />)
        </AppLink>
      </h3>
      {study.description !== undefined && <p>{study.description}</p>}
      <p className="muted">{`By ${study.author ?? ""} · ${EXPLORER_TEXTS.typeLine}`}</p>
      <p className="hebrew-study-card-links">
        <AppLink {...linkProps}>{EXPLORER_TEXTS.readStudy}</AppLink>
        {!onLemmaPage && study.keys[0] !== undefined && <AppLink href={hebrewExplorerAddress(study.keys[0], returnTo)}>{EXPLORER_TEXTS.exploreOccurrences}</AppLink>}
      </p>
    </li>
  );
}

export function StudyCards({ studies, query, page, returnTo, onLemmaPage, bookmarks }: StudyCardsProps): ReactNode {
  const listAddress = hebrewStudyAddress(query, "");
  const shown = onLemmaPage ? { entries: studies, page: 1, pageCount: 1 } : pageOf(studies, page, PAGE_SIZES.articles);
  return (
    <section className="hebrew-studies" aria-label={EXPLORER_TEXTS.studiesHeading}>
      <p className="library-card-count">{countTexts.studies(studies.length)}</p>
      {studies.length === 0 ? (
        <p className="library-empty">{EXPLORER_TEXTS.noStudies}</p>
      ) : (
        <ul className="library-cards hebrew-study-cards">
          {shown.entries.map((study) => (
            <StudyCard key={study.slug} study={study} query={query} listAddress={listAddress} returnTo={returnTo} onLemmaPage={onLemmaPage} bookmarks={bookmarks} />
          ))}
        </ul>
      )}
      {!onLemmaPage && (
        <Pager route={readLibraryRoute(query)} page={shown.page} pageCount={shown.pageCount} addressFor={(next) => withParameters(query, { page: next })} />
      )}
    </section>
  );
}
