// Explore Greek in the study panel: the passage's Greek text or interlinear, the display choices
// kept in the address, and the word detail of the chosen word (side inspector or after its verse).
import { useMemo, useState, type ReactNode } from "react";
import { hasFile, hasRelease } from "../../content/releaseProfile";
import { AppLink } from "../../shell/AppLink";
import { displayReference } from "../../scripture/references";
import { ANALYSIS_RELEASE_ID, ANALYSIS_ROOT } from "../analysisRelease";
import { GreekVerse, wordButtonId } from "../GreekVerse";
import { glossSourceWords } from "../glossSourceWords";
import type { GreekAnalysis } from "../greekAnalysis";
import { isSeptuagintToken, type AnalysisSegment, type GreekToken } from "../greekToken";
import { SEPTUAGINT_RELEASE_ID } from "../septuagintAnalysis";
import { LemmaExplorer } from "../septuagint/LemmaExplorer";
import { usePopoverSuppression } from "../usePopoverSuppression";
import { useWordNavigation } from "../useWordNavigation";
import { INTERLINEAR_ROWS, ROW_LABELS, readDisplay, replaceGreekAddress, type InterlinearRow } from "../panel/greekDisplay";
import { InterlinearVerse } from "./InterlinearVerse";
import { useChosenWordFocus } from "./useChosenWordFocus";
import { WordDetail } from "./WordDetail";
import { correspondence, greekMainViewAddress, sourceVerseNumber, type SeptuagintSegment } from "./septuagintForm";

export const EXPLORE_GREEK_TEXTS = {
  tokenMissing: "That word analysis is unavailable for this passage.",
  noSegments: "No Greek analysis is available for this selection. This does not mean the text is absent.",
  mainView: "Open Greek as the main view →",
  helpInterlinear: "Greek word order; glosses are translation aids. No English word alignment.",
  helpText: "Select a word for its definition and analysis. No English word alignment.",
  display: "Greek display",
  options: "Display options & analysis information",
  rows: "Additional rows",
  selectWord: "Select a word above.",
  septuagintNote:
    "Greek word tokens of the Rahlfs 1935 transcription, with the morphology of its upstream analysis and lexical glosses matched exactly by the Septuagint release. Original word order; punctuation is not supplied. Source texts and alternatives retain their own labels and numbering, which may differ from English. Morphology includes upstream automated analysis with its confidence retained in word details. Glosses are quick lexical aids, not contextual translations or word-by-word links to English.",
  notices: "Original source notices and attribution",
  sources: "Analysis sources and coverage",
} as const;

export const SEPTUAGINT_NOTICES_FILE = "analysis/lxx-source-notices-2026-10-07-v1.json";
export const INSPECTOR_CLASS = "greek-inspector";

export interface ExploreGreekProps {
  segments: readonly AnalysisSegment[];
  /** Septuagint form: opened from a source chapter or any range touches the Old Testament. */
  septuagint: boolean;
  fromSourceChapter: boolean;
  wide: boolean;
  analysis: Pick<GreekAnalysis, "dictionaryEntry">;
  /** The list of additional Septuagint verses, when the build has one. */
  additionalVerses?: ReactNode;
  /** The reading edition, for the Septuagint side of the lemma explorer's links. */
  editionId?: string;
}

function findToken(segments: readonly AnalysisSegment[], id: string | null): { token: GreekToken; segment: AnalysisSegment } | null {
  if (id === null) return null;
  for (const segment of segments) {
    const token = segment.tokens.find((candidate) => candidate.id === id);
    if (token) return { token, segment };
  }
  return null;
}

const sectionHeading = (segment: AnalysisSegment): string => segment.sourceLabel ?? displayReference(segment.sourceRef);

