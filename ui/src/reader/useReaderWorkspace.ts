// The reader workspace's state and operations: start-up restoration, loading the address with a
// request counter, the 80 ms focus and scroll step, position saving, and every reader action.

import { useCallback, useEffect, useRef, useState } from "react";
import { ContentError } from "../content/contentError";
import { copyText } from "../shell/clipboard";
import {
  LOCAL_KEYS,
  SESSION_KEYS,
  STORAGE_MESSAGES,
  pushEntry,
  readList,
  readPreference,
  readTextSize,
  removePreference,
  writeJson,
  writePreference,
  type RecentEntry,
} from "../shell/storage";
import { isOldTestament } from "../scripture/canon";
import { editionRecord, oldTestamentRecord, type Edition } from "../scripture/catalog";
import type { ChapterFile } from "../scripture/chapterData";
import { isChapterPackaged } from "../scripture/editionAvailability";
import { editionProvider } from "../scripture/editionProviders";
import { editionSwitchAddress, type ReaderView as SwitchView } from "../scripture/editionSwitch";
import { formatReference, joinedText, parseReference, quotation, readerAddress, type ReferenceRange } from "../scripture/references";
import { NOT_INSTALLED_EDITION } from "../scripture/SourcesPage";
import type { SearchPage } from "../scripture/textSearch";
import { chapterStepAddress, chapterSteps, type ChapterSteps } from "./chapterSteps";
import type { UnitsState } from "./chapterModel";
import { debounce } from "./debounce";
import { navigate, takeFocusReading } from "./navigation";
import {
  chapterAddress,
  isReadingPath,
  parseReaderAddress,
  searchAddress,
  stripLectionaryPanel,
  type PanelMode,
  type ReaderAddress,
} from "./readerAddress";
import { readerStart } from "./readerStart";
import { readingPlan, type ReadingPlan } from "./readingPlan";
import { unitPanelMode, type ReviewedUnitRef } from "./reviewedUnit";
import { loadReviewedUnits } from "./reviewedUnitsLoader";
import { closePanelTarget, openPanelAddress } from "./studyPanel";
import { stepTextSize } from "./textSize";
import { typedInputAction } from "./typedInput";

export const FOCUS_DELAY_MS = 80;
export const POSITION_SAVE_DELAY_MS = 180;

export const COPY_MESSAGES = {
  copied: "Selection copied with reference.",
  empty: "No Scripture text is available for this selection.",
  failed: "Copy failed. Please try again.",
} as const;

export const SOURCE_READER_EDITIONS = ["WLC", "CVUL", "LXX2012"] as const;
export type SourceReaderEdition = (typeof SOURCE_READER_EDITIONS)[number];

export type WorkspaceView =
  | { kind: "read" }
  | { kind: "search" }
  | { kind: "sources" }
  | { kind: "catalog" }
  | { kind: "research" }
  | { kind: "source-reader"; edition: SourceReaderEdition };

export interface LoadedAddress {
  counter: number;
  pathname: string;
  search: string;
  address: ReaderAddress;
  view: WorkspaceView;
  edition: Edition | null;
  plan: ReadingPlan | null;
  chapters: readonly ChapterFile[];
  searchResult: SearchPage | null;
  error: string | null;
  loading: boolean;
}

/** What the 80 ms step after a load does. */
interface SettleStep {
  counter: number;
  scroll: "restore" | "selection" | "top";
  y: number;
  selectionStart: string | null;
}

function userMessage(error: unknown): string {
  if (error instanceof ContentError) return error.message;
  throw error;
}

function currentLocation(): { pathname: string; search: string } {
  return { pathname: window.location.pathname, search: window.location.search };
}

/** The state of an address before anything is loaded for it. */
function freshLoad(counter: number): LoadedAddress {
  const { pathname, search } = currentLocation();
  return {
    counter,
    pathname,
    search,
    address: parseReaderAddress(pathname, search),
    view: { kind: "read" },
    edition: null,
    plan: null,
    chapters: [],
    searchResult: null,
    error: null,
    loading: true,
  };
}

