// The step 80 ms after a load has drawn: focus (once per page, when asked), then scroll, then save
// the position. A step of a superseded load does nothing.

import { useEffect, type RefObject } from "react";
import { focusOpenStudyPanel } from "../greek/panel/studyPanelFocus";
import { SESSION_KEYS, readPreference, removePreference } from "../shell/storage";

export const FOCUS_DELAY_MS = 80;

export interface SettleScroll {
  scroll: "restore" | "selection" | "top";
  y: number;
  selectionStart: string | null;
}

export interface SettleStep extends SettleScroll {
  counter: number;
}

export interface SettleContext {
  isCurrent: (counter: number) => boolean;
  focusPending: RefObject<boolean>;
  regionRef: RefObject<HTMLElement | null>;
  savePosition: () => void;
}

export function useSettleStep(settle: SettleStep | null, { isCurrent, focusPending, regionRef, savePosition }: SettleContext): void {
  useEffect(() => {
    if (settle === null) return;
    const timer = window.setTimeout(() => {
      if (!isCurrent(settle.counter)) return;
      if (focusPending.current) {
        focusPending.current = false;
        focusAfterLoad(regionRef.current);
      }
      if (settle.scroll === "restore") window.scrollTo(0, settle.y);
      else if (settle.scroll === "selection") centreSelection(settle.selectionStart);
      else window.scrollTo(0, 0);
      savePosition();
    }, FOCUS_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [settle, isCurrent, focusPending, regionRef, savePosition]);
}

// Focus after a load: an open study dialog's title (unless focus is inside it), else the element
// named by the study return (opening its disclosure), else the region.
function focusAfterLoad(region: HTMLElement | null): void {
  if (focusOpenStudyPanel()) return;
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
