// The source reader: a WLC or CVUL chapter in its own numbering with navigation, source search,
// selection and copy, the word-analysis display and the word inspector.
import { useEffect, useMemo, useRef, useState, type FormEvent, type ReactNode } from "react";
import { SourceStudyButtons, SourceStudyPanel } from "../greek/panel/SourceStudy";
import { offersHebrew, openSourceStudy, sourceStudyAddress, type SourceStudyMode } from "../greek/panel/sourceStudyRules";
import { clearFocusReading, navigate } from "../reader/navigation";
import { textSizeRem } from "../reader/textSize";
import { useReadingPreferences } from "../reader/useReadingPreferences";
import { SourceEditionSelect } from "./SourceEditionSelect";
import { isOldTestament } from "../scripture/canon";
import { AppLink } from "../shell/AppLink";
import { copyText } from "../shell/clipboard";
import type { HebrewToken, SearchVerse } from "./corpusDocuments";
import { SOURCE_EDITIONS } from "./corpusRelease";
import { validEnglishReferences } from "./englishReferences";
import { GlossAttribution, GlossError } from "./GlossViews";
import { hebrewExplorerAddress, sourceReaderAddress } from "./hebrewAddresses";
import { useHebrewServices } from "./hebrewServices";
import { hebrewWordButtonId } from "./HebrewWordButton";
import { SourceChapterText } from "./SourceChapterText";
import { SourcePageFrame, TextSizeControl } from "./SourcePageFrame";
import { SourcePassagePopup } from "./SourcePassagePopup";
import { holdsSourceReference, neighbourSourceChapter, readPassageInput, sourceBookName, SOURCE_NAVIGATION_MESSAGES, withScope } from "./sourceNavigation";
import { moveAddress, parseSourceReaderLocation, withParameters, type SourceReaderLocation } from "./sourceReaderLocation";
import { SourceSearchResults } from "./SourceSearchResults";
import { useContextualGlosses } from "./useContextualGlosses";
import { useSourceChapter } from "./useSourceChapter";
import { WordInspector } from "./WordInspector";
import "./hebrew.css";

const ABOUT_ID = "source-about";
const READING_LINE = { WLC: "Hebrew / Aramaic reading · Source numbering retained.", CVUL: "Historical Latin translation · Source numbering retained." } as const;

function useLocationState(): [SourceReaderLocation, (changes: Readonly<Record<string, string | null>>) => void, (address: string) => void] {
  const [href, setHref] = useState(() => window.location.href);
  const location = useMemo(() => parseSourceReaderLocation(window.location.pathname, window.location.search), [href]);
  const replaceAddress = (address: string) => {
    window.history.replaceState(window.history.state, "", address);
    setHref(window.location.href);
  };
  const replace = (changes: Readonly<Record<string, string | null>>) => replaceAddress(withParameters(window.location.pathname, window.location.search, changes));
  return [location, replace, replaceAddress];
}

/** Edition choice: chapter 1 of the current book where the target has it, else Genesis 1. */
function editionChoiceAddress(target: string, book: string, sourceBooks: Readonly<Record<string, readonly string[]>>): string {
  const has = target === "LXX2012" ? isOldTestament(book) : target in sourceBooks ? sourceBooks[target]!.includes(book) : true;
  return `/read/${has ? book : "GEN"}/1?translation=${target}`;
}

