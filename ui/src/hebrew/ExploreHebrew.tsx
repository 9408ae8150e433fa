// Explore Hebrew in the study panel: the WLC verses of the passage (or of the chosen Hebrew chapter
// beside a source chapter) with the display switch, glosses, notes and the chosen word's detail.
import { forwardRef, useEffect, useMemo, useState, type ReactNode } from "react";
import { WORD_DETAIL_CLASS, WORD_DETAIL_HEADING_CLASS } from "../greek/explore/WordDetail";
import { INSPECTOR_CLASS } from "../greek/explore/ExploreGreek";
import { useChosenWordFocus } from "../greek/explore/useChosenWordFocus";
import { useLatestLoad } from "../greek/useLatestLoad";
import type { ReferenceRange } from "../scripture/references";
import { AppLink } from "../shell/AppLink";
import { MixedDirectionText } from "../shell/MixedDirectionText";
import type { GlossRow, GlossRows } from "./contextualGlosses";
import type { HebrewToken, LemmaIndex, MorphologyTable, SourceNote } from "./corpusDocuments";
import { CORPUS_MESSAGES } from "./corpusRelease";
import {
  anchorsLine,
  EXPLORE_HEBREW_TEXTS,
  exploreHebrewAddress,
  exploreHebrewHelp,
  exploreHebrewInput,
  hebrewMainViewAddress,
  missingNotice,
  verseHeading,
} from "./exploreHebrewRules";
import { GlossAttribution, GlossError, InlineGloss, UnmatchedGlossNotice } from "./GlossViews";
import { useHebrewServices } from "./hebrewServices";
import { hebrewStudyPassage } from "./hebrewStudyInput";
import { HebrewText, hebrewLanguageTag } from "./HebrewText";
import { hebrewWordButtonId, VersePartView } from "./HebrewWordButton";
import { noteLabel, readingLabel } from "./SourceNotes";
import type { HebrewStudyPassage, StudyVerse } from "./studyPassage";
import { useContextualGlosses } from "./useContextualGlosses";
import { matchingStudies, StudyLink, WordSources } from "./WordInspector";
import "./hebrew.css";

export interface ExploreHebrewProps {
  readonly ranges: readonly ReferenceRange[];
  /** The source chapter's book, when opened beside one. */
  readonly source: { readonly code: string } | null;
  /** The Hebrew chapter chosen beside a source chapter: 0 none, null while the list loads. */
  readonly hebrewChapter: number | null;
  readonly wide: boolean;
  /** Called once a passage has loaded without error. */
  readonly onLoaded: () => void;
}

interface Loaded {
  readonly passage: HebrewStudyPassage;
  readonly index: LemmaIndex;
  readonly morphology: MorphologyTable;
}

const replaceAddress = (change: Parameters<typeof exploreHebrewAddress>[2]) => {
  const { pathname, search } = window.location;
  window.history.replaceState(window.history.state, "", exploreHebrewAddress(pathname, search, change));
};

const readAddress = () => {
  const params = new URLSearchParams(window.location.search);
  return { token: params.get("hebrewToken"), analysis: params.get("hebrewView") === "analysis" };
};

function findWord(verses: readonly StudyVerse[], id: string | null): { token: HebrewToken; verse: StudyVerse } | null {
  if (id === null) return null;
  for (const verse of verses) {
    const token = verse.tokens.find((candidate) => candidate.id === id);
    if (token) return { token, verse };
  }
  return null;
}

