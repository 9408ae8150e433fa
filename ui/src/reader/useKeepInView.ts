// Keeps an open popover panel inside the window's width by shifting it sideways.
import { useLayoutEffect, type RefObject } from "react";

const EDGE = 12;

export function useKeepInView(open: boolean, panelRef: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const panel = panelRef.current;
    if (!open || !panel) return;
    panel.style.translate = "";
    const box = panel.getBoundingClientRect();
    const width = document.documentElement.clientWidth;
    const shift = box.left < EDGE ? EDGE - box.left : box.right > width - EDGE ? Math.max(EDGE - box.left, width - EDGE - box.right) : 0;
    if (shift !== 0) panel.style.translate = `${shift}px 0`;
  }, [open, panelRef]);
}
