// The paired Greek comparison: both sides as analysed Greek words with shared lemmas marked, an
// optional ordered comparison, and the details of a chosen word.
import { useEffect, useMemo, useRef, useState, type KeyboardEvent, type ReactNode } from "react";
import { DefinitionBlock } from "../../greek/DefinitionBlock";
import { greekAnalysis } from "../../greek/greekAnalysis";
import type { AnalysisSegment, GreekToken } from "../../greek/greekToken";
import { decodeMorphology } from "../../greek/morphology";
import { SEPTUAGINT_NOT_INSTALLED, septuagintAnalysis } from "../../greek/septuagintAnalysis";
import { displayPassage, displayReference, readerAddress } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import type { GreekView } from "./connectionAddress";
import { lemmaComparison } from "./lemmaComparisonSlot";
import { sidesFirstIn, type DisplaySide } from "./displaySides";
import { correspondenceText, orderedComparison, sharedLemmas, SIDE_GREEK_FAILED, type GreekSide, type OrderedBy } from "./pairedGreekRules";

const SOURCES_TEXT =
  "NT: Nestle 1904. OT: selected Rahlfs 1935 Septuagint text. English references identify correspondence, not identical numbering or wording. Glosses describe Greek tokens; no English word alignment is established. Highlighting marks exact NFC lemmas shared by these displayed passages, not word alignment or proof of literary dependence.";
const NARROW = "(max-width: 650px)";

interface Alignment {
  readonly method: string;
  readonly flag?: string | null;
}

const alignmentOf = (segment: AnalysisSegment): Alignment | null => {
  const value = (segment as { alignment?: unknown }).alignment;
  return typeof value === "object" && value !== null && typeof (value as Alignment).method === "string" ? (value as Alignment) : null;
};

async function loadSide(entry: DisplaySide): Promise<GreekSide> {
  try {
    const segments = entry.oldTestament ? await septuagintAnalysis().passageAnalysis(entry.ranges) : await greekAnalysis().passageAnalysis(entry.ranges);
    return { oldTestament: entry.oldTestament, segments, failure: null };
  } catch (error) {
    const notInstalled = error instanceof Error && error.message === SEPTUAGINT_NOT_INSTALLED;
    return { oldTestament: entry.oldTestament, segments: [], failure: notInstalled ? SEPTUAGINT_NOT_INSTALLED : SIDE_GREEK_FAILED };
  }
}

interface WordPlace {
  readonly token: GreekToken;
  readonly segment: AnalysisSegment;
  readonly position: number;
  readonly oldTestament: boolean;
}

const wordId = (token: GreekToken): string => `paired-word-${token.id}`;
const place = (word: WordPlace): string => (word.oldTestament ? word.segment.sourceLabel ?? displayReference(word.segment.sourceRef) : displayReference(word.segment.sourceRef));
const gloss = (token: GreekToken): string => token.gloss ?? "Gloss unavailable";

function WordDetails({ word, onReturn }: { word: WordPlace; onReturn: () => void }): ReactNode {
  const ref = useRef<HTMLHeadingElement>(null);
  useEffect(() => ref.current?.focus(), [word]);
  const { token } = word;
  const LemmaComparison = lemmaComparison();
  return (
    <section className="paired-word-details">
      <h5 ref={ref} tabIndex={-1}>
        {token.surface + " · " + token.lemma}
      </h5>
      <p>{place(word) + " " + (word.oldTestament ? "Rahlfs 1935 Septuagint" : "Nestle 1904") + " · word " + word.position}</p>
      <button type="button" onClick={onReturn}>
        Return to selected Greek word
      </button>
      <DefinitionBlock token={token} size="full" />
      <details>
        <summary>Source details · morphology and provenance</summary>
        <p>{"Functional tag: " + token.functional}</p>
        <p>{"Form tag: " + (token.form || "unspecified")}</p>
        <p>{"Source identifier: " + token.sourceId}</p>
        {token.analysisSource ? <p>{"Analysis: " + token.analysisSource + " · confidence: " + (token.confidence ?? "unspecified")}</p> : null}
      </details>
      {LemmaComparison && <LemmaComparison token={token} fromSeptuagint={word.oldTestament} />}
    </section>
  );
}

