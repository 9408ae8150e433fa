// The library's Greek word studies: a category filter, the count, 24 cards a page and the pager.
import type { ReactNode } from "react";
import { BookmarkButton } from "../../../library/BookmarkButton";
import type { EmbeddedViewProps } from "../../../library/embeddedViews";
import type { WordStudy } from "../../../library/libraryIndex";
import { buildLibraryAddress } from "../../../library/libraryRoute";
import { Pager } from "../../../library/Pager";
import { pageOf, PAGE_SIZES } from "../../../library/paging";
import { AppLink } from "../../../shell/AppLink";
import { STUDY_TEXTS } from "../studyTexts";
import { CollectionHeader } from "./CollectionHeader";
import { countText, LIBRARY_STUDY_TEXTS as TEXTS, studiesInCategory, studyCategories, studyPageAddress } from "./libraryStudyRules";

function StudyCard({ study, href, bookmarks }: { study: WordStudy; href: string; bookmarks: EmbeddedViewProps["articles"]["bookmarks"] }): ReactNode {
  return (
    <li className="study-card">
      <p className="study-card-kind">
        {TEXTS.studyCard}
        {study.category && ` · ${study.category}`}
      </p>
      <BookmarkButton entry={{ url: studyPageAddress(study.slug), label: study.title, detail: study.subtitle }} bookmarks={bookmarks} />
      <h3>
        <AppLink href={href}>{study.title}</AppLink>
      </h3>
      {study.subtitle && <p className="study-card-subtitle">{study.subtitle}</p>}
      {study.description && <p>{study.description}</p>}
      <p className="muted">{`By ${study.author} · ${STUDY_TEXTS.commentary}`}</p>
      <AppLink href={href}>{TEXTS.readStudy}</AppLink>
    </li>
  );
}

export function WordStudyList({ route, entries, bookmarks, navigate }: EmbeddedViewProps["articles"]): ReactNode {
  const categories = studyCategories(entries);
  const matching = studiesInCategory(entries, route.category);
  const shown = pageOf(matching, route.page, PAGE_SIZES.articles);
  return (
    <section className="study-collection" aria-label="Greek word studies">
      <CollectionHeader
        heading={TEXTS.studiesHeading}
        intro={TEXTS.studiesIntro}
        filterLabel={TEXTS.categoryFilter}
        value={route.category}
        options={[{ value: "", label: TEXTS.allCategories }, ...categories.map((category) => ({ value: category, label: category }))]}
        onChoose={(category) => navigate(buildLibraryAddress(route, { category, page: 1 }))}
        count={countText(matching.length, "word study", "word studies")}
      />
      {shown.entries.length === 0 ? (
        <p className="library-empty">{TEXTS.noStudies}</p>
      ) : (
        <ul className="study-cards">
          {shown.entries.map((study) => (
            <StudyCard key={study.slug} study={study} href={buildLibraryAddress(route, { article: study.slug })} bookmarks={bookmarks} />
          ))}
        </ul>
      )}
      <Pager route={route} page={shown.page} pageCount={shown.pageCount} />
    </section>
  );
}