export function ExploreHebrew({ ranges, source, hebrewChapter, wide, onLoaded }: ExploreHebrewProps): ReactNode {
  const { corpus } = useHebrewServices();
  const [initial] = useState(readAddress);
  const [analysisDisplay, setAnalysisDisplay] = useState(initial.analysis);
  const [selectedId, setSelectedId] = useState<string | null>(initial.token);

  const input = exploreHebrewInput(ranges, source, hebrewChapter);
  const key = JSON.stringify(input);
  const state = useLatestLoad<Loaded>(
    input === null
      ? null
      : async () => {
          const [passage, index, morphology] = await Promise.all([hebrewStudyPassage(corpus, input), corpus.lemmaIndex(), corpus.morphology()]);
          return { passage, index, morphology };
        },
    key,
  );
  const loaded = state.status === "ready" ? state.value : null;
  const verses = useMemo(() => loaded?.passage.verses ?? [], [loaded]);
  const glossVerses = useMemo(() => verses.map((verse) => ({ reference: verse.reference, tokens: verse.tokens })), [verses]);
  const glosses = useContextualGlosses(glossVerses, analysisDisplay || selectedId !== null);
  const selected = findWord(verses, selectedId);

  useEffect(() => {
    if (loaded !== null) onLoaded();
    // Once per loaded passage.
  }, [loaded]);

  const { headingRef, inspectorRef, markChosen } = useChosenWordFocus(selected, wide);

  const choose = (token: HebrewToken) => {
    markChosen();
    setSelectedId(token.id);
    replaceAddress({ token: token.id });
  };
  const closeWord = () => {
    const id = selectedId;
    setSelectedId(null);
    replaceAddress({ token: null });
    if (id !== null) document.getElementById(hebrewWordButtonId(id))?.focus({ preventScroll: true });
  };
  const changeDisplay = (on: boolean) => {
    setAnalysisDisplay(on);
    replaceAddress({ analysis: on });
  };

  const missing = loaded ? missingNotice(loaded.passage.missing) : null;
  const mainView = hebrewMainViewAddress(verses, selected?.token.id ?? null);
  const here = () => `${window.location.pathname}${window.location.search}`;

  return (
    <div className="explore-hebrew">
      <p>
        <strong>{EXPLORE_HEBREW_TEXTS.edition}</strong>
        {EXPLORE_HEBREW_TEXTS.language}
      </p>
      <p className="dictionary-help">{exploreHebrewHelp(source !== null)}</p>
      <div className="hebrew-display" role="group" aria-label={EXPLORE_HEBREW_TEXTS.display}>
        <button type="button" aria-pressed={!analysisDisplay} onClick={() => changeDisplay(false)}>
          Hebrew text
        </button>
        <button type="button" aria-pressed={analysisDisplay} onClick={() => changeDisplay(true)}>
          Word analysis
        </button>
      </div>
      <p className="dictionary-help">{EXPLORE_HEBREW_TEXTS.displayHelp}</p>
      {loaded && <GlossError error={glosses.error} retry={glosses.retry} installed={glosses.installed} />}
      {state.status === "failed" && (
        <p role="alert" className="study-alert">
          {state.message}
        </p>
      )}
      {(state.status === "loading" || (input === null && hebrewChapter === null)) && <p role="status">{EXPLORE_HEBREW_TEXTS.loading}</p>}
      {missing !== null && (
        <p className="notice" role="note">
          {missing}
        </p>
      )}
      {loaded && mainView !== null && (
        <p>
          <AppLink href={mainView}>{EXPLORE_HEBREW_TEXTS.mainView}</AppLink>
        </p>
      )}
      {loaded && (
        <div className={wide ? "greek-study greek-study-wide" : "greek-study"}>
          <div className="hebrew-study-verses">
            {verses.map((verse) => (
              <StudyVerseView
                key={verse.reference}
                verse={verse}
                fromSourceChapter={source !== null}
                analysisDisplay={analysisDisplay}
                glossRows={glosses.rows}
                glossLoading={glosses.loading}
                selectedId={selectedId}
                onWord={choose}
              />
            ))}
          </div>
          {selected && (
            <aside ref={inspectorRef} className={INSPECTOR_CLASS} aria-label={EXPLORE_HEBREW_TEXTS.inspector}>
              <HebrewWordDetail
                ref={headingRef}
                token={selected.token}
                verseTokens={selected.verse.tokens}
                index={loaded.index}
                morphology={loaded.morphology}
                studiesInstalled={corpus.inventory.studiesCount !== null}
                glossRow={glosses.rows?.get(selected.token.id)}
                glossLoading={glosses.loading}
                glossesInstalled={glosses.installed}
                returnAddress={here()}
                onClose={closeWord}
              />
            </aside>
          )}
        </div>
      )}
      <GlossAttribution installed={glosses.installed} />
    </div>
  );
}

interface StudyVerseViewProps {
  readonly verse: StudyVerse;
  readonly fromSourceChapter: boolean;
  readonly analysisDisplay: boolean;
  readonly glossRows: GlossRows | undefined;
  readonly glossLoading: boolean;
  readonly selectedId: string | null;
  readonly onWord: (token: HebrewToken) => void;
}

