// The library's Greek lexicon: the availability filter, the count, 40 rows a page and the pager.
import type { ReactNode } from "react";
import { BookmarkButton } from "../../../library/BookmarkButton";
import type { EmbeddedViewProps } from "../../../library/embeddedViews";
import { buildLibraryAddress } from "../../../library/libraryRoute";
import { Pager } from "../../../library/Pager";
import { pageOf, PAGE_SIZES } from "../../../library/paging";
import { AppLink } from "../../../shell/AppLink";
import { transliterateGreek } from "../../transliteration";
import { CollectionHeader } from "./CollectionHeader";
import { countText, definitionSummary, lemmaPageAddress, lemmasOfKind, LIBRARY_STUDY_TEXTS as TEXTS, WITH_STUDY } from "./libraryStudyRules";

export function LexiconList({ route, entries, bookmarks, navigate }: EmbeddedViewProps["lexicon"]): ReactNode {
  const matching = lemmasOfKind(entries, route.kind);
  const shown = pageOf(matching, route.page, PAGE_SIZES.lexicon);
  return (
    <section className="lexicon-collection" aria-label="Greek lexicon">
      <CollectionHeader
        heading={TEXTS.lexiconHeading}
        intro={TEXTS.lexiconIntro}
        filterLabel={TEXTS.availabilityFilter}
        value={route.kind === WITH_STUDY ? WITH_STUDY : ""}
        options={[
          { value: "", label: TEXTS.allLemmas },
          { value: WITH_STUDY, label: TEXTS.withStudy },
        ]}
        onChoose={(kind) => navigate(buildLibraryAddress(route, { kind, page: 1 }))}
        count={countText(matching.length, "indexed lemma", "indexed lemmas")}
      />
      {shown.entries.length === 0 ? (
        <p className="library-empty">{TEXTS.noLemmas}</p>
      ) : (
        <ol className="library-entry-list" start={(shown.page - 1) * PAGE_SIZES.lexicon + 1}>
          {shown.entries.map((word) => {
            const transliteration = transliterateGreek(word.lemma);
            return (
              <li key={word.lemmaId}>
                <div>
                  <AppLink className="library-entry-title" href={buildLibraryAddress(route, { lemma: word.lemmaId, page: 1 })}>
                    <span lang="grc">{word.lemma}</span>
                  </AppLink>{" "}
                  <span className="muted">{transliteration}</span>
                  <p>{definitionSummary(word.definitions)}</p>
                  <p className="muted">
                    {countText(word.occurrenceCount, "occurrence", "occurrences")}
                    {word.articleSlugs.length > 0 && <span className="study-badge">{TEXTS.studyBadge}</span>}
                  </p>
                </div>
                <BookmarkButton
                  entry={{ url: lemmaPageAddress(word.lemmaId), label: word.lemma, detail: transliteration }}
                  bookmarks={bookmarks}
                />
              </li>
            );
          })}
        </ol>
      )}
      <Pager route={route} page={shown.page} pageCount={shown.pageCount} />
    </section>
  );
}