interface StartState {
  focusReading: boolean;
  restoreY: number | null;
}

// Start of the workspace: the focus flag, the saved position and the way back from a study.
function startWorkspace(): StartState {
  let focusReading = takeFocusReading();
  const { pathname, search } = currentLocation();
  const decision = readerStart({
    pathname,
    search,
    savedPosition: readPreference(LOCAL_KEYS.position),
    readingReturn: readPreference(SESSION_KEYS.readingReturn, "session"),
    studyOrigin: readPreference(SESSION_KEYS.studyOrigin, "session"),
  });
  removePreference(SESSION_KEYS.readingReturn, "session");
  if (decision.replaceAddress !== null) window.history.replaceState(null, "", decision.replaceAddress);
  if (decision.removeStudyOrigin) removePreference(SESSION_KEYS.studyOrigin, "session");
  if (decision.studyReturn !== null) writePreference(SESSION_KEYS.studyReturn, decision.studyReturn, "session");
  if (decision.focusReading) focusReading = true;
  return { focusReading, restoreY: decision.restoreY };
}

// Once per page load: the start steps read and remove one-shot session keys.
let pageStart: StartState | null = null;
function startOnce(): StartState {
  pageStart ??= startWorkspace();
  return pageStart;
}

function sourceReaderEdition(translation: string): SourceReaderEdition | null {
  return (SOURCE_READER_EDITIONS as readonly string[]).includes(translation) ? (translation as SourceReaderEdition) : null;
}

function positionUrl(pathname: string, search: string): string {
  return pathname === "/" ? "/read/JHN/1" : pathname + search;
}

