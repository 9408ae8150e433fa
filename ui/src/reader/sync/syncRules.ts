// The rules of pane synchronisation as plain functions of measured boxes and markings.

/** How close above the reading line an item's top may sit and still count as reached. */
export const LINE_TOLERANCE_PX = 2;
/** Reading lines sit this far below the toolbar or the pane's header. */
export const READING_LINE_OFFSET_PX = 24;
/** A touch on the reading side lets the page's own scrolling settle this long before a step. */
export const TOUCH_SETTLE_MS = 140;

export interface ItemBox {
  readonly top: number;
  readonly bottom: number;
}

export interface Viewport {
  readonly top: number;
  readonly bottom: number;
}

const visible = (item: ItemBox, viewport: Viewport): boolean => item.bottom > viewport.top && item.top < viewport.bottom;

/**
 * The current item at a reading line: the last visible item whose top is at most 2 px below the
 * line, else the first item whose top is inside the viewport; strict mode passes over items that
 * end above the line. The index, or -1 when none.
 */
export function currentItem(items: readonly ItemBox[], line: number, viewport: Viewport, strict: boolean): number {
  const counts = (item: ItemBox): boolean => !strict || item.bottom >= line;
  let last = -1;
  items.forEach((item, index) => {
    if (visible(item, viewport) && item.top <= line + LINE_TOLERANCE_PX && counts(item)) last = index;
  });
  if (last !== -1) return last;
  return items.findIndex((item) => item.top >= viewport.top && item.top < viewport.bottom && counts(item));
}

/** Whether two space-separated marking values share an entry. */
export function sharesEntry(a: string | null | undefined, b: string | null | undefined): boolean {
  if (!a || !b) return false;
  const entries = new Set(a.split(" ").filter(Boolean));
  return b.split(" ").some((entry) => entry !== "" && entries.has(entry));
}

/** The numbers-mode status when the driving item's numbers have no match on the other side. */
export function unmatchedNumbersStatus(numbers: string): string {
  const list = numbers.split(" ").filter(Boolean).join(", ");
  return `No matching verse number (${list}) in the other pane. Its position is unchanged.`;
}

export interface EditionBlock extends ItemBox {
  readonly name: string;
}

/**
 * Editions in view: of the visible blocks that reach below the reading line and above the pane's
 * bottom, those whose top (raised to the line) is within 2 px of the smallest such top.
 */
export function editionsInViewLabel(blocks: readonly EditionBlock[], line: number, paneBottom: number): string {
  const reaching = blocks.filter((block) => block.bottom > line && block.top < paneBottom);
  if (reaching.length === 0) return "";
  const topLine = Math.min(...reaching.map((block) => Math.max(block.top, line)));
  const names: string[] = [];
  for (const block of reaching) {
    if (Math.max(block.top, line) <= topLine + LINE_TOLERANCE_PX && !names.includes(block.name)) names.push(block.name);
  }
  return names.join(" · ");
}

/** The scroll that brings a target's top to a line; none below one pixel. */
export function scrollDelta(targetTop: number, line: number): number {
  const delta = targetTop - line;
  return Math.abs(delta) >= 1 ? delta : 0;
}
