// When a text selection is read: 180 ms after it last changed, the pointer let go or a key came up,
// never while a pointer is held. And when a scroll may close the open popup.

export const SELECTION_SETTLE_MS = 180;
export const SCROLL_GRACE_MS = 500;

export type SelectionInput = "pointer" | "keyboard";

export interface SelectionSettle {
  selectionChanged(): void;
  pointerDown(): void;
  pointerUp(): void;
  keyUp(): void;
  dispose(): void;
}

export function selectionSettle(onSettled: (input: SelectionInput) => void): SelectionSettle {
  let held = false;
  let input: SelectionInput = "pointer";
  let timer: ReturnType<typeof setTimeout> | null = null;
  const cancel = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };
  const restart = () => {
    cancel();
    timer = setTimeout(() => {
      timer = null;
      onSettled(input);
    }, SELECTION_SETTLE_MS);
  };
  return {
    selectionChanged() {
      if (!held) restart();
    },
    pointerDown() {
      held = true;
      cancel();
    },
    pointerUp() {
      held = false;
      input = "pointer";
      restart();
    },
    keyUp() {
      if (held) return;
      input = "keyboard";
      restart();
    },
    dispose: cancel,
  };
}

/** A resize or scroll closes the popup unless focus is inside it; scrolls in its first 500 ms do not. */
export function closesOnViewportChange(kind: "scroll" | "resize", openedAt: number, now: number, focusInside: boolean): boolean {
  if (focusInside) return false;
  return kind === "resize" || now - openedAt >= SCROLL_GRACE_MS;
}
