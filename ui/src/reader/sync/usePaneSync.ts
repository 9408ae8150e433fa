// Pane synchronisation: while enabled, whichever side the reader moves (the study pane or the
// reading page) scrolls the other to the matching verse. Returns the numbers-mode status text.
import { useEffect, useState } from "react";
import {
  NOT_DRIVING_SELECTOR,
  box,
  pageLine,
  pageViewport,
  paneItems,
  paneLine,
  paneViewport,
  readingItems,
  readingTextBottom,
  scrollPageBy,
  scrollPaneBy,
} from "./paneMeasure";
import { TOUCH_SETTLE_MS, currentItem, scrollDelta, sharesEntry, unmatchedNumbersStatus } from "./syncRules";

export type SyncSide = "study" | "reading";

const DRIVING_KEYS = new Set(["ArrowDown", "ArrowUp", "PageDown", "PageUp", "Home", "End", " "]);

const MAX_FOLLOW_UPS = 3;

const marking = (numbersMode: boolean): string => (numbersMode ? "data-sync-numbers" : "data-sync-anchors");

/** The first candidate sharing a verse (or number) with the driving item. */
function matchFor(driving: HTMLElement, candidates: readonly HTMLElement[], attribute: string): HTMLElement | undefined {
  const value = driving.getAttribute(attribute);
  return candidates.find((candidate) => sharesEntry(value, candidate.getAttribute(attribute)));
}

export function usePaneSync(pane: HTMLElement | null, enabled: boolean, key: string, numbersMode: boolean): string {
  const [status, setStatus] = useState({ key, text: "" });

  useEffect(() => {
    if (pane === null || !enabled) return;
    const attribute = marking(numbersMode);
    let driving: SyncSide | null = null;
    // After a press in a field or a word inspector, scrolls drive nothing until the next gesture elsewhere.
    let held = false;
    let touch = false;
    let edition: string | null = null;
    let frame: number | null = null;
    let followUps = 0;
    let touchTimer: ReturnType<typeof setTimeout> | null = null;

    const report = (text: string) => setStatus((last) => (last.key === key && last.text === text ? last : { key, text }));
    const unmatched = (item: HTMLElement, match: HTMLElement | undefined) => {
      const numbers = item.getAttribute("data-sync-numbers");
      report(numbersMode && numbers && match === undefined ? unmatchedNumbersStatus(numbers) : "");
    };

    /** Whether the page moved. */
    const stepFromPane = (): boolean => {
      const items = paneItems(pane);
      const line = paneLine(pane);
      const index = currentItem(items.map(box), line, paneViewport(pane), true);
      const item = items[index];
      if (item === undefined) return false;
      edition = item.getAttribute("data-sync-edition") ?? edition;
      const target = matchFor(item, readingItems(pane), attribute);
      unmatched(item, target);
      if (target === undefined) return false;
      // The toolbar sticks only once the page has scrolled past it, which moves the line: measure again.
      let moved = false;
      for (let pass = 0; pass < 2; pass += 1) {
        const delta = scrollDelta(target.getBoundingClientRect().top, pageLine());
        if (delta === 0) break;
        scrollPageBy(delta);
        moved = true;
      }
      return moved;
    };

    /** Whether the pane moved. */
    const stepFromPage = (): boolean => {
      const items = readingItems(pane);
      const line = pageLine();
      const item = items[currentItem(items.map(box), line, pageViewport(), false)];
      if (item === undefined || readingTextBottom(items) < line) return false;
      const candidates = paneItems(pane);
      if (edition === null) {
        const current = candidates[currentItem(candidates.map(box), paneLine(pane), paneViewport(pane), true)] ?? candidates[0];
        edition = current?.getAttribute("data-sync-edition") ?? null;
      }
      const sameEdition = candidates.filter((candidate) => edition === null || candidate.getAttribute("data-sync-edition") === edition);
      const target = matchFor(item, sameEdition, attribute);
      unmatched(item, target);
      if (target === undefined) return false;
      const delta = scrollDelta(target.getBoundingClientRect().top, paneLine(pane));
      if (delta !== 0) scrollPaneBy(pane, delta);
      return delta !== 0;
    };

    // One step per display frame, for whichever side drives when it comes. Verses drawn only near
    // the screen change height once drawn, so a step that scrolled is checked again in the next frames.
    const requestStep = () => {
      if (frame !== null) return;
      frame = requestAnimationFrame(() => {
        frame = null;
        const moved = driving === "study" ? stepFromPane() : driving === "reading" ? stepFromPage() : false;
        if (moved && followUps < MAX_FOLLOW_UPS) {
          followUps += 1;
          requestStep();
        }
      });
    };

    const onScroll = (side: SyncSide) => {
      if (held || (driving !== null && driving !== side)) return;
      driving = side;
      followUps = 0;
      if (side === "reading" && touch) {
        if (touchTimer !== null) clearTimeout(touchTimer);
        touchTimer = setTimeout(() => {
          touchTimer = null;
          if (driving === "reading") requestStep();
        }, TOUCH_SETTLE_MS);
      } else requestStep();
    };

    const takeOver = (event: Event, isTouch = false) => {
      const target = event.target instanceof Element ? event.target : null;
      held = target?.closest(NOT_DRIVING_SELECTOR) != null;
      if (held) {
        driving = null;
        touch = false;
        return;
      }
      driving = target !== null && pane.contains(target) ? "study" : "reading";
      touch = isTouch && driving === "reading";
    };
    const onKey = (event: KeyboardEvent) => {
      if (DRIVING_KEYS.has(event.key)) takeOver(event);
    };
    const onTouch = (event: TouchEvent) => takeOver(event, true);
    const onPaneScroll = () => onScroll("study");
    const onPageScroll = () => onScroll("reading");

    const options = { capture: true, passive: true } as const;
    document.addEventListener("wheel", takeOver, options);
    document.addEventListener("pointerdown", takeOver, options);
    document.addEventListener("touchstart", onTouch, options);
    document.addEventListener("keydown", onKey, true);
    pane.addEventListener("scroll", onPaneScroll, { passive: true });
    window.addEventListener("scroll", onPageScroll, { passive: true });
    return () => {
      document.removeEventListener("wheel", takeOver, options);
      document.removeEventListener("pointerdown", takeOver, options);
      document.removeEventListener("touchstart", onTouch, options);
      document.removeEventListener("keydown", onKey, true);
      pane.removeEventListener("scroll", onPaneScroll);
      window.removeEventListener("scroll", onPageScroll);
      if (frame !== null) cancelAnimationFrame(frame);
      if (touchTimer !== null) clearTimeout(touchTimer);
    };
  }, [pane, enabled, key, numbersMode]);

  return enabled && status.key === key ? status.text : "";
}