export function SourceReaderPage(): ReactNode {
  const [location, replace, replaceAddress] = useLocationState();
  const services = useHebrewServices();
  const { text, analysis } = useSourceChapter(location);
  const preferences = useReadingPreferences();
  const [focusMode, setFocusMode] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [passageOpen, setPassageOpen] = useState(false);
  const [input, setInput] = useState("");
  const [inputMessage, setInputMessage] = useState("");
  const [search, setSearch] = useState<{ status: "idle" | "searching" } | { status: "done"; results: SearchVerse[] } | { status: "failed"; message: string }>({ status: "idle" });
  const [copyStatus, setCopyStatus] = useState("");
  const [otherBooks, setOtherBooks] = useState<Record<string, readonly string[]>>({});
  const reading = useRef<HTMLDivElement>(null);
  const compareButton = useRef<HTMLButtonElement>(null);
  const hebrewStudyButton = useRef<HTMLButtonElement>(null);
  const wlc = location.edition === "WLC";
  // The Latin reader's study buttons: Hebrew only, for the first 39 books.
  const studyOffer = { book: location.book, offersGreek: false };
  const study = wlc ? null : openSourceStudy(new URLSearchParams(window.location.search), studyOffer);
  const toggleStudy = (mode: SourceStudyMode) => replaceAddress(sourceStudyAddress(window.location.pathname, window.location.search, study === mode ? null : mode));
  const closeStudy = () => {
    replaceAddress(sourceStudyAddress(window.location.pathname, window.location.search, null));
    hebrewStudyButton.current?.focus();
  };

  const ready = text.status === "ready" ? text.value : null;
  const chapter = ready?.book.chapters.find((entry) => entry.chapter === location.chapter);
  const bookName = sourceBookName(location.book, ready?.manifest);
  const analysed = analysis?.status === "ready" ? analysis.value : null;
  const tokens = useMemo(() => (analysed ? new Map(analysed.chapter.verses.flatMap((verse) => verse.tokens.map((token): [string, HebrewToken] => [token.id, token]))) : null), [analysed]);
  const glossVerses = useMemo(
    () => (chapter && analysed ? chapter.verses.map((verse) => ({ reference: `${location.book}.${location.chapter}.${verse.verse}`, tokens: analysed.chapter.verses.find((entry) => entry.verse === verse.verse)?.tokens ?? [] })) : []),
    [chapter, analysed, location.book, location.chapter],
  );
  const glosses = useContextualGlosses(glossVerses, wlc && (location.analysis || location.word !== undefined));

  useEffect(() => () => clearFocusReading(), []);
  useEffect(() => {
    Promise.all(SOURCE_EDITIONS.map(async ({ id }) => [id, (await services.corpus.manifest(id)).books.map((book) => book.code)] as const)).then(
      (entries) => setOtherBooks(Object.fromEntries(entries)),
      () => setOtherBooks({}),
    );
  }, [services.corpus]);
  useEffect(() => {
    if (chapter === undefined) return;
    if (location.verse === undefined) {
      reading.current?.focus({ preventScroll: true });
      return;
    }
    const target = document.getElementById(`source-verse-${location.verse}`);
    target?.scrollIntoView?.({ block: "center" });
    target?.querySelector<HTMLElement>("a")?.focus({ preventScroll: true });
  }, [chapter, location.verse]);

  const here = `${window.location.pathname}${window.location.search}`;
  const move = (book: string, number: number, verse?: number) => navigate(moveAddress(location, book, number, verse));

  const submitInput = (event: FormEvent) => {
    event.preventDefault();
    setInputMessage("");
    if (ready === null || input.trim() === "") return;
    const parsed = readPassageInput(input, ready.manifest);
    if (parsed.kind === "error") return setInputMessage(withScope(parsed.message, ready.manifest));
    if (parsed.kind === "reference") {
      services.corpus.book(location.edition, parsed.book).then(
        (book) => (holdsSourceReference(book, parsed.chapter, parsed.verse) ? move(parsed.book, parsed.chapter, parsed.verse) : setInputMessage(withScope(SOURCE_NAVIGATION_MESSAGES.notAvailable, ready.manifest))),
        (error: unknown) => setInputMessage(withScope(error instanceof Error ? error.message : String(error), ready.manifest)),
      );
      return;
    }
    setSearch({ status: "searching" });
    services.corpus.search(location.edition, parsed.query).then(
      (results) => setSearch({ status: "done", results }),
      (error: unknown) => setSearch({ status: "failed", message: error instanceof Error ? error.message : String(error) }),
    );
  };

  const selectWord = (tokenId: string) => replace({ word: tokenId, parallel: null, ...(location.panel === "compare" ? { panel: null } : {}) });
  const closeWord = () => {
    const id = location.word;
    replace({ word: null });
    if (id !== undefined) document.getElementById(hebrewWordButtonId(id))?.focus();
  };
  const selectedVerse = location.verse !== undefined ? chapter?.verses.find((verse) => verse.verse === location.verse) : undefined;
  const copySelection = () => {
    if (selectedVerse === undefined) return;
    copyText(`${bookName} ${location.chapter}:${selectedVerse.verse} (${location.edition})\n${selectedVerse.text}`).then(
      () => setCopyStatus("Selection copied with reference."),
      () => setCopyStatus("Could not copy; select the text to copy manually."),
    );
  };
  const selectedToken = location.word !== undefined ? tokens?.get(location.word) : undefined;
  const verseOfWord = analysed?.chapter.verses.find((verse) => verse.tokens.some((token) => token.id === location.word));
  const EnglishContext = services.englishReadingContext;
  const panelOpen = study !== null || (EnglishContext !== undefined && location.parallel && location.word === undefined);
  const englishReferences = [...new Set((selectedVerse ? [selectedVerse] : (chapter?.verses ?? [])).flatMap((verse) => validEnglishReferences(verse).map((entry) => entry.reference)))];
  const previous = ready ? neighbourSourceChapter(ready.manifest, location.book, location.chapter, -1) : null;
  const next = ready ? neighbourSourceChapter(ready.manifest, location.book, location.chapter, 1) : null;

  return (
    <SourcePageFrame here={here} aboutId={ABOUT_ID} focusMode={focusMode}>
      <div className={`source-reader${focusMode ? " reading-focus" : ""}${study !== null ? " source-reader-studying" : ""}${panelOpen ? " source-reader-beside-panel" : ""}`}>
        <div className="source-toolbar" role="toolbar" aria-label="Source reader tools">
          <button type="button" aria-label="Previous chapter" disabled={previous === null} onClick={() => previous && move(previous.book, previous.chapter)}>
            ←
          </button>
          <button type="button" aria-expanded={passageOpen} onClick={() => setPassageOpen(!passageOpen)}>
            {`${bookName} ${location.chapter} ⌄`}
          </button>
          <button type="button" aria-label="Next chapter" disabled={next === null} onClick={() => next && move(next.book, next.chapter)}>
            →
          </button>
          <SourceEditionSelect value={location.edition} onChoose={(editionId) => navigate(editionChoiceAddress(editionId, location.book, otherBooks))} />
          <form role="search" onSubmit={submitInput}>
            <label>
              Go to a passage or search Scripture{" "}
              <input value={input} placeholder={wlc ? "Job 1:1 or תם" : "Genesis 1:1 or gratia"} onChange={(event) => setInput(event.target.value)} />
            </label>
            <button type="submit">Go</button>
          </form>
          {EnglishContext !== undefined && (
            <button
              type="button"
              aria-pressed={location.parallel}
              ref={compareButton}
              onClick={() => replace(location.parallel ? { parallel: null, panel: null } : location.panel === "hebrew" ? { panel: "compare", parallel: null, word: null } : { parallel: "1", panel: null, word: null })}
            >
              <span aria-hidden="true">Aa</span> Compare
            </button>
          )}
          {wlc ? (
            <AppLink href={hebrewExplorerAddress("", here)}>Hebrew Explorer</AppLink>
          ) : (
            <SourceStudyButtons open={study} offersGreek={false} offersHebrew={offersHebrew(studyOffer)} onToggle={toggleStudy} hebrewRef={hebrewStudyButton} />
          )}
          <button type="button" onClick={() => setFocusMode(!focusMode)}>
            {focusMode ? "Exit focus" : "Focus"}
          </button>
          <button type="button" aria-expanded={settingsOpen} onClick={() => setSettingsOpen(!settingsOpen)}>
            <span aria-hidden="true">Aa</span> Reading settings
          </button>
          {location.explorer !== "" && <AppLink href={location.explorer}>← Back to Hebrew Explorer results</AppLink>}
        </div>
        {passageOpen && ready && (
          <SourcePassagePopup
            groups={[{ books: ready.manifest.books.map((entry) => ({ code: entry.code, name: sourceBookName(entry.code, ready.manifest), chapters: entry.chapters })) }]}
            book={location.book}
            onGo={(book, number) => move(book, number)}
          />
        )}
        {settingsOpen && (
          <TextSizeControl size={preferences.textSize} onStep={preferences.changeTextSize} />
        )}
        {preferences.storageStatus && <p role="status">{preferences.storageStatus}</p>}
        {inputMessage && <p role="alert">{inputMessage}</p>}
        {search.status === "searching" && <p>Searching…</p>}
        {search.status === "failed" && <p role="alert">{search.message}</p>}
        {search.status === "done" && ready && <SourceSearchResults key={input} manifest={ready.manifest} results={search.results} />}
        <p className="selection-line">
          {selectedVerse ? `Selected: ${bookName} ${location.chapter}:${selectedVerse.verse}` : wlc ? "Select a Hebrew word to explore it, or a verse number to compare or copy." : "Select a verse number to copy it."}
          {selectedVerse && (
            <>
              {" "}
              <AppLink href={moveAddress(location, location.book, location.chapter)}>Clear selection</AppLink>{" "}
              <button type="button" onClick={copySelection}>
                Copy selection
              </button>
            </>
          )}
        </p>
        {copyStatus && <p role="status">{copyStatus}</p>}
        {wlc && (
          <div className="hebrew-display">
            <div role="group" aria-label="Hebrew display">
              <button type="button" aria-pressed={!location.analysis} onClick={() => replace({ hebrewView: null })}>
                Hebrew text
              </button>
              <button type="button" aria-pressed={location.analysis} onClick={() => replace({ hebrewView: "analysis" })}>
                Word analysis
              </button>
            </div>
            <p className="dictionary-help">Contextual English · SILHA · Source word-part order. Glosses are available only for verified written-text matches.</p>
            <GlossError error={glosses.error} retry={glosses.retry} installed={glosses.installed} />
          </div>
        )}
        <div className="source-columns">
          <div ref={reading} tabIndex={-1} className="source-reading" style={{ fontSize: textSizeRem(preferences.textSize) }}>
            {text.status === "loading" && <p>Loading edition…</p>}
            {text.status === "failed" && (
              <div role="alert">
                <p>{text.message}</p>
                <AppLink href={sourceReaderAddress(location.edition, "GEN")}>Open Genesis</AppLink>
              </div>
            )}
            {ready && chapter && (
              <>
                <p className="dictionary-help">{READING_LINE[location.edition]}</p>
                <p>{ready.manifest.name}</p>
                <h1>{`${bookName} ${location.chapter}`}</h1>
                <SourceChapterText
                  manifest={ready.manifest}
                  bookName={bookName}
                  chapter={chapter}
                  verseAddress={(verse) => moveAddress(location, location.book, location.chapter, verse)}
                  selectedVerse={location.verse}
                  tokens={tokens}
                  selectedWord={location.word}
                  analysisDisplay={wlc && location.analysis}
                  glossRows={glosses.rows}
                  glossLoading={glosses.loading}
                  onWord={selectWord}
                />
                {analysis?.status === "failed" && location.word === undefined && <p role="alert">{`Hebrew analysis unavailable: ${analysis.message}`}</p>}
              </>
            )}
          </div>
          {wlc && location.word !== undefined && (
            <WordInspector
              token={selectedToken}
              verseTokens={verseOfWord?.tokens ?? []}
              analysis={analysis?.status === "failed" ? analysis.message : analysed}
              studiesInstalled={services.corpus.inventory.studiesCount !== null}
              glossRow={location.word !== undefined ? glosses.rows?.get(location.word) : undefined}
              glossLoading={glosses.loading}
              glossesInstalled={glosses.installed}
              returnAddress={here}
              onClose={closeWord}
            />
          )}
          {study !== null && (
            <SourceStudyPanel mode={study} editionId="CVUL" code={location.book} chapter={location.chapter} label={`${bookName} ${location.chapter}`} offersGreek={false} onClose={closeStudy} />
          )}
          {EnglishContext !== undefined && location.parallel && location.word === undefined && (
            <EnglishContext
              edition={location.edition}
              book={location.book}
              chapter={location.chapter}
              {...(location.verse !== undefined ? { verse: location.verse } : {})}
              englishReferences={wlc ? englishReferences : []}
              label={`${bookName} ${location.chapter}${location.verse !== undefined ? `:${location.verse}` : ""}`}
              onClose={() => {
                replace({ parallel: null, panel: null });
                compareButton.current?.focus();
              }}
            />
          )}
        </div>
        <nav aria-label="Source chapter navigation" className="source-chapter-navigation">
          <button type="button" disabled={previous === null} onClick={() => previous && move(previous.book, previous.chapter)}>
            ← Previous chapter
          </button>
          <button type="button" disabled={next === null} onClick={() => next && move(next.book, next.chapter)}>
            Next chapter →
          </button>
        </nav>
        {wlc && <GlossAttribution installed={glosses.installed} />}
        <details id={ABOUT_ID} className="source-about">
          <summary>About this edition and its sources</summary>
          {ready && <p>{ready.notice.text}</p>}
          <p>
            Original source numbering is retained. Edition changes open the beginning of the book when available, or Genesis otherwise. The
            Vulgate includes 73 supplied books, with Daniel’s and Esther’s additions; its appendix books are not included. Hebrew word analysis
            counts main written-text tokens separately from reading variants.
          </p>
          <p>
            <AppLink href="https://github.com/openscriptures/morphhb">OSHB source</AppLink>
            {" · "}
            <AppLink href="https://creativecommons.org/licenses/by/4.0/">CC BY 4.0</AppLink>
            {" · "}
            <AppLink href="https://vulsearch.sourceforge.net/">Clementine transcription</AppLink>
          </p>
        </details>
      </div>
    </SourcePageFrame>
  );
}
