// The English Septuagint reader: an LXX2012 chapter in its own numbering with navigation, search,
// selection and copy, the reading settings, About, and the Greek and Hebrew studies beside it.
import { useCallback, useEffect, useMemo, useRef, useState, type FormEvent, type ReactNode } from "react";
import { hebrewCorpus } from "../../hebrew/hebrewServices";
import { isSourceEditionId } from "../../hebrew/corpusRelease";
import { neighbourSourceChapter, SOURCE_NAVIGATION_MESSAGES } from "../../hebrew/sourceNavigation";
import { SourcePageFrame, TextSizeControl } from "../../hebrew/SourcePageFrame";
import { SourcePassagePopup } from "../../hebrew/SourcePassagePopup";
import { clearFocusReading, navigate } from "../../reader/navigation";
import { textSizeRem } from "../../reader/textSize";
import { useReadingPreferences } from "../../reader/useReadingPreferences";
import { SourceEditionSelect } from "../../hebrew/SourceEditionSelect";
import { AppLink } from "../../shell/AppLink";
import { copyText } from "../../shell/clipboard";
import { LOCAL_KEYS, pushEntry } from "../../shell/storage";
import { SourceStudyButtons, SourceStudyPanel } from "../panel/SourceStudy";
import { offersHebrew, openSourceStudy, sourceStudyAddress, type SourceStudyMode } from "../panel/sourceStudyRules";
import { loadGreekContext } from "./greekContext";
import { lxx2012DisplayName, passageGroups, readLxx2012Input, verseCovering } from "./lxx2012Books";
import { Lxx2012ChapterText, lxx2012VerseId } from "./Lxx2012ChapterText";
import { LXX2012_EDITION_ID, LXX2012_NAME, type Lxx2012SearchVerse } from "./lxx2012Documents";
import { lxx2012Loader, type Lxx2012Loader } from "./lxx2012Loader";
import { editionChoiceAddress, keepStudyAddress, lxx2012Address, parseLxx2012Location } from "./lxx2012Location";
import { Lxx2012SearchResults } from "./Lxx2012SearchResults";
import { useLxx2012Reading, withLxx2012Scope } from "./useLxx2012Chapter";
import "../../hebrew/hebrew.css";
import "./lxx2012.css";

const ABOUT_ID = "lxx2012-about";
const COPY_FAILED = "Could not copy. Select the text to copy it manually.";