interface SideViewProps {
  readonly entry: DisplaySide;
  readonly greek: GreekSide;
  readonly readingEdition: string;
  readonly interlinear: boolean;
  readonly morphology: boolean;
  readonly shared: ReadonlySet<string> | null;
  readonly matched: ReadonlySet<string>;
  readonly selected: WordPlace | null;
  readonly onSelect: (word: WordPlace) => void;
}

function SideView({ entry, greek, readingEdition, interlinear, morphology, shared, matched, selected, onSelect }: SideViewProps): ReactNode {
  const explore = readerAddress(entry.ranges, entry.oldTestament ? readingEdition : "N1904") + "&panel=greek";
  return (
    <section className="paired-greek-side" aria-label={entry.oldTestament ? "Septuagint · Rahlfs 1935" : "NT · Nestle 1904"}>
      <h4>{entry.oldTestament ? "Septuagint · Rahlfs 1935" : "NT · Nestle 1904"}</h4>
      <p>{displayPassage(entry.ranges)}</p>
      {greek.failure === SEPTUAGINT_NOT_INSTALLED && <p className="notice">{greek.failure}</p>}
      {greek.failure !== null && greek.failure !== SEPTUAGINT_NOT_INSTALLED && (
        <p role="alert" className="study-alert">
          {greek.failure}
        </p>
      )}
      {greek.segments.map((segment) => {
        const alignment = alignmentOf(segment);
        return (
          <div key={segment.sourceRef} className="paired-greek-segment" data-segment={segment.sourceRef}>
            <h5>{entry.oldTestament ? segment.sourceLabel ?? displayReference(segment.sourceRef) : displayReference(segment.sourceRef) + " (Nestle 1904)"}</h5>
            {alignment && (
              <details>
                <summary>Verse correspondence details</summary>
                <p>{correspondenceText(alignment.method, alignment.flag ?? null)}</p>
              </details>
            )}
            {segment.status === "unavailable" ? (
              <p className="notice">{segment.reason ?? "Verified Greek correspondence unavailable."}</p>
            ) : (
              <p className={interlinear ? "paired-words paired-interlinear" : "paired-words"}>
                {segment.tokens.map((token, index) => {
                  const word: WordPlace = { token, segment, position: index + 1, oldTestament: entry.oldTestament };
                  const classes = ["paired-word"];
                  if (shared?.has(token.lemma.normalize("NFC"))) classes.push("shared-lemma");
                  if (matched.has(token.id)) classes.push("ordered-match");
                  return (
                    <button
                      key={token.id}
                      id={wordId(token)}
                      type="button"
                      className={classes.join(" ")}
                      aria-pressed={selected?.token.id === token.id}
                      aria-label={[token.surface, gloss(token), place(word), "word " + word.position].join(", ")}
                      onClick={() => onSelect(word)}
                    >
                      <span lang="grc">{token.surface}</span>
                      {interlinear && <span className="paired-gloss">{gloss(token)}</span>}
                      {morphology && (
                        <span className="paired-morphology">
                          {decodeMorphology(token.functional)}
                          {token.form && token.form !== token.functional ? " · " + decodeMorphology(token.form) : ""}
                        </span>
                      )}{" "}
                    </button>
                  );
                })}
              </p>
            )}
          </div>
        );
      })}
      <AppLink href={explore}>Explore this passage in context →</AppLink>
    </section>
  );
}

/** Arrow keys move between word buttons; in a narrow window with a word chosen, only within its verse. */
function moveBetweenWords(event: KeyboardEvent<HTMLElement>, keepInSegment: boolean): void {
  if (event.key !== "ArrowRight" && event.key !== "ArrowLeft") return;
  const target = event.target;
  if (!(target instanceof HTMLElement) || !target.classList.contains("paired-word")) return;
  const scope = keepInSegment ? target.closest(".paired-greek-segment") : target.closest(".paired-greek");
  const words = [...(scope?.querySelectorAll<HTMLElement>(".paired-word") ?? [])];
  const next = words[words.indexOf(target) + (event.key === "ArrowRight" ? 1 : -1)];
  if (next) {
    event.preventDefault();
    next.focus();
  }
}

