// The selection popup's state and the page events that open and close it: a verse-number click,
// a settled text selection, a press outside, Escape, and resizing or scrolling the window.
import { useCallback, useEffect, useRef, useState, type RefObject } from "react";
import { displayPassage, parsePassage, type ReferenceRange } from "../../scripture/references";
import { popupPosition, type PopupPosition } from "./popupPosition";
import { closesOnViewportChange, selectionSettle } from "./selectionTiming";
import { readSelection } from "./textSelection";

const STUDY_LINK_SELECTOR = "a[data-study-reference]";

export interface OpenPopup {
  readonly ranges: readonly ReferenceRange[];
  readonly label: string;
  readonly position: PopupPosition;
  readonly focusId: string;
  /** The selected words; null when opened from a verse number. */
  readonly text: string | null;
  readonly focusFirst: "dismiss" | "copy" | null;
  readonly openedAt: number;
}

const viewport = () => ({ width: document.documentElement.clientWidth || window.innerWidth, height: window.innerHeight });

const modalOpen = (): boolean => Array.from(document.querySelectorAll("dialog[open]")).some((dialog) => dialog.matches(":modal"));

function returnFocus(focusId: string): void {
  document.getElementById(focusId)?.focus({ preventScroll: true });
}

export function useSelectionPopup(rootRef: RefObject<HTMLElement | null>, select: (ranges: readonly ReferenceRange[]) => void) {
  const [popup, setPopup] = useState<OpenPopup | null>(null);
  const popupRef = useRef<OpenPopup | null>(null);
  popupRef.current = popup;
  const selectRef = useRef(select);
  selectRef.current = select;

  const focusInside = () => rootRef.current?.contains(document.activeElement) ?? false;

  const show = (ranges: readonly ReferenceRange[], anchor: { left: number; bottom: number }, focusId: string, text: string | null, focusFirst: OpenPopup["focusFirst"]) => {
    selectRef.current(ranges);
    setPopup({ ranges, label: displayPassage(ranges), position: popupPosition(anchor, viewport()), focusId, text, focusFirst, openedAt: performance.now() });
  };

  const dismiss = useCallback(() => {
    const open = popupRef.current;
    setPopup(null);
    window.getSelection()?.removeAllRanges();
    if (open) returnFocus(open.focusId);
  }, []);

  useEffect(() => {
    const onClick = (event: MouseEvent) => {
      const plain = event.button === 0 && !event.metaKey && !event.ctrlKey && !event.shiftKey && !event.altKey;
      const link = event.target instanceof Element ? event.target.closest<HTMLAnchorElement>(STUDY_LINK_SELECTOR) : null;
      if (!plain || link === null) return;
      event.preventDefault();
      let ranges: ReferenceRange[];
      try {
        ranges = parsePassage(link.dataset.studyReference ?? "");
      } catch {
        // A reference that does not parse opens nothing and says nothing.
        setPopup(null);
        return;
      }
      const box = link.getBoundingClientRect();
      show(ranges, { left: box.left, bottom: box.bottom }, link.id, null, event.detail === 0 ? "dismiss" : null);
    };

    const settle = selectionSettle((input) => {
      if (focusInside()) return;
      const read = modalOpen() ? null : readSelection(window.getSelection());
      if (read === null) {
        // The click that opened a popup from a verse number leaves no selection; that popup stays.
        if (popupRef.current?.text !== null) setPopup(null);
        return;
      }
      const ranges = read.verses.map((verse) => ({ start: verse, end: verse }));
      show(ranges, read.box, read.focusId, read.text, input === "keyboard" ? "copy" : null);
    });
    const onSelectionChange = () => settle.selectionChanged();
    const onPointerDown = (event: PointerEvent) => {
      settle.pointerDown();
      if (popupRef.current && !rootRef.current?.contains(event.target as Node)) setPopup(null);
    };
    const onPointerUp = () => settle.pointerUp();
    const onKeyUp = () => settle.keyUp();
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape" && popupRef.current && !modalOpen()) dismiss();
    };
    const onViewportChange = (kind: "scroll" | "resize") => () => {
      const open = popupRef.current;
      if (open && closesOnViewportChange(kind, open.openedAt, performance.now(), focusInside())) setPopup(null);
    };
    const onScroll = onViewportChange("scroll");
    const onResize = onViewportChange("resize");

    document.addEventListener("click", onClick, true);
    document.addEventListener("selectionchange", onSelectionChange);
    document.addEventListener("pointerdown", onPointerDown, true);
    document.addEventListener("pointerup", onPointerUp, true);
    document.addEventListener("pointercancel", onPointerUp, true);
    document.addEventListener("keyup", onKeyUp, true);
    document.addEventListener("keydown", onKeyDown);
    window.addEventListener("scroll", onScroll, { passive: true });
    window.addEventListener("resize", onResize);
    return () => {
      settle.dispose();
      document.removeEventListener("click", onClick, true);
      document.removeEventListener("selectionchange", onSelectionChange);
      document.removeEventListener("pointerdown", onPointerDown, true);
      document.removeEventListener("pointerup", onPointerUp, true);
      document.removeEventListener("pointercancel", onPointerUp, true);
      document.removeEventListener("keyup", onKeyUp, true);
      document.removeEventListener("keydown", onKeyDown);
      window.removeEventListener("scroll", onScroll);
      window.removeEventListener("resize", onResize);
    };
    // Listeners read the latest popup and select through refs.
  }, [dismiss, rootRef]);

  return { popup, dismiss };
}