export function useReaderWorkspace() {
  const startRef = useRef<StartState>(startOnce());

  const [loaded, setLoaded] = useState<LoadedAddress>(() => freshLoad(0));
  const [settle, setSettle] = useState<SettleStep | null>(null);
  const [units, setUnits] = useState<UnitsState>({ status: "absent" });
  const [input, setInput] = useState("");
  const [textSize, setTextSize] = useState(readTextSize);
  const [focusMode, setFocusMode] = useState(false);
  const [guideVisible, setGuideVisible] = useState(() => readPreference(LOCAL_KEYS.readerGuideDismissed) !== "true");
  const [recent, setRecent] = useState<RecentEntry[]>(() => readList(LOCAL_KEYS.recentPassages));
  const [copyStatus, setCopyStatus] = useState("");
  const [storageStatus, setStorageStatus] = useState("");
  const counterRef = useRef(0);
  const regionRef = useRef<HTMLElement | null>(null);

  const reportWrite = useCallback((outcome: string) => {
    if (outcome !== "stored") setStorageStatus(STORAGE_MESSAGES.readingPreferences);
  }, []);

  const savePosition = useCallback(() => {
    const { pathname, search } = currentLocation();
    if (!isReadingPath(pathname)) return;
    reportWrite(writeJson(LOCAL_KEYS.position, { url: positionUrl(pathname, search), y: Math.round(window.scrollY) }));
  }, [reportWrite]);

  const load = useCallback(
    (restoreY: number | null) => {
      counterRef.current += 1;
      const counter = counterRef.current;
      const stripped = stripLectionaryPanel(window.location.pathname, window.location.search);
      if (stripped !== null) window.history.replaceState(null, "", stripped);
      const base = freshLoad(counter);
      const { address, search } = base;
      const finish = (patch: Partial<LoadedAddress>) => {
        if (counterRef.current === counter) setLoaded((current) => ({ ...current, ...patch, loading: false }));
      };
      setCopyStatus("");

      const sourceReader = sourceReaderEdition(address.translation);
      if (sourceReader !== null) {
        setLoaded({ ...base, view: { kind: "source-reader", edition: sourceReader }, loading: false });
        return;
      }

      let edition: Edition;
      try {
        edition = editionRecord(address.translation);
      } catch (error) {
        setLoaded({ ...base, error: userMessage(error), loading: false });
        return;
      }
      const provider = editionProvider(edition.editionId);
      const path = address.path;

      if (path.kind === "connections" || path.kind === "research") {
        setLoaded({ ...base, edition, view: { kind: path.kind === "connections" ? "catalog" : "research" }, loading: false });
        return;
      }
      if (path.kind === "sources") {
        setLoaded({ ...base, edition, view: { kind: "sources" }, loading: false });
        setSettle({ counter, scroll: "top", y: 0, selectionStart: null });
        return;
      }
      if (path.kind === "search") {
        setInput(address.q);
        setLoaded({ ...base, edition, view: { kind: "search" } });
        provider.searchText(address.q, address.book, address.page).then(
          (searchResult) => {
            finish({ searchResult });
            if (counterRef.current === counter) setSettle({ counter, scroll: "top", y: 0, selectionStart: null });
          },
          (error: unknown) => finish({ error: userMessage(error) }),
        );
        return;
      }

      let plan: ReadingPlan;
      try {
        plan = readingPlan(address, search);
      } catch (error) {
        setLoaded({ ...base, edition, error: userMessage(error), loading: false });
        return;
      }
      if (address.panel === null) {
        setRecent(pushEntry(LOCAL_KEYS.recentPassages, { url: plan.recentUrl, label: plan.label, detail: edition.name }));
      }
      setLoaded({ ...base, edition, plan });
      const first = parseReference(plan.ranges[0]!.start);
      // An edition this build does not hold says so; a Greek edition's Old Testament gets the provider's refusal.
      const hasRelease = !isOldTestament(first.book.code) || oldTestamentRecord(edition.editionId) !== undefined;
      if (hasRelease && !isChapterPackaged(edition.editionId, first.book.code, first.chapter)) {
        finish({ error: NOT_INSTALLED_EDITION });
        return;
      }
      const chapters = plan.selectionAsked
        ? provider.getReadingChapters(plan.ranges)
        : provider.getChapter(first.book.code, first.chapter).then((chapter) => [chapter]);
      chapters.then(
        (files) => {
          finish({ chapters: files });
          if (counterRef.current !== counter) return;
          setInput("");
          setSettle({
            counter,
            scroll: restoreY !== null ? "restore" : plan.selectionAsked ? "selection" : "top",
            y: restoreY ?? 0,
            selectionStart: plan.ranges[0]!.start,
          });
        },
        (error: unknown) => finish({ error: userMessage(error) }),
      );
    },
    [],
  );

  // Load at start and on every history step; answers of superseded loads are dropped.
  useEffect(() => {
    load(startRef.current.restoreY);
    const onHistoryStep = () => load(null);
    window.addEventListener("popstate", onHistoryStep);
    return () => {
      window.removeEventListener("popstate", onHistoryStep);
      counterRef.current += 1;
    };
  }, [load]);

  useEffect(() => {
    let current = true;
    loadReviewedUnits().then((state) => {
      if (current) setUnits(state);
    });
    return () => {
      current = false;
    };
  }, []);

  // The step 80 ms after the view has drawn: focus, then scroll, then save the position.
  useEffect(() => {
    if (settle === null) return;
    const timer = window.setTimeout(() => {
      if (counterRef.current !== settle.counter) return;
      const start = startRef.current;
      if (start.focusReading) {
        start.focusReading = false;
        focusAfterLoad(regionRef.current);
      }
      if (settle.scroll === "restore") window.scrollTo(0, settle.y);
      else if (settle.scroll === "selection") centreSelection(settle.selectionStart);
      else window.scrollTo(0, 0);
      savePosition();
    }, FOCUS_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [settle, savePosition]);

  // Saving the position 180 ms after the last scroll.
  useEffect(() => {
    const save = debounce(savePosition, POSITION_SAVE_DELAY_MS);
    window.addEventListener("scroll", save, { passive: true });
    return () => {
      window.removeEventListener("scroll", save);
      save.cancel();
    };
  }, [savePosition]);

  const edition = loaded.edition;
  const editionId = edition?.editionId ?? loaded.address.translation;
  const readsOldTestament = oldTestamentRecord(editionId) !== undefined;
  const ranges = loaded.plan?.ranges ?? [];

  const steps: ChapterSteps = chapterSteps(ranges, editionId, readsOldTestament);

  const goToChapter = (book: string, chapter: number) => navigate(chapterStepAddress(book, chapter, editionId, readsOldTestament));

  const submitInput = () => {
    const action = typedInputAction(input, editionId);
    if (action.kind === "open") navigate(action.address);
    else if (action.kind === "error") setLoaded((current) => ({ ...current, error: action.message }));
  };

  const changeTextSize = (step: 1 | -1) => {
    const size = stepTextSize(textSize, step);
    setTextSize(size);
    reportWrite(writePreference(LOCAL_KEYS.textSize, String(size)));
  };

  const dismissGuide = () => {
    setGuideVisible(false);
    reportWrite(writePreference(LOCAL_KEYS.readerGuideDismissed, "true"));
  };

  const openPanel = (mode: PanelMode, panelRanges?: readonly ReferenceRange[], focusId?: string, unitId?: string) => {
    const panelOpen = loaded.address.panel !== null;
    if (!panelOpen) removePreference(SESSION_KEYS.studyTrail, "session");
    if (!panelOpen || readPreference(SESSION_KEYS.studyOrigin, "session") === null) {
      const { pathname, search } = currentLocation();
      writeJson(
        SESSION_KEYS.studyOrigin,
        { url: pathname + search, y: Math.round(window.scrollY), focusId: focusId ?? `open-${mode}` },
        "session",
      );
    }
    navigate(openPanelAddress({ mode, ranges: panelRanges ?? ranges, edition: editionId, ...(unitId ? { unitId } : {}) }));
  };

  const closePanel = () => {
    const origin = readPreference(SESSION_KEYS.studyOrigin, "session");
    removePreference(SESSION_KEYS.studyOrigin, "session");
    const { pathname, search } = currentLocation();
    const target = closePanelTarget(origin, pathname, search, loaded.address.panel);
    if (target.kind === "origin") writeJson(SESSION_KEYS.readingReturn, target.place, "session");
    else writePreference(SESSION_KEYS.studyReturn, target.studyReturn, "session");
    navigate(target.address);
  };

  const openUnit = (unit: ReviewedUnitRef, focusId?: string) => openPanel(unitPanelMode(unit), unit.ranges, focusId, unit.id);

  const firstChapter = (): { book: string; chapter: number } | null => {
    const first = ranges[0];
    if (!first) return null;
    const parsed = parseReference(first.start);
    return { book: parsed.book.code, chapter: parsed.chapter };
  };

  const clearSelection = () => {
    const place = firstChapter();
    if (!place) return;
    removePreference(SESSION_KEYS.studyOrigin, "session");
    const address = chapterAddress(place.book, place.chapter, editionId);
    writeJson(SESSION_KEYS.readingReturn, { url: address, y: Math.round(window.scrollY), focusId: "reading" }, "session");
    navigate(address);
  };

  const applySelection = (from: number, through: number) => {
    const place = firstChapter();
    if (!place) return;
    removePreference(SESSION_KEYS.studyOrigin, "session");
    removePreference(SESSION_KEYS.readingReturn, "session");
    navigate(
      readerAddress(
        [{ start: formatReference(place.book, place.chapter, from), end: formatReference(place.book, place.chapter, through) }],
        editionId,
      ),
    );
  };

  const copySelection = async () => {
    if (!edition || ranges.length === 0) return;
    try {
      const passage = await editionProvider(edition.editionId).getPassage(ranges);
      const text = joinedText(passage.segments);
      if (!text) {
        setCopyStatus(COPY_MESSAGES.empty);
        return;
      }
      await copyText(quotation(text, ranges, edition.name));
      setCopyStatus(COPY_MESSAGES.copied);
    } catch {
      // Every failure of the passage or the clipboard reads the same to the reader.
      setCopyStatus(COPY_MESSAGES.failed);
    }
  };

  const switchEdition = (target: string) => {
    const view: SwitchView = switchViewOf(loaded, firstChapter());
    navigate(editionSwitchAddress(view, target));
  };

  // The selection popup's choice: the address changes in place and the chapters stay drawn.
  const select = (chosen: readonly ReferenceRange[]) => {
    if (!edition || chosen.length === 0) return;
    const address = readerAddress(chosen, edition.editionId);
    const { pathname, search } = currentLocation();
    if (pathname + search !== address) window.history.pushState(null, "", address);
    if (loaded.address.panel !== null) {
      removePreference(SESSION_KEYS.studyOrigin, "session");
      removePreference(SESSION_KEYS.studyTrail, "session");
    }
    const next = currentLocation();
    const nextAddress = parseReaderAddress(next.pathname, next.search);
    const plan = readingPlan(nextAddress, next.search);
    setLoaded((current) => ({ ...current, pathname: next.pathname, search: next.search, address: nextAddress, plan }));
    setCopyStatus("");
    setRecent(pushEntry(LOCAL_KEYS.recentPassages, { url: plan.recentUrl, label: plan.label, detail: edition.name }));
    savePosition();
  };

  const searchWithin = (book: string) => navigate(searchAddress(loaded.address.q, editionId, book, 1));

  return {
    loaded,
    units,
    input,
    setInput,
    submitInput,
    textSize,
    changeTextSize,
    focusMode,
    toggleFocusMode: () => setFocusMode((on) => !on),
    guideVisible,
    dismissGuide,
    showGuide: () => setGuideVisible(true),
    recent,
    copyStatus,
    storageStatus,
    steps,
    readsOldTestament,
    goToChapter,
    openPanel,
    closePanel,
    openUnit,
    clearSelection,
    applySelection,
    copySelection,
    switchEdition,
    searchWithin,
    select,
    regionRef,
    reportWrite,
    /** Loads the current address again in place (continuous audio); returns the new load's counter. */
    reload: () => {
      load(null);
      return counterRef.current;
    },
  };
}

export type ReaderWorkspaceState = ReturnType<typeof useReaderWorkspace>;

function switchViewOf(loaded: LoadedAddress, chapter: { book: string; chapter: number } | null): SwitchView {
  const book = chapter?.book ?? "JHN";
  if (loaded.view.kind === "search") return { kind: "search", book, query: loaded.address.q, filter: loaded.address.book };
  if (loaded.view.kind === "sources") return { kind: "sources", book };
  if (loaded.plan?.selectionAsked) return { kind: "passage", book, ranges: loaded.plan.ranges };
  return { kind: "chapter", book, chapter: chapter?.chapter ?? 1 };
}

// Focus after a load: the element named by the study return (opening its disclosure), else the region.
function focusAfterLoad(region: HTMLElement | null): void {
  const returnId = readPreference(SESSION_KEYS.studyReturn, "session");
  if (returnId !== null) {
    removePreference(SESSION_KEYS.studyReturn, "session");
    const target = document.getElementById(returnId);
    if (target) {
      const disclosure = target.closest("details");
      if (disclosure) disclosure.open = true;
      target.focus({ preventScroll: true });
      return;
    }
  }
  region?.focus({ preventScroll: true });
}

// Brings the element to the vertical centre of the window (computed, so scroll margins do not shift it).
function centreSelection(start: string | null): void {
  const target = (start && document.getElementById(start)) || document.querySelector("[data-selected='true']");
  if (!target) return;
  const box = target.getBoundingClientRect();
  window.scrollTo(0, window.scrollY + box.top + box.height / 2 - window.innerHeight / 2);
}