export function ExploreGreek({ segments, septuagint, fromSourceChapter, wide, analysis, additionalVerses, editionId }: ExploreGreekProps): ReactNode {
  const words = glossSourceWords();
  const [display, setDisplay] = useState(readDisplay);
  const [selectedId, setSelectedId] = useState<string | null>(() => new URLSearchParams(window.location.search).get("token"));
  const [tokenMissing] = useState(() => selectedId !== null && findToken(segments, selectedId) === null);
  const [suppressed, suppress, release] = usePopoverSuppression();
  const ids = useMemo(() => segments.flatMap((segment) => segment.tokens.map(wordButtonId)), [segments]);
  const navigation = useWordNavigation(ids);
  const selected = findToken(segments, selectedId);
  const hasTokens = segments.some((segment) => segment.tokens.length > 0);

  const { headingRef, inspectorRef, markChosen } = useChosenWordFocus(selected, wide);

  const choose = (token: GreekToken) => {
    markChosen();
    release();
    setSelectedId(token.id);
    replaceGreekAddress({ token: token.id });
  };

  const returnToVerse = () => {
    const id = selectedId;
    setSelectedId(null);
    suppress();
    replaceGreekAddress({ token: null });
    if (id === null) return;
    const button = document.getElementById(wordButtonId({ id }));
    button?.focus({ preventScroll: true });
    button?.scrollIntoView({ block: "center" });
  };

  const changeDisplay = (interlinear: boolean, rows: readonly InterlinearRow[]) => {
    setDisplay({ interlinear, rows });
    replaceGreekAddress({ interlinear, rows });
  };

  const explorer = selected?.token.lemma ? (
    <LemmaExplorer lemma={selected.token.lemma} initialSide={isSeptuagintToken(selected.token) ? "lxx" : "nt"} {...(editionId ? { edition: editionId } : {})} />
  ) : undefined;
  const detail = selected && (
    <WordDetail ref={headingRef} token={selected.token} words={words} analysis={analysis} onReturn={returnToVerse} occurrences={explorer} />
  );
  const edition = septuagint ? "lxx-rahlfs" : "N1904";
  const mainView = septuagint ? greekMainViewAddress(selected?.segment ?? segments[0] ?? null) : null;

  return (
    <div className="explore-greek">
      {tokenMissing && (
        <p role="alert" className="study-alert">
          {EXPLORE_GREEK_TEXTS.tokenMissing}
        </p>
      )}
      <p className="greek-introduction">
        <strong>{septuagint ? "Septuagint · Rahlfs 1935" : "Nestle 1904"}</strong>
        {display.interlinear ? (septuagint ? " · Lexical glosses" : words.introduction) : " · Greek text"}
      </p>
      <p className="greek-help">{display.interlinear ? EXPLORE_GREEK_TEXTS.helpInterlinear : EXPLORE_GREEK_TEXTS.helpText}</p>
      <div className="greek-display" role="group" aria-label={EXPLORE_GREEK_TEXTS.display}>
        <button type="button" aria-pressed={!display.interlinear} onClick={() => changeDisplay(false, display.rows)}>
          Greek text
        </button>
        <button type="button" aria-pressed={display.interlinear} onClick={() => changeDisplay(true, display.rows)}>
          Interlinear
        </button>
      </div>
      <details className="greek-options">
        <summary>{EXPLORE_GREEK_TEXTS.options}</summary>
        {display.interlinear && (
          <fieldset>
            <legend>{EXPLORE_GREEK_TEXTS.rows}</legend>
            {INTERLINEAR_ROWS.map((row) => (
              <label key={row}>
                <input
                  type="checkbox"
                  checked={display.rows.includes(row)}
                  onChange={(event) => {
                    const next = INTERLINEAR_ROWS.filter((name) => (name === row ? event.target.checked : display.rows.includes(name)));
                    changeDisplay(true, next);
                  }}
                />{" "}
                {ROW_LABELS[row]}
              </label>
            ))}
          </fieldset>
        )}
        {septuagint ? (
          <p className="greek-source-note">{EXPLORE_GREEK_TEXTS.septuagintNote}</p>
        ) : (
          <p className="greek-source-note">
            {`${words.analysisCredit} ${words.note}`}
            {words.attribution && (
              <>
                {" "}
                <AppLink href={words.attribution.href}>
                  {words.attribution.label}
                </AppLink>
              </>
            )}
          </p>
        )}
      </details>
      {segments.length === 0 && <p className="notice" role="note">{EXPLORE_GREEK_TEXTS.noSegments}</p>}
      {mainView !== null && (
        <p>
          <AppLink href={mainView}>{EXPLORE_GREEK_TEXTS.mainView}</AppLink>
        </p>
      )}
      <div className={wide ? "greek-study greek-study-wide" : "greek-study"}>
        <div className="greek-segments">
          {segments.map((segment) => (
            <section
              key={segment.sourceRef}
              className="greek-segment"
              data-sync-anchors={segment.anchors.join(" ")}
              data-sync-edition={edition}
              {...(fromSourceChapter ? { "data-sync-numbers": sourceVerseNumber(segment.sourceRef) } : {})}
            >
              <h3>{sectionHeading(segment)}</h3>
              {septuagint && !fromSourceChapter && segment.status === "available" && (
                <p className="greek-correspondence">{correspondence(segment as SeptuagintSegment)}</p>
              )}
              {display.interlinear && segment.status === "available" ? (
                <InterlinearVerse
                  segment={segment}
                  rows={display.rows}
                  selectedTokenId={selectedId}
                  suppressed={suppressed}
                  navigation={navigation}
                  onSelect={choose}
                />
              ) : (
                <GreekVerse segment={segment} selectedTokenId={selectedId} suppressed={suppressed} navigation={navigation} onSelect={choose} />
              )}
              {!wide && selected?.segment === segment && detail}
            </section>
          ))}
        </div>
        {wide && (hasTokens || selected) && (
          <aside ref={inspectorRef} className={INSPECTOR_CLASS} aria-label="Word inspector">
            {detail || <p>{EXPLORE_GREEK_TEXTS.selectWord}</p>}
          </aside>
        )}
      </div>
      {!wide && !selected && hasTokens && <p className="greek-select-hint">{EXPLORE_GREEK_TEXTS.selectWord}</p>}
      {septuagint && !fromSourceChapter && additionalVerses}
      {septuagint && hasFile(SEPTUAGINT_NOTICES_FILE) && (
        <p>
          <AppLink href={`/${SEPTUAGINT_NOTICES_FILE}`} target="_blank" rel="noopener">
            {EXPLORE_GREEK_TEXTS.notices}
          </AppLink>
        </p>
      )}
      <ManifestLink septuagint={septuagint} />
    </div>
  );
}

function ManifestLink({ septuagint }: { septuagint: boolean }): ReactNode {
  const releaseId = septuagint ? SEPTUAGINT_RELEASE_ID : ANALYSIS_RELEASE_ID;
  if (!hasRelease(ANALYSIS_ROOT, releaseId)) return null;
  return (
    <p>
      <AppLink href={`/${ANALYSIS_ROOT}/${releaseId}/manifest.json`} target="_blank" rel="noopener">
        {EXPLORE_GREEK_TEXTS.sources}
      </AppLink>
    </p>
  );
}
