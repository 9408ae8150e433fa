// The study panel: one dialog, non-modal beside the reading text from 1,100 px and modal below,
// with its header, tabs, trail, return link and reading context above the mode's content.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type MouseEvent, type PointerEvent, type ReactNode, type RefObject } from "react";
import { AppLink } from "../../shell/AppLink";
import { LOCAL_KEYS, readPreference, readStudyTrail, writePreference, type StudyTrail } from "../../shell/storage";
import type { ReferenceRange } from "../../scripture/references";
import type { PanelMode } from "../../reader/readerAddress";
import { useEditionsInView } from "../../reader/sync/useEditionsInView";
import { usePaneSync } from "../../reader/sync/usePaneSync";
import { WORD_DETAIL_CLASS, WORD_DETAIL_HEADING_CLASS } from "../explore/WordDetail";
import { comparisonLayout } from "./editionChoice";
import { HebrewChapterSelector } from "./HebrewChapterSelector";
import type { HebrewChapterList } from "./hebrewChapters";
import { STUDY_MODE_CONTENT, type StudyModeContent } from "./studyModes";
import { STUDY_PANEL_CLASS, STUDY_PANEL_TITLE_CLASS } from "./studyPanelFocus";
import {
  STUDY_ADDRESS_CHANGED,
  STUDY_PANEL_TEXTS,
  passageLabel,
  panelTitle,
  showsReadingContext,
  sourceSyncHelp,
  sourceSyncLabel,
  studyLibraryAddress,
  studyTabs,
  switchToolAddress,
  syncCheckbox,
  syncKey,
  syncRuns,
  touchesOldTestament,
  type CompareState,
  type SourceChapter,
} from "./studyPanelRules";
import { canStepBack, canStepForward } from "./studyTrail";
import { navigateWithinStudies, pushOpenedStudy, stepStudy } from "./studyTrailNavigation";
import { useStudyLoad, type StudyLoad } from "./useStudyLoad";
import { useWideLayout } from "./useWideLayout";
import "./studyPanel.css";

export interface StudyPanelProps {
  ranges: readonly ReferenceRange[];
  mode: PanelMode;
  editionId: string;
  onClose: () => void;
  source?: SourceChapter | null;
  /** The content by mode; the build's table unless a test gives its own. */
  modes?: Readonly<Partial<Record<PanelMode, StudyModeContent>>>;
  /** The Hebrew chapters beside a source chapter; the installed list unless a test gives one. */
  hebrewChapters?: HebrewChapterList;
}

function Skeleton(): ReactNode {
  return (
    <div className="study-skeleton" role="status" aria-label={STUDY_PANEL_TEXTS.loading}>
      <span className="sr-only">{STUDY_PANEL_TEXTS.loading}</span>
      {Array.from({ length: 4 }, (_, index) => (
        <div key={index} className="loading-placeholder study-skeleton-bar" aria-hidden="true" />
      ))}
    </div>
  );
}

/** Focus and scroll across a change of layout (the dialog is shown again the other way). */
function useLayoutSwitch(dialogRef: RefObject<HTMLDialogElement | null>, scrollRef: RefObject<HTMLDivElement | null>, wide: boolean): void {
  const shown = useRef(false);
  const before = useRef<{ focus: Element | null; inside: boolean; inDetail: boolean; scroll: number }>({ focus: null, inside: false, inDetail: false, scroll: 0 });
  // Read before React moves the word detail between the inspector and its verse.
  if (shown.current && dialogRef.current !== null) {
    const focus = document.activeElement;
    const inside = dialogRef.current.contains(focus);
    before.current = { focus, inside, inDetail: inside && focus?.closest(`.${WORD_DETAIL_CLASS}`) != null, scroll: scrollRef.current?.scrollTop ?? 0 };
  }
  useLayoutEffect(() => {
    const dialog = dialogRef.current;
    if (dialog === null) return;
    const first = !shown.current;
    const { focus, inside, inDetail, scroll } = before.current;
    if (dialog.open) dialog.close();
    if (wide) dialog.show();
    else dialog.showModal();
    shown.current = true;
    if (scrollRef.current) scrollRef.current.scrollTop = scroll;
    const title = dialog.querySelector<HTMLElement>(`.${STUDY_PANEL_TITLE_CLASS}`);
    const heading = dialog.querySelector<HTMLElement>(`.${WORD_DETAIL_HEADING_CLASS}`);
    const target = first || !inside ? title : inDetail ? heading : focus instanceof HTMLElement && focus.isConnected ? focus : title;
    target?.focus({ preventScroll: true });
  }, [wide, dialogRef, scrollRef]);
  useEffect(() => () => dialogRef.current?.close(), [dialogRef]);
}