type SearchState = { status: "idle" | "searching" } | { status: "done"; results: readonly Lxx2012SearchVerse[] } | { status: "failed"; message: string };

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export function Lxx2012ReaderPage({ loader = lxx2012Loader() }: { loader?: Lxx2012Loader }): ReactNode {
  const [search, setSearchParams] = useState(() => window.location.search);
  const location = useMemo(() => parseLxx2012Location(window.location.pathname, window.location.search), []);
  const reading = useLxx2012Reading(loader, location);
  const preferences = useReadingPreferences();
  const [focusMode, setFocusMode] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [passageOpen, setPassageOpen] = useState(false);
  const [selectOpen, setSelectOpen] = useState(false);
  const [input, setInput] = useState("");
  const [inputMessage, setInputMessage] = useState("");
  const [searchState, setSearchState] = useState<SearchState>({ status: "idle" });
  const [copyStatus, setCopyStatus] = useState("");
  const readingRef = useRef<HTMLDivElement>(null);
  const greekButton = useRef<HTMLButtonElement>(null);
  const hebrewButton = useRef<HTMLButtonElement>(null);

  const ready = reading.status === "ready" ? reading.value : null;
  const books = ready?.manifest.books ?? [];
  const row = books.find((entry) => entry.code === location.book);
  const bookName = lxx2012DisplayName(location.book, row?.name);
  const title = `${bookName} ${location.chapter}`;
  const here = `${window.location.pathname}${search}`;
  const move = (book: string, chapter: number, verse = 0) => navigate(keepStudyAddress(window.location.pathname, window.location.search, book, chapter, verse));
  const moveAddress = (book: string, chapter: number, verse = 0) => keepStudyAddress(window.location.pathname, search, book, chapter, verse);

  const offer = { book: location.book, offersGreek: true };
  const study = openSourceStudy(new URLSearchParams(search), offer);
  const replaceAddress = (address: string) => {
    window.history.replaceState(window.history.state, "", address);
    setSearchParams(window.location.search);
  };
  const toggleStudy = (mode: SourceStudyMode) => {
    if (study === mode) return closeStudy();
    replaceAddress(sourceStudyAddress(window.location.pathname, window.location.search, mode));
  };
  const closeStudy = () => {
    const open = study;
    replaceAddress(sourceStudyAddress(window.location.pathname, window.location.search, null));
    (open === "greek" ? greekButton : hebrewButton).current?.focus();
  };
  const greekSegments = useCallback(() => loadGreekContext(loader.manifest, location.book, location.chapter), [loader, location]);

  useEffect(() => () => clearFocusReading(), []);
  useEffect(() => {
    if (ready === null) return;
    pushEntry(LOCAL_KEYS.recentPassages, { url: lxx2012Address(location.book, location.chapter), label: `${ready.book.name} ${location.chapter}`, detail: LXX2012_NAME });
    if (ready.selected === null) {
      readingRef.current?.focus({ preventScroll: true });
      return;
    }
    const target = document.getElementById(lxx2012VerseId(ready.selected.verse));
    target?.scrollIntoView?.({ block: "center" });
    target?.focus({ preventScroll: true });
  }, [ready, location]);

  const submitInput = (event: FormEvent) => {
    event.preventDefault();
    setInputMessage("");
    if (ready === null || input.trim() === "") return;
    const parsed = readLxx2012Input(input, books);
    if (parsed.kind === "error") return setInputMessage(withLxx2012Scope(parsed.message, ready.manifest));
    if (parsed.kind === "reference") {
      loader.book(parsed.book).then(
        (book) => {
          const chapter = book.chapters.find((entry) => entry.chapter === parsed.chapter);
          const covered = chapter !== undefined && (parsed.verse === undefined || verseCovering(chapter, parsed.verse) !== undefined);
          if (covered) move(parsed.book, parsed.chapter, parsed.verse ?? 0);
          else setInputMessage(SOURCE_NAVIGATION_MESSAGES.notAvailable);
        },
        (error: unknown) => setInputMessage(withLxx2012Scope(messageOf(error), ready.manifest)),
      );
      return;
    }
    setSearchState({ status: "searching" });
    loader.search(parsed.query).then(
      (results) => setSearchState({ status: "done", results }),
      (error: unknown) => setSearchState({ status: "failed", message: messageOf(error) }),
    );
  };

  const chooseEdition = (target: string) => {
    if (target === LXX2012_EDITION_ID) return;
    if (!isSourceEditionId(target)) return navigate(editionChoiceAddress(target, location.book, null));
    hebrewCorpus()
      .manifest(target)
      .then(
        (manifest) => navigate(editionChoiceAddress(target, location.book, manifest.books.map((book) => book.code))),
        () => navigate(editionChoiceAddress(target, "GEN", ["GEN"])),
      );
  };

  const copy = (text: string, done: string) =>
    copyText(text).then(
      () => setCopyStatus(done),
      () => setCopyStatus(COPY_FAILED),
    );
  const selected = ready?.selected ?? null;
  const copySelection = () => selected && copy(`${bookName} ${location.chapter}:${selected.label} (LXX2012)\n${selected.text}`, "Selection copied with reference.");
  const copyChapter = () =>
    ready && copy([`${title} (LXX2012)`, ...ready.chapter.verses.map((verse) => `${verse.label} ${verse.text}`)].join("\n"), "Chapter copied with reference.");

  const previous = ready ? neighbourSourceChapter(ready.manifest, location.book, location.chapter, -1) : null;
  const next = ready ? neighbourSourceChapter(ready.manifest, location.book, location.chapter, 1) : null;
  const scope = (ready?.manifest ?? (reading.status === "failed" ? reading.manifest : undefined))?.sampleScope;

  return (
    <SourcePageFrame here={here} aboutId={ABOUT_ID} focusMode={focusMode}>
      <div className={`source-reader lxx2012-reader${focusMode ? " reading-focus" : ""}${study !== null ? " source-reader-studying source-reader-beside-panel" : ""}`}>
        <div className="source-toolbar" role="toolbar" aria-label="English Septuagint tools">
          <button type="button" aria-label="Previous chapter" disabled={previous === null} onClick={() => previous && move(previous.book, previous.chapter)}>
            ←
          </button>
          <button type="button" aria-expanded={passageOpen} onClick={() => setPassageOpen(!passageOpen)}>
            Passage
          </button>
          <button type="button" aria-label="Next chapter" disabled={next === null} onClick={() => next && move(next.book, next.chapter)}>
            →
          </button>
          <SourceEditionSelect value={LXX2012_EDITION_ID} onChoose={chooseEdition} />
          <form role="search" onSubmit={submitInput}>
            <label>
              Go to a passage or search Scripture <input value={input} required placeholder="Genesis 1:1 or grace" onChange={(event) => setInput(event.target.value)} />
            </label>
            <button type="submit">Go</button>
          </form>
          <SourceStudyButtons open={study} offersGreek={true} offersHebrew={offersHebrew(offer)} onToggle={toggleStudy} greekRef={greekButton} hebrewRef={hebrewButton} />
          <button type="button" aria-pressed={focusMode} onClick={() => setFocusMode(!focusMode)}>
            {focusMode ? "Exit focus" : "Focus"}
          </button>
          <button type="button" aria-label="Reading settings" aria-expanded={settingsOpen} onClick={() => setSettingsOpen(!settingsOpen)}>
            Aa
          </button>
        </div>
        {passageOpen && ready && <SourcePassagePopup groups={passageGroups(books)} book={location.book} onGo={(book, chapter) => move(book, chapter)} />}
        {settingsOpen && (
          <div role="group" aria-label="Reading settings" className="lxx2012-settings">
            <TextSizeControl size={preferences.textSize} onStep={preferences.changeTextSize} />
            <p>{LXX2012_NAME}</p>
            <p>English translation of the Septuagint. Source numbering retained.</p>
            <a href={`#${ABOUT_ID}`}>About LXX2012 · sources and numbering</a>
          </div>
        )}
        {preferences.storageStatus && <p role="status">{preferences.storageStatus}</p>}
        {inputMessage && <p role="alert">{inputMessage}</p>}
        {searchState.status === "searching" && <p>Searching…</p>}
        {searchState.status === "failed" && <p role="alert">{searchState.message}</p>}
        {searchState.status === "done" && <Lxx2012SearchResults key={input} results={searchState.results} books={books} address={(book, chapter, verse) => moveAddress(book, chapter, verse)} />}
        {ready && (
          <div className="selection-line">
            <p>{selected ? `Selected: ${bookName} ${location.chapter}:${selected.label}` : "Tap a verse number to select it for copying. Open Greek or Hebrew to study the source texts."}</p>
            <button type="button" aria-expanded={selectOpen} onClick={() => setSelectOpen(!selectOpen)}>
              Select a source verse
            </button>
            {selected && (
              <>
                {" "}
                <AppLink href={moveAddress(location.book, location.chapter)}>Clear selection</AppLink>{" "}
                <button type="button" onClick={copySelection}>
                  Copy selection
                </button>
              </>
            )}
            {selectOpen && (
              <VerseSelectPopover
                labels={ready.chapter.verses.map((verse) => ({ verse: verse.verse, label: verse.label }))}
                initial={selected?.verse ?? ready.chapter.verses[0]?.verse ?? 0}
                onApply={(verse) => move(location.book, location.chapter, verse)}
                onCancel={() => setSelectOpen(false)}
              />
            )}
          </div>
        )}
        {copyStatus && <p role="status">{copyStatus}</p>}
        <div className="source-columns">
          <div ref={readingRef} tabIndex={-1} className="source-reading" style={{ fontSize: textSizeRem(preferences.textSize) }}>
            {reading.status === "loading" && <p>Loading English Septuagint…</p>}
            {reading.status === "failed" && (
              <div role="alert">
                <p>{reading.message}</p>
                <AppLink href={lxx2012Address("GEN", 1)}>Open Genesis in LXX2012</AppLink>
              </div>
            )}
            {ready && (
              <>
                <Lxx2012ChapterText book={ready.book} chapter={ready.chapter} title={title} selected={selected} verseAddress={(verse) => moveAddress(location.book, location.chapter, verse)} />
                <button type="button" onClick={copyChapter}>
                  Copy chapter
                </button>
              </>
            )}
          </div>
          {study !== null && (
            <SourceStudyPanel
              mode={study}
              editionId={LXX2012_EDITION_ID}
              code={location.book}
              chapter={location.chapter}
              label={title}
              offersGreek={true}
              greekSegments={greekSegments}
              onClose={closeStudy}
            />
          )}
        </div>
        <nav aria-label="English Septuagint chapters" className="source-chapter-navigation">
          <button type="button" disabled={previous === null} onClick={() => previous && move(previous.book, previous.chapter)}>
            ← Previous chapter
          </button>
          <button type="button" disabled={next === null} onClick={() => next && move(next.book, next.chapter)}>
            Next chapter →
          </button>
        </nav>
        <section id={ABOUT_ID} className="source-about" aria-labelledby={`${ABOUT_ID}-title`}>
          <h2 id={`${ABOUT_ID}-title`}>About LXX2012 · sources and numbering</h2>
          <p>{scope?.note ?? "Full English edition from the supplied EPUB: 54 books, including 15 standalone Apocryphal books and Psalm 151."}</p>
          <p>
            Based on Sir Lancelot C. L. Brenton’s English translation of the Septuagint, updated to American English by Michael Paul Johnson. Italics retain
            the source’s supplied-word and italic formatting. Publisher notes remain separate from the translation.
          </p>
          <p>
            Esther already includes its Greek additions. The Prayer of Azariah and Song of the Three, Susanna, and Bel and the Dragon retain their standalone
            source placement. This edition does not include Psalms of Solomon or a complete Odes collection.
          </p>
          <p>
            Changing editions opens the beginning of the current book when available, or Genesis otherwise. Source chapter and verse numbers are not
            automatically carried across different numbering systems.
          </p>
          {ready && <p>{ready.notice.text}</p>}
        </section>
      </div>
    </SourcePageFrame>
  );
}

interface VerseSelectPopoverProps {
  readonly labels: readonly { verse: number; label: string }[];
  readonly initial: number;
  readonly onApply: (verse: number) => void;
  readonly onCancel: () => void;
}

function VerseSelectPopover({ labels, initial, onApply, onCancel }: VerseSelectPopoverProps): ReactNode {
  const [verse, setVerse] = useState(initial);
  return (
    <div role="dialog" aria-label="Select a source verse" className="source-passage-popup">
      <label>
        Verse{" "}
        <select value={verse} onChange={(event) => setVerse(Number(event.target.value))}>
          {labels.map((entry) => (
            <option key={entry.verse} value={entry.verse}>
              {entry.label}
            </option>
          ))}
        </select>
      </label>
      <button type="button" onClick={() => onApply(verse)}>
        Apply selection
      </button>
      <button type="button" onClick={onCancel}>
        Cancel
      </button>
    </div>
  );
}
