// Reading the two sides of pane synchronisation from the page: their items, reading lines and scrolls.
import { SYNC_IGNORED_SELECTOR } from "../../greek/panel/studyPanelFocus";
import { READING_LINE_OFFSET_PX, type ItemBox, type Viewport } from "./syncRules";

/** Events whose target matches this leave neither side driving: typing, choosing, inspecting a word. */
export const NOT_DRIVING_SELECTOR = `input, textarea, select, ${SYNC_IGNORED_SELECTOR}`;

export const SYNC_ITEM_SELECTOR = "[data-sync-anchors], [data-sync-numbers]";
const PAGE_TOOLBAR_SELECTOR = ".reader-toolbar, .source-toolbar";

export const box = (element: Element): ItemBox => {
  const { top, bottom } = element.getBoundingClientRect();
  return { top, bottom };
};

/** Verse numbers and source verse entries of the page, outside the pane and headings. */
export function readingItems(pane: HTMLElement): HTMLElement[] {
  return Array.from(document.querySelectorAll<HTMLElement>(SYNC_ITEM_SELECTOR)).filter(
    (item) => !pane.contains(item) && item.closest("dialog") === null && item.closest(".publisher-heading") === null,
  );
}

export function paneItems(pane: HTMLElement): HTMLElement[] {
  return Array.from(pane.querySelectorAll<HTMLElement>(SYNC_ITEM_SELECTOR));
}

export function pageLine(): number {
  const toolbar = document.querySelector(PAGE_TOOLBAR_SELECTOR);
  const bottom = toolbar ? Math.max(0, toolbar.getBoundingClientRect().bottom) : 0;
  return bottom + READING_LINE_OFFSET_PX;
}

export const pageViewport = (): Viewport => ({ top: 0, bottom: window.innerHeight });

/** The pane scrolls below its own header, so its line is measured from its top edge. */
export function paneLine(pane: HTMLElement): number {
  return pane.getBoundingClientRect().top + READING_LINE_OFFSET_PX;
}

export const paneViewport = (pane: HTMLElement): Viewport => box(pane);

/** The bottom of the reading text that holds the last reading item. */
export function readingTextBottom(items: readonly HTMLElement[]): number {
  const last = items.at(-1);
  if (last === undefined) return -Infinity;
  return (last.closest(".scripture-text, .source-text, .source-reading") ?? last.closest("p, div") ?? last).getBoundingClientRect().bottom;
}

// Scrolls of this mechanism never animate, whatever the page's stylesheet asks.
export function scrollPageBy(delta: number): void {
  window.scrollBy({ top: delta, behavior: "instant" });
}

export function scrollPaneBy(pane: HTMLElement, delta: number): void {
  pane.scrollBy({ top: delta, behavior: "instant" });
}