export interface PairedGreekProps {
  readonly sides: readonly DisplaySide[];
  readonly firstOld: boolean;
  readonly readingEdition: string;
  readonly initialView: GreekView;
  readonly onView?: (view: GreekView) => void;
}

export function PairedGreek({ sides, firstOld, readingEdition, initialView, onView }: PairedGreekProps): ReactNode {
  const ordered = useMemo(() => sidesFirstIn(sides, firstOld), [sides, firstOld]);
  const [loaded, setLoaded] = useState<{ sides: readonly DisplaySide[]; greek: GreekSide[] } | null>(null);
  const [view, setView] = useState<GreekView>(initialView);
  const [morphology, setMorphology] = useState(false);
  const [highlight, setHighlight] = useState(true);
  const [orderedBy, setOrderedBy] = useState<OrderedBy>("off");
  const [selected, setSelected] = useState<WordPlace | null>(null);

  useEffect(() => {
    let current = true;
    setSelected(null);
    void Promise.all(ordered.map(loadSide)).then((greek) => current && setLoaded({ sides: ordered, greek }));
    return () => {
      current = false;
    };
  }, [ordered]);

  const greek = loaded?.sides === ordered ? loaded.greek : null;
  const shared = useMemo(() => (greek && greek.length === 2 ? sharedLemmas(greek[0]!, greek[1]!) : new Set<string>()), [greek]);
  const comparison = useMemo(() => (greek && greek.length === 2 && orderedBy !== "off" ? orderedComparison(greek[0]!, greek[1]!, orderedBy) : null), [greek, orderedBy]);
  const matched = comparison?.kind === "compared" ? comparison.matched : new Set<string>();
  const changeView = (interlinear: boolean) => {
    const next: GreekView = interlinear ? "interlinear" : "text";
    setView(next);
    onView?.(next);
  };
  const keepInSegment = selected !== null && window.matchMedia(NARROW).matches;

  return (
    <section className="paired-greek" aria-label="Paired Greek comparison" onKeyDown={(event) => moveBetweenWords(event, keepInSegment)}>
      <div className="paired-greek-options">
        <label>
          <input type="checkbox" checked={view === "interlinear"} onChange={(event) => changeView(event.target.checked)} /> Interlinear glosses
        </label>
        {view === "interlinear" && (
          <label>
            <input type="checkbox" checked={morphology} onChange={(event) => setMorphology(event.target.checked)} /> Show morphology
          </label>
        )}
        <label>
          <input type="checkbox" checked={highlight} onChange={(event) => setHighlight(event.target.checked)} />
          {" Highlight shared lemmas (" + shared.size + ")"}
        </label>
        <fieldset>
          <legend>Ordered comparison</legend>
          {(
            [
              ["off", "Off"],
              ["surface", "Exact Greek word forms"],
              ["lemma", "Exact Greek lemmas"],
            ] as const
          ).map(([value, label]) => (
            <label key={value}>
              <input type="radio" name="ordered-comparison" checked={orderedBy === value} onChange={() => setOrderedBy(value)} /> {label}
            </label>
          ))}
        </fieldset>
        {comparison?.kind === "refused" && (
          <p role="alert" className="study-alert">
            {comparison.message}
          </p>
        )}
        {comparison?.kind === "compared" && <p className="paired-summary">{comparison.summary}</p>}
      </div>
      <details>
        <summary>Greek sources and comparison limits</summary>
        <p>{SOURCES_TEXT}</p>
      </details>
      {greek === null ? (
        <p role="status">Loading paired Greek passages…</p>
      ) : (
        <div className="paired-greek-sides">
          {ordered.map((entry, index) => (
            <SideView
              key={index}
              entry={entry}
              greek={greek[index]!}
              readingEdition={readingEdition}
              interlinear={view === "interlinear"}
              morphology={view === "interlinear" && morphology}
              shared={highlight ? shared : null}
              matched={matched}
              selected={selected}
              onSelect={setSelected}
            />
          ))}
        </div>
      )}
      {selected && <WordDetails word={selected} onReturn={() => document.getElementById(wordId(selected.token))?.focus()} />}
    </section>
  );
}
