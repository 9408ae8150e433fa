// What a word button does with pointer, focus and keys, called by the verse that handles the
// events of all its words in one place.
import type { KeyboardEvent } from "react";
import type { WordNavigation } from "./WordButton";
import { wordPopovers } from "./wordPopoverStore";

export const popoverIdOf = (id: string): string => `${id}-definition`;

const MOVES: Readonly<Record<string, (index: number, last: number) => number>> = {
  ArrowLeft: (index) => Math.max(0, index - 1),
  ArrowRight: (index, last) => Math.min(last, index + 1),
  Home: () => 0,
  End: (_index, last) => last,
};

/** Left, Right, Home and End over the passage; true when the key was one of them. */
export function move(id: string, key: string, navigation: WordNavigation | undefined): boolean {
  const step = MOVES[key];
  if (!navigation || !step) return false;
  const index = navigation.ids.indexOf(id);
  const next = navigation.ids[step(index < 0 ? 0 : index, navigation.ids.length - 1)];
  wordPopovers.close(id);
  if (next !== undefined) {
    navigation.onActiveChange(next);
    document.getElementById(next)?.focus();
  }
  return true;
}

/** Escape closes only the popover: a surrounding modal dialog must not also be cancelled. */
export function closeWithEscape(id: string, event: KeyboardEvent): void {
  event.stopPropagation();
  event.preventDefault();
  wordPopovers.close(id);
}

export const inPopover = (id: string, target: EventTarget | null): boolean =>
  target instanceof Node && (document.getElementById(popoverIdOf(id))?.contains(target) ?? false);

export function enterWord(id: string, pointerType: string): void {
  if (pointerType === "mouse") wordPopovers.scheduleOpen(id);
}

export function leaveWord(id: string, pointerType: string): void {
  if (pointerType !== "mouse") return;
  // Closing waits so the pointer can travel into the popover; a pending hover just stops.
  if (wordPopovers.isOpen(id)) wordPopovers.scheduleClose(id);
  else wordPopovers.close(id);
}

export function focusWord(id: string, suppressed: boolean): void {
  if (!suppressed && !wordPopovers.quietFocus) wordPopovers.open(id);
}

export function blurWord(id: string, next: EventTarget | null): void {
  if (!inPopover(id, next)) wordPopovers.close(id);
}

export function wordKeyDown(id: string, event: KeyboardEvent, navigation: WordNavigation | undefined): void {
  if (move(id, event.key, navigation)) {
    event.preventDefault();
  } else if (event.key === "ArrowDown" && wordPopovers.isOpen(id)) {
    event.preventDefault();
    const popover = document.getElementById(popoverIdOf(id));
    (popover?.querySelector<HTMLElement>("a[href]") ?? popover)?.focus();
  } else if (event.key === "Escape" && wordPopovers.isOpen(id)) {
    closeWithEscape(id, event);
  }
}
