// Where the selection popup stands: under the selection or link, kept inside the window.

export const POPUP_MAX_WIDTH = 340;
const EDGE = 12;
const GAP = 8;
// Room kept below the popup's top for its buttons.
const BOTTOM_RESERVE = 235;

export interface PopupPosition {
  readonly x: number;
  readonly y: number;
  readonly width: number;
}

export function popupPosition(anchor: { left: number; bottom: number }, viewport: { width: number; height: number }): PopupPosition {
  const width = Math.min(POPUP_MAX_WIDTH, viewport.width - 2 * EDGE);
  const x = Math.max(EDGE, Math.min(anchor.left, viewport.width - width - EDGE));
  const y = Math.max(EDGE, Math.min(anchor.bottom + GAP, viewport.height - BOTTOM_RESERVE));
  return { x, y, width };
}
