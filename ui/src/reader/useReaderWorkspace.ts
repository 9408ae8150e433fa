// The reader workspace's state and operations, put together from one hook per concern: start-up
// (useWorkspaceStart), loading the address (useAddressLoading), the settle step after a load
// (useSettleStep), the saved position (usePositionSaving), preferences (useReadingPreferences),
// recent passages (useRecentPassages), reviewed units (useReviewedUnits) and copying
// (useCopySelection); the study panel and the selection change through their own modules.

import { useRef, useState } from "react";
import { prepareStudyLoad } from "../greek/panel/useStudyLoad";
import { oldTestamentRecord } from "../scripture/catalog";
import { editionSwitchAddress } from "../scripture/editionSwitch";
import type { ReferenceRange } from "../scripture/references";
import { chapterStepAddress, chapterSteps, type ChapterSteps } from "./chapterSteps";
import { switchViewOf } from "./loadedAddress";
import { navigate } from "./navigation";
import { searchAddress, type PanelMode } from "./readerAddress";
import { unitPanelMode, type ReviewedUnitRef } from "./reviewedUnit";
import { applySelection, clearSelection, firstChapter, selectInPlace } from "./selectionSteps";
import { closeStudyPanel, openStudyPanel } from "./studyPanelNavigation";
import { typedInputAction } from "./typedInput";
import { useAddressLoading } from "./useAddressLoading";
import { useCopySelection } from "./useCopySelection";
import { usePositionSaving } from "./usePositionSaving";
import { useReadingPreferences } from "./useReadingPreferences";
import { useRecentPassages } from "./useRecentPassages";
import { useReviewedUnits } from "./useReviewedUnits";
import { useSettleStep } from "./useSettleStep";
import { useWorkspaceStart } from "./useWorkspaceStart";

// The names this module has always offered, now owned by the concern they belong to.
export { SOURCE_READER_EDITIONS, type LoadedAddress, type SourceReaderEdition, type WorkspaceView } from "./loadedAddress";
export { COPY_MESSAGES } from "./useCopySelection";
export { POSITION_SAVE_DELAY_MS } from "./usePositionSaving";
export { FOCUS_DELAY_MS } from "./useSettleStep";

export function useReaderWorkspace() {
  // First: its effect settles the address before the first load reads it.
  const start = useWorkspaceStart();
  const preferences = useReadingPreferences();
  const { recent, remember } = useRecentPassages();
  const units = useReviewedUnits();
  const [input, setInput] = useState("");
  const [focusMode, setFocusMode] = useState(false);
  const copy = useCopySelection();

  const { loaded, settle, isCurrent, patchLoaded, reload } = useAddressLoading(start, {
    started: (load) => {
      const { plan, address } = load.loaded;
      if (plan && address.panel) prepareStudyLoad(address.panel, plan.ranges);
      copy.clearCopyStatus();
      if (load.input !== null) setInput(load.input);
      if (load.recent !== null) remember(load.recent);
    },
    answered: (answer) => {
      if (answer.clearInput) setInput("");
    },
  });
  const savePosition = usePositionSaving(preferences.reportWrite);
  const regionRef = useRef<HTMLElement | null>(null);
  useSettleStep(settle, { isCurrent, focusPending: start.focusPending, regionRef, savePosition });

  const edition = loaded.edition;
  const editionId = edition?.editionId ?? loaded.address.translation;
  const readsOldTestament = oldTestamentRecord(editionId) !== undefined;
  const ranges = loaded.plan?.ranges ?? [];
  const steps: ChapterSteps = chapterSteps(ranges, editionId, readsOldTestament);

  const submitInput = () => {
    const action = typedInputAction(input, editionId);
    if (action.kind === "open") navigate(action.address);
    else if (action.kind === "error") patchLoaded({ error: action.message });
  };

  const openPanel = (mode: PanelMode, panelRanges?: readonly ReferenceRange[], focusId?: string, unitId?: string) =>
    openStudyPanel({ openMode: loaded.address.panel, mode, ranges: panelRanges ?? ranges, editionId, focusId, unitId });

  // The selection popup's choice: the address changes in place and the chapters stay drawn.
  const select = (chosen: readonly ReferenceRange[]) => {
    if (!edition || chosen.length === 0) return;
    const place = selectInPlace(chosen, edition, loaded.address.panel !== null);
    patchLoaded(place);
    copy.clearCopyStatus();
    remember({ url: place.plan.recentUrl, label: place.plan.label, detail: edition.name });
    savePosition();
  };

  return {
    loaded,
    units,
    input,
    setInput,
    submitInput,
    textSize: preferences.textSize,
    changeTextSize: preferences.changeTextSize,
    focusMode,
    toggleFocusMode: () => setFocusMode((on) => !on),
    guideVisible: preferences.guideVisible,
    dismissGuide: preferences.dismissGuide,
    showGuide: preferences.showGuide,
    recent,
    copyStatus: copy.copyStatus,
    storageStatus: preferences.storageStatus,
    steps,
    readsOldTestament,
    goToChapter: (book: string, chapter: number) => navigate(chapterStepAddress(book, chapter, editionId, readsOldTestament)),
    openPanel,
    closePanel: () => closeStudyPanel(loaded.address.panel),
    openUnit: (unit: ReviewedUnitRef, focusId?: string) => openPanel(unitPanelMode(unit), unit.ranges, focusId, unit.id),
    clearSelection: () => clearSelection(ranges, editionId),
    applySelection: (from: number, through: number) => applySelection(ranges, editionId, from, through),
    copySelection: () => copy.copySelection(edition, ranges),
    switchEdition: (target: string) => navigate(editionSwitchAddress(switchViewOf(loaded, firstChapter(ranges)), target)),
    searchWithin: (book: string) => navigate(searchAddress(loaded.address.q, editionId, book, 1)),
    select,
    regionRef,
    reportWrite: preferences.reportWrite,
    /** Loads the current address again in place (continuous audio); returns the new load's counter. */
    reload,
  };
}

export type ReaderWorkspaceState = ReturnType<typeof useReaderWorkspace>;
