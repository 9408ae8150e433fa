// The word detail of the selected Greek word: heading, way back, definition, analysis, the
// historical dictionary and the word's sources. The dictionary entry is asked for every word.
import { forwardRef, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { DefinitionBlock } from "../DefinitionBlock";
import type { GreekAnalysis } from "../greekAnalysis";
import { isSeptuagintToken, type DictionaryEntry, type GreekToken } from "../greekToken";
import { decodeMorphology } from "../morphology";
import { featureLabels } from "../featureLabels";
import { storedNumber } from "../strongsNumbers";
import { transliterateGreek } from "../transliteration";
import { useLatestLoad } from "../useLatestLoad";
import type { GlossSourceWords } from "../glossSourceWords";

export const WORD_DETAIL_TEXTS = {
  section: "Selected Greek word",
  back: "Return to selected verse",
  loadingGuide: "Loading pronunciation guide…",
  noGuide: "No source pronunciation guide is available.",
  guideNote:
    "Strong’s historical pronunciation guide for this standard form, which may differ from the selected inflected form. The apostrophe marks stress. This is a written guide, not reconstructed Koine audio.",
  noGloss: "No verified gloss is attached to this word.",
  glossNote: "The gloss is a source translation aid for this occurrence. A word’s full meaning depends on its context.",
  loadingEntry: "Loading lexical entry…",
  dictionaryCredit: "Strong’s Greek Dictionary (1890), from the XML edition by Ulrik Sandborg-Petersen, version 1.4 (public domain).",
  entryNote: "This historical entry lists senses and translation uses; it does not determine which sense fits this passage.",
  noEntry: "No entry is available for this source identifier.",
  occurrences: "The occurrence explorer is not available in this build yet.",
  sourceDetails: "Word source details",
  noGlossSource: "No aligned gloss source.",
} as const;

/** Part of the detail marked for pane synchronisation: inspecting a word drives neither side. */
export const WORD_DETAIL_CLASS = "greek-word-detail";
export const WORD_DETAIL_HEADING_CLASS = "greek-word-detail-heading";

export interface WordDetailProps {
  token: GreekToken;
  words: GlossSourceWords;
  analysis: Pick<GreekAnalysis, "dictionaryEntry">;
  onReturn: () => void;
  /** The lemma occurrence explorer, when the build has one. */
  occurrences?: ReactNode;
}

const unspecified = (value: unknown): string => (value === null || value === undefined || value === "" ? "unspecified" : String(value));

function Pronunciation({ state }: { state: ReturnType<typeof useLatestLoad<DictionaryEntry | null>> }): ReactNode {
  if (state.status === "loading" || state.status === "idle") return <>{WORD_DETAIL_TEXTS.loadingGuide}</>;
  if (state.status === "failed" || state.value === null) return <>{WORD_DETAIL_TEXTS.noGuide}</>;
  const entry = state.value;
  return (
    <>
      <span lang="grc">{entry.headword}</span>
      {` · ${entry.transliteration ?? "Transliteration unavailable"}`}
      <br />
      {entry.pronunciation ?? "Pronunciation unavailable"}
      <span className="word-detail-note">{` ${WORD_DETAIL_TEXTS.guideNote}`}</span>
    </>
  );
}

function Analysis({ token }: { token: GreekToken }): ReactNode {
  const septuagint = isSeptuagintToken(token);
  return (
    <>
      <dt>Functional analysis</dt>
      <dd>
        {septuagint ? (
          token.functional || "Unspecified"
        ) : (
          <>
            {decodeMorphology(token.functional)} <code>{token.functional}</code>
          </>
        )}
      </dd>
      <dt>Form analysis</dt>
      <dd>
        {septuagint ? featureLabels(token.form) : decodeMorphology(token.form)} <code>{token.form}</code>
      </dd>
    </>
  );
}

export const WordDetail = forwardRef<HTMLHeadingElement, WordDetailProps>(function WordDetail({ token, words, analysis, onReturn, occurrences }, headingRef) {
  const septuagint = isSeptuagintToken(token);
  const entry = useLatestLoad(() => analysis.dictionaryEntry(token.strongs), token.id);
  const number = storedNumber(token.strongs);
  return (
    <section className={WORD_DETAIL_CLASS} aria-label={WORD_DETAIL_TEXTS.section} aria-live="polite">
      {entry.status === "failed" && (
        <p role="alert" className="word-detail-alert">
          {entry.message}
        </p>
      )}
      <h3 ref={headingRef} className={WORD_DETAIL_HEADING_CLASS} lang="grc" tabIndex={-1}>
        {token.surface}
      </h3>
      <button type="button" className="word-detail-return" onClick={onReturn}>
        {WORD_DETAIL_TEXTS.back}
      </button>
      <DefinitionBlock token={token} size="full" />
      <dl className="word-detail-facts">
        <dt>Transliteration · selected form</dt>
        <dd>{transliterateGreek(token.surface)}</dd>
        <dt>Lemma (standard form)</dt>
        <dd lang="grc">{token.lemma}</dd>
        <dt>Standard form · transliteration &amp; pronunciation</dt>
        <dd>
          <Pronunciation state={entry} />
        </dd>
        <Analysis token={token} />
        <dt>{septuagint ? "Septuagint lexical gloss" : words.glossLabel}</dt>
        <dd>{token.gloss || WORD_DETAIL_TEXTS.noGloss}</dd>
      </dl>
      <p className="word-detail-note">{WORD_DETAIL_TEXTS.glossNote}</p>
      {entry.status === "ready" ? (
        <>
          <details className="word-detail-dictionary">
            <summary>{`Historical dictionary · Strong’s ${number}`}</summary>
            <p className="word-detail-note">{WORD_DETAIL_TEXTS.dictionaryCredit}</p>
            <p className="word-detail-note">{WORD_DETAIL_TEXTS.entryNote}</p>
            <p className="word-detail-entry">{entry.value?.text ?? WORD_DETAIL_TEXTS.noEntry}</p>
          </details>
          {occurrences ?? <p className="word-detail-note">{WORD_DETAIL_TEXTS.occurrences}</p>}
        </>
      ) : (
        entry.status !== "failed" && <p>{WORD_DETAIL_TEXTS.loadingEntry}</p>
      )}
      <details className="word-detail-sources">
        <summary>{WORD_DETAIL_TEXTS.sourceDetails}</summary>
        <p>{token.sourceId}</p>
        {septuagint && <p>{`Upstream analysis: ${unspecified(token.analysisSource)}; confidence: ${unspecified(token.confidence)}.`}</p>}
        <p>
          Selected-form transliteration is an application reading aid based on the{" "}
          <AppLink href="https://www.loc.gov/catdir/cpso/romanization/greek.pdf">
            ALA-LC Greek letter table
          </AppLink>
          ; it omits accents and iota subscript, preserves marked rough breathings, and does not infer missing breathings. It is not phonetic notation.
        </p>
        {entry.status === "ready" && entry.value !== null && (
          <p>{`Dictionary reading guide: ${entry.value.sourceId}; original XML translit and pronunciation attributes.`}</p>
        )}
        <p>{token.glossSourceId ?? WORD_DETAIL_TEXTS.noGlossSource}</p>
        <p>{`Raw Strong’s/TVM field: ${token.strongs}. Lemma identity comes from the source lemma, not from this number.`}</p>
      </details>
    </section>
  );
});