/** Publishes the chrome's height so the content scrolls below it. */
function useChromeHeight(chromeRef: RefObject<HTMLDivElement | null>, dialogRef: RefObject<HTMLDialogElement | null>): void {
  useEffect(() => {
    const chrome = chromeRef.current;
    if (chrome === null || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => dialogRef.current?.style.setProperty("--study-chrome-height", `${chrome.offsetHeight}px`));
    observer.observe(chrome);
    return () => observer.disconnect();
  }, [chromeRef, dialogRef]);
}

const outsideBox = (element: HTMLElement, x: number, y: number): boolean => {
  const box = element.getBoundingClientRect();
  return x < box.left || x > box.right || y < box.top || y > box.bottom;
};

export function StudyPanel({ ranges, mode, editionId, onClose, source = null, modes = STUDY_MODE_CONTENT, hebrewChapters }: StudyPanelProps): ReactNode {
  const wide = useWideLayout();
  const dialogRef = useRef<HTMLDialogElement>(null);
  const chromeRef = useRef<HTMLDivElement>(null);
  const scrollRef = useRef<HTMLDivElement | null>(null);
  const [pane, setPane] = useState<HTMLDivElement | null>(null);
  const paneRef = useCallback((element: HTMLDivElement | null) => {
    scrollRef.current = element;
    setPane(element);
  }, []);
  const pressedOnBackdrop = useRef(false);
  const [trail, setTrail] = useState<StudyTrail>(readStudyTrail);
  const [widened, setWidened] = useState(false);
  const [params, setParams] = useState(() => new URLSearchParams(window.location.search));
  const [hebrewChapter, setHebrewChapter] = useState<number | null>(null);
  const [syncPreference, setSyncPreference] = useState(() => readPreference(LOCAL_KEYS.syncVerses) === "true");
  const passage = passageLabel(ranges, source);
  const oldTestament = touchesOldTestament(ranges, source);
  const entry = modes[mode];
  const { load, reportLoaded } = useStudyLoad({ mode, ranges, source, entry, passage });

  useEffect(() => setTrail(pushOpenedStudy()), []);
  useEffect(() => {
    const onPop = () => setParams(new URLSearchParams(window.location.search));
    window.addEventListener("popstate", onPop);
    window.addEventListener(STUDY_ADDRESS_CHANGED, onPop);
    return () => {
      window.removeEventListener("popstate", onPop);
      window.removeEventListener(STUDY_ADDRESS_CHANGED, onPop);
    };
  }, []);
  useLayoutSwitch(dialogRef, scrollRef, wide);
  useChromeHeight(chromeRef, dialogRef);

  const loading = load.status === "loading";
  const compare = load.status === "ready" && entry?.describe ? entry.describe(load.data) : null;
  const title = panelTitle(mode, loading, compare);
  const tabs = studyTabs(mode, ranges, source, loading || compare?.publisherNotes === true);
  const context = { mode, layout: comparisonLayout(params), wide, syncPreference, source };
  const sync = syncCheckbox(context);
  const key = syncKey({ mode, layout: context.layout, editions: params.get("compareEditions"), content: `${load.status}:${hebrewChapter ?? ""}` });
  const syncStatus = usePaneSync(pane, syncRuns(context), key, source !== null && !source.syncAvailable);
  const currentEdition = useEditionsInView(pane, showsReadingContext(context), key);
  const changeSync = (on: boolean) => {
    setSyncPreference(on);
    writePreference(LOCAL_KEYS.syncVerses, on ? "true" : "false");
  };

  const onPointerDown = (event: PointerEvent<HTMLDialogElement>) => {
    pressedOnBackdrop.current = event.button === 0 && event.target === event.currentTarget && outsideBox(event.currentTarget, event.clientX, event.clientY);
  };
  const onClick = (event: MouseEvent<HTMLDialogElement>) => {
    const onBackdrop = pressedOnBackdrop.current && event.button === 0 && event.target === event.currentTarget && outsideBox(event.currentTarget, event.clientX, event.clientY);
    pressedOnBackdrop.current = false;
    if (onBackdrop) onClose();
  };

  return (
    <dialog
      ref={dialogRef}
      className={`${STUDY_PANEL_CLASS} ${wide ? "study-panel-wide" : "study-panel-modal"}${widened ? " study-panel-widened" : ""}`}
      aria-labelledby="study-panel-title"
      onCancel={(event) => {
        event.preventDefault();
        onClose();
      }}
      onKeyDown={(event) => {
        if (wide && event.key === "Escape" && !event.defaultPrevented) {
          event.preventDefault();
          onClose();
        }
      }}
      onPointerDown={onPointerDown}
      onClick={onClick}
    >
      <div className="study-panel-box">
        <div ref={chromeRef} className="study-panel-chrome">
          <header className="study-panel-header">
            <div>
              <p className="study-panel-eyebrow">{passage}</p>
              <h2 id="study-panel-title" className={STUDY_PANEL_TITLE_CLASS} tabIndex={-1}>
                {title}
              </h2>
            </div>
            <div className="study-panel-actions">
              <button type="button" aria-label={STUDY_PANEL_TEXTS.previous} disabled={!canStepBack(trail)} onClick={() => stepStudy(-1)}>
                ←
              </button>
              <button type="button" aria-label={STUDY_PANEL_TEXTS.next} disabled={!canStepForward(trail)} onClick={() => stepStudy(1)}>
                →
              </button>
              <button
                type="button"
                aria-label={widened ? STUDY_PANEL_TEXTS.standardLabel : STUDY_PANEL_TEXTS.widenLabel}
                aria-pressed={widened}
                onClick={() => setWidened((on) => !on)}
              >
                {widened ? STUDY_PANEL_TEXTS.standard : STUDY_PANEL_TEXTS.widen}
              </button>
              <button type="button" aria-label={STUDY_PANEL_TEXTS.closeLabel} onClick={onClose}>
                {STUDY_PANEL_TEXTS.close}
              </button>
            </div>
          </header>
          {tabs.length > 0 && (
            <div className="study-panel-tabs" role="group" aria-label={STUDY_PANEL_TEXTS.tabs}>
              {tabs.map((tab) => (
                <button
                  key={tab.mode}
                  type="button"
                  aria-label={tab.label}
                  aria-pressed={tab.mode === mode}
                  onClick={() => {
                    if (tab.mode !== mode) navigateWithinStudies(switchToolAddress(window.location.pathname, window.location.search, tab.mode, source !== null));
                  }}
                >
                  <span className="study-tab-long">{tab.label}</span>
                  {tab.short !== tab.label && (
                    <span className="study-tab-short" aria-hidden="true">
                      {tab.short}
                    </span>
                  )}
                </button>
              ))}
            </div>
          )}
          <p className="study-panel-return">
            <AppLink href={studyLibraryAddress(mode, oldTestament)}>{STUDY_PANEL_TEXTS.back}</AppLink>
          </p>
          {showsReadingContext(context) && (
            <div className="study-panel-context">
              <label>
                <input type="checkbox" checked={sync.checked} disabled={sync.disabled} onChange={(event) => changeSync(event.target.checked)} />{" "}
                {STUDY_PANEL_TEXTS.syncVerses}
              </label>
              {currentEdition && <p className="study-panel-current-edition">{`${STUDY_PANEL_TEXTS.currentEdition} ${currentEdition}`}</p>}
            </div>
          )}
          {source !== null && (
            <div className="study-panel-context">
              {wide && (
                <label>
                  <input type="checkbox" checked={sync.checked} onChange={(event) => changeSync(event.target.checked)} /> {sourceSyncLabel(source)}
                </label>
              )}
              {mode === "hebrew" && (
                <HebrewChapterSelector book={source.code} sourceChapter={source.chapter} onChapter={setHebrewChapter} {...(hebrewChapters ? { chapters: hebrewChapters } : {})} />
              )}
              <p className="study-panel-help">{sourceSyncHelp(mode, source)}</p>
              <p className="study-panel-sync-status" role="status">
                {syncStatus}
              </p>
            </div>
          )}
        </div>
        <div ref={paneRef} className="study-panel-content">
          {source?.comparison}
          <ModeContent load={load} entry={entry} ranges={ranges} editionId={editionId} source={source} wide={wide} hebrewChapter={hebrewChapter} reportLoaded={reportLoaded} />
        </div>
      </div>
    </dialog>
  );
}

interface ModeContentProps {
  load: StudyLoad;
  entry: StudyModeContent | undefined;
  ranges: readonly ReferenceRange[];
  editionId: string;
  source: SourceChapter | null;
  wide: boolean;
  hebrewChapter: number | null;
  reportLoaded: (compare?: CompareState | null) => void;
}

function ModeContent({ load, entry, ...rest }: ModeContentProps): ReactNode {
  switch (load.status) {
    case "loading":
      return <Skeleton />;
    case "failed":
      return (
        <p role="alert" className="study-alert">
          {load.message}
        </p>
      );
    case "unavailable":
      return <p className="notice">{STUDY_PANEL_TEXTS.unavailableMode}</p>;
    default: {
      if (entry === undefined) return <p className="notice">{STUDY_PANEL_TEXTS.unavailableMode}</p>;
      const { Content } = entry;
      return <Content {...rest} data={load.status === "ready" ? load.data : undefined} navigateWithinStudies={navigateWithinStudies} />;
    }
  }
}
