// The details of a selected WLC word: analysis, gloss, dictionaries, occurrences and studies.
import { useEffect, useRef, type ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import { articleMatchesWord } from "./articleMatch";
import type { HebrewStudyArticle, HebrewToken, LemmaIndex, MorphologyTable } from "./corpusDocuments";
import { CORPUS_MESSAGES } from "./corpusRelease";
import { DictionaryReferences } from "./DictionaryReferences";
import { GlossDetail } from "./GlossViews";
import type { GlossRow } from "./contextualGlosses";
import { hebrewExplorerAddress } from "./hebrewAddresses";
import { HebrewText, hebrewLanguageTag } from "./HebrewText";

export const INSPECTOR_TEXTS = {
  label: "Hebrew word details",
  heading: "Hebrew word",
  close: "Close word",
  absent: "This token is not present in the source chapter.",
  loading: "Loading word analysis…",
  unavailable: "Unavailable",
  noDescription: "A description for this source tag is not available.",
  studies: "Calvenor commentary",
  closing: "Source analysis is distinct from Scripture and commentary. Occurrences follow written-text lemma keys; no English word alignment is implied.",
} as const;

export interface WordInspectorProps {
  readonly token: HebrewToken | undefined;
  readonly verseTokens: readonly HebrewToken[];
  /** Null while the analysis loads; a message when it failed. */
  readonly analysis: { index: LemmaIndex; morphology: MorphologyTable } | null | string;
  readonly studiesInstalled: boolean;
  readonly glossRow: GlossRow | undefined;
  readonly glossLoading: boolean;
  readonly glossesInstalled: boolean;
  readonly returnAddress: string;
  readonly onClose: () => void;
}

const counted = (value: number) => value.toLocaleString("en-US");

export function WordInspector(props: WordInspectorProps): ReactNode {
  const { token, analysis } = props;
  const section = useRef<HTMLElement>(null);
  useEffect(() => {
    if (window.matchMedia?.("(max-width: 700px)").matches) section.current?.scrollIntoView({ block: "start" });
  }, [token?.id]);
  return (
    <section ref={section} className="word-inspector" aria-label={INSPECTOR_TEXTS.label}>
      <h2>{INSPECTOR_TEXTS.heading}</h2>
      <button type="button" onClick={props.onClose}>
        {INSPECTOR_TEXTS.close}
      </button>
      {typeof analysis === "string" ? (
        <p role="alert">{`Hebrew analysis unavailable: ${analysis}`}</p>
      ) : analysis === null ? (
        <p>{INSPECTOR_TEXTS.loading}</p>
      ) : token === undefined ? (
        <p>{INSPECTOR_TEXTS.absent}</p>
      ) : (
        <Details {...props} token={token} analysis={analysis} />
      )}
    </section>
  );
}

/** "Source word parts", "Source lemma field" and "Morphology" of a token. */
export function WordAnalysisList({ token, morphology }: { token: HebrewToken; morphology: MorphologyTable }): ReactNode {
  const language = hebrewLanguageTag(token.language);
  const description = Object.hasOwn(morphology.codes, token.morph) ? morphology.codes[token.morph] : undefined;
  return (
    <dl className="word-analysis">
      <dt>Source word parts</dt>
      <dd>
        <HebrewText text={token.sourceSurface} language={language} />
      </dd>
      <dt>Source lemma field</dt>
      <dd>{token.lemma || INSPECTOR_TEXTS.unavailable}</dd>
      <dt>Morphology</dt>
      <dd>
        {token.morph || INSPECTOR_TEXTS.unavailable} {description ?? INSPECTOR_TEXTS.noDescription}
      </dd>
    </dl>
  );
}

/** One "Explore <key> · <count> occurrences →" link per key, the count from the lemma index. */
export function ExploreKeyLinks({ keys, index, returnAddress }: { keys: readonly string[]; index: LemmaIndex; returnAddress: string }): ReactNode {
  return keys.map((key) => {
    const count = index.lemmas.find((row) => row.key === key)?.count;
    return (
      <p key={key}>
        <AppLink href={hebrewExplorerAddress(key, returnAddress)}>{`Explore ${key} · ${count === undefined ? "…" : counted(count)} occurrences →`}</AppLink>
      </p>
    );
  });
}

/** A selected word's language line, analysis, gloss, dictionary references and explorer links. */
export function WordSources(props: {
  token: HebrewToken;
  analysis: { index: LemmaIndex; morphology: MorphologyTable };
  glossRow: GlossRow | undefined;
  glossLoading: boolean;
  glossesInstalled: boolean;
  returnAddress: string;
}): ReactNode {
  const { token, analysis } = props;
  const keys = [...new Set(token.keys)];
  return (
    <>
      <p>{`${token.language} · OSHB analysis`}</p>
      <WordAnalysisList token={token} morphology={analysis.morphology} />
      <GlossDetail row={props.glossRow} loading={props.glossLoading} installed={props.glossesInstalled} />
      <DictionaryReferences keys={keys} />
      <ExploreKeyLinks keys={keys} index={analysis.index} returnAddress={props.returnAddress} />
    </>
  );
}

/** "<transliteration> — <description>", leading to the study. */
export function StudyLink({ article }: { article: HebrewStudyArticle }): ReactNode {
  return <AppLink href={article.url ?? ""}>{`${article.transliteration ?? ""} — ${article.description ?? ""}`}</AppLink>;
}

/** The authored studies that match a word in its verse. */
export function matchingStudies(index: LemmaIndex, verseTokens: readonly HebrewToken[], tokenId: string): readonly HebrewStudyArticle[] {
  return index.articles.filter((article) => articleMatchesWord(article, verseTokens, tokenId));
}

function Details(props: WordInspectorProps & { token: HebrewToken; analysis: { index: LemmaIndex; morphology: MorphologyTable } }): ReactNode {
  const { token, analysis } = props;
  const studies = matchingStudies(analysis.index, props.verseTokens, token.id);
  return (
    <>
      <p className="word-surface">
        <HebrewText text={token.surface} language={hebrewLanguageTag(token.language)} />
      </p>
      <WordSources
        token={token}
        analysis={analysis}
        glossRow={props.glossRow}
        glossLoading={props.glossLoading}
        glossesInstalled={props.glossesInstalled}
        returnAddress={props.returnAddress}
      />
      {props.studiesInstalled ? (
        studies.length > 0 && (
          <section aria-label={INSPECTOR_TEXTS.studies}>
            <h3>{INSPECTOR_TEXTS.studies}</h3>
            {studies.map((article) => (
              <p key={article.slug}>
                <StudyLink article={article} />
                <small> Tavelin · Read here</small>
              </p>
            ))}
          </section>
        )
      ) : (
        <p>{CORPUS_MESSAGES.studiesNotInstalled}</p>
      )}
      <p className="dictionary-help">{INSPECTOR_TEXTS.closing}</p>
    </>
  );
}
