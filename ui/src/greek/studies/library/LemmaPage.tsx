// One indexed lemma as a library page: its meaning range, reference-work matches, Abbott-Smith,
// its studies and its occurrences in Nestle 1904, 30 a page.
import type { ReactNode } from "react";
import type { EmbeddedViewProps } from "../../../library/embeddedViews";
import type { LemmaEntry } from "../../../library/libraryIndex";
import { buildLibraryAddress } from "../../../library/libraryRoute";
import { Pager } from "../../../library/Pager";
import { pageOf } from "../../../library/paging";
import { panelAddress } from "../../../reader/readerAddress";
import { displayReference } from "../../../scripture/passageDisplay";
import { readerAddress } from "../../../scripture/referenceAddress";
import { AppLink } from "../../../shell/AppLink";
import { AbbottSmithSection } from "../../AbbottSmithSection";
import { ANALYSIS_EDITION_ID } from "../../analysisRelease";
import type { LemmaHit } from "../../greekToken";
import { TermHeadingMatches } from "../../headingMatchesSlot";
import { transliterateGreek } from "../../transliteration";
import { useLatestLoad } from "../../useLatestLoad";
import { loadLemmaHits } from "./libraryFiles";
import { countText, dodsonLine, HITS_PER_PAGE, LIBRARY_STUDY_TEXTS as TEXTS, studiesOfLemma, studyPageAddress } from "./libraryStudyRules";

/** The reader address of a hit: its verse in N1904 with the Greek panel on the token. */
export function hitAddress(hit: Pick<LemmaHit, "anchor" | "tokenId">): string {
  return `${panelAddress(readerAddress([{ start: hit.anchor, end: hit.anchor }], ANALYSIS_EDITION_ID), "greek")}&token=${encodeURIComponent(hit.tokenId)}`;
}

function MeaningRange({ word }: { word: LemmaEntry }): ReactNode {
  const [only] = word.definitions;
  if (word.definitions.length === 1 && only) {
    return (
      <section className="lemma-meaning">
        <h2>{TEXTS.meaningRange}</h2>
        <p>{only.brief}</p>
        <p className="muted">{dodsonLine(only.strongs)}</p>
      </section>
    );
  }
  return <p>{word.definitions.length > 1 ? TEXTS.severalDefinitions : TEXTS.noneDefinition}</p>;
}

function Hits({ route, hits }: { route: EmbeddedViewProps["lemmaPage"]["route"]; hits: readonly LemmaHit[] }): ReactNode {
  const shown = pageOf(hits, route.page, HITS_PER_PAGE);
  return (
    <>
      <ol className="lemma-hits" start={(shown.page - 1) * HITS_PER_PAGE + 1}>
        {shown.entries.map((hit) => (
          <li key={hit.tokenId}>
            <AppLink href={hitAddress(hit)}>
              {displayReference(hit.anchor)} · <span lang="grc">{hit.surface}</span>
            </AppLink>
            <p lang="grc">{hit.text}</p>
          </li>
        ))}
      </ol>
      <Pager route={route} page={shown.page} pageCount={shown.pageCount} />
    </>
  );
}

export function LemmaPage({ route, index, item: word }: EmbeddedViewProps["lemmaPage"]): ReactNode {
  const state = useLatestLoad(() => loadLemmaHits(index.analysisReleaseId, word), `${index.analysisReleaseId}/${word.lemmaId}`);
  const studies = studiesOfLemma(index.articles, word);
  return (
    <article className="library-lemma-page">
      <p className="library-back">
        <AppLink href={buildLibraryAddress(route, { lemma: "", page: 1 })}>← Back to Study Library</AppLink>
      </p>
      <p className="study-card-kind">{TEXTS.lemmaEyebrow}</p>
      <h1 lang="grc">{word.lemma}</h1>
      <p className="muted">{transliterateGreek(word.lemma)}</p>
      <MeaningRange word={word} />
      <TermHeadingMatches terms={[word.lemma, ...word.definitions.map((definition) => definition.brief)]} />
      <AbbottSmithSection lemma={word.lemma} />
      {studies.length > 0 && (
        <section className="lemma-studies">
          <h2>{TEXTS.commentaryAvailable}</h2>
          <ul>
            {studies.map((study) => (
              <li key={study.slug}>
                <AppLink href={studyPageAddress(study.slug)}>{`${study.title}: ${study.subtitle} →`}</AppLink>
              </li>
            ))}
          </ul>
        </section>
      )}
      <h2>{`${countText(word.occurrenceCount, "indexed occurrence", "indexed occurrences")} in Nestle 1904`}</h2>
      <p className="muted">{TEXTS.countsNote}</p>
      {state.status === "failed" ? (
        <p role="alert">{state.message}</p>
      ) : state.status === "ready" ? (
        <Hits route={route} hits={state.value.hits} />
      ) : (
        <p role="status">{TEXTS.loadingOccurrences}</p>
      )}
    </article>
  );
}