function StudyVerseView({ verse, fromSourceChapter, analysisDisplay, glossRows, glossLoading, selectedId, onWord }: StudyVerseViewProps): ReactNode {
  const tokens = new Map(verse.tokens.map((token) => [token.id, token]));
  const [, chapter = "", number = ""] = verse.reference.split(".");
  const anchors = anchorsLine(verse);
  return (
    <section
      className="hebrew-study-verse"
      data-sync-anchors={verse.anchors.join(" ")}
      data-sync-edition="WLC"
      {...(fromSourceChapter ? { "data-sync-numbers": `${chapter}:${number}` } : {})}
    >
      <h3>{verseHeading(verse)}</h3>
      {anchors !== null && <p className="dictionary-help">{anchors}</p>}
      <p className="source-text source-text-hebrew" lang="he" dir="rtl">
        {verse.parts.map((part, position) => {
          const token = part.token !== undefined ? tokens.get(part.token) : undefined;
          return (
            <VersePartView
              key={position}
              part={part}
              token={token}
              analysisDisplay={analysisDisplay}
              pressed={token !== undefined && selectedId === token.id}
              onWord={onWord}
              analysis={token && <WordAnalysisRows token={token} row={glossRows?.get(token.id)} loading={glossLoading} />}
            />
          );
        })}
      </p>
      {analysisDisplay && <UnmatchedGlossNotice rows={glossRows} tokenIds={verse.tokens.map((token) => token.id)} />}
      <ReadingNotes notes={verse.notes} />
    </section>
  );
}

function WordAnalysisRows({ token, row, loading }: { token: HebrewToken; row: GlossRow | undefined; loading: boolean }): ReactNode {
  return (
    <>
      <InlineGloss row={row} loading={loading} />
      <span className="inline-gloss" lang="en" dir="ltr">
        {token.keys.length > 0 ? token.keys.join(" · ") : EXPLORE_HEBREW_TEXTS.lemmaUnavailable}
      </span>
      <code className="inline-gloss" dir="ltr">
        {token.morph}
      </code>
    </>
  );
}

function ReadingNotes({ notes }: { notes: readonly SourceNote[] }): ReactNode {
  if (notes.length === 0) return null;
  return (
    <details className="source-notes" dir="ltr" lang="en">
      <summary>{EXPLORE_HEBREW_TEXTS.readingNotes}</summary>
      <ul>
        {notes.map((note, position) => (
          <li key={position}>
            <strong>{noteLabel(note.kind)}</strong>{" "}
            {note.readings.length === 0 ? (
              <MixedDirectionText text={note.text.replaceAll("/", "")} />
            ) : (
              note.readings.map((reading, index) => (
                <span key={index}>
                  {`${readingLabel(reading.type)}: `}
                  <HebrewText text={reading.text} />{" "}
                </span>
              ))
            )}
          </li>
        ))}
      </ul>
    </details>
  );
}

export interface HebrewWordDetailProps {
  readonly token: HebrewToken;
  readonly verseTokens: readonly HebrewToken[];
  readonly index: LemmaIndex;
  readonly morphology: MorphologyTable;
  readonly studiesInstalled: boolean;
  readonly glossRow: GlossRow | undefined;
  readonly glossLoading: boolean;
  readonly glossesInstalled: boolean;
  readonly returnAddress: string;
  readonly onClose: () => void;
}

export const HebrewWordDetail = forwardRef<HTMLHeadingElement, HebrewWordDetailProps>(function HebrewWordDetail(props, headingRef) {
  const { token } = props;
  const studies = matchingStudies(props.index, props.verseTokens, token.id);
  return (
    <section className={WORD_DETAIL_CLASS} aria-label={EXPLORE_HEBREW_TEXTS.detail}>
      <h3 ref={headingRef} className={`${WORD_DETAIL_HEADING_CLASS} hebrew-text`} lang={hebrewLanguageTag(token.language)} dir="rtl" tabIndex={-1}>
        {token.surface}
      </h3>
      <button type="button" onClick={props.onClose}>
        {EXPLORE_HEBREW_TEXTS.close}
      </button>
      <WordSources
        token={token}
        analysis={{ index: props.index, morphology: props.morphology }}
        glossRow={props.glossRow}
        glossLoading={props.glossLoading}
        glossesInstalled={props.glossesInstalled}
        returnAddress={props.returnAddress}
      />
      {props.studiesInstalled ? (
        studies.map((article) => (
          <p key={article.slug}>
            <small>{`${EXPLORE_HEBREW_TEXTS.studiesIntro} · ${article.author ?? ""}`}</small>
            <br />
            <StudyLink article={article} />
          </p>
        ))
      ) : (
        <p>{CORPUS_MESSAGES.studiesNotInstalled}</p>
      )}
      <p className="dictionary-help">{EXPLORE_HEBREW_TEXTS.note}</p>
    </section>
  );
});
