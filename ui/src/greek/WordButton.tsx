// An analysed Greek word: resting the pointer on it or focusing it opens its definition
// popover; activating it performs the host's action (in Explore Greek: select the word).
import { useEffect, useRef, useSyncExternalStore, type KeyboardEvent, type ReactNode } from "react";
import type { GreekToken } from "./greekToken";
import { WordPopover } from "./WordPopover";
import { wordPopovers } from "./wordPopoverStore";
import "./greek.css";

export const WORD_HINTS = {
  navigation:
    "Left and Right move between words; Home and End move to the passage ends. Enter opens word details. Arrow Down enters the definition popup.",
  single: "Enter opens word details. Arrow Down enters the definition popup.",
} as const;

/** Keyboard movement over all word buttons of a passage (roving focus). */
export interface WordNavigation {
  /** Element ids of every word button of the passage, in order. */
  readonly ids: readonly string[];
  readonly activeId: string | null;
  readonly onActiveChange: (id: string) => void;
}

export interface WordButtonProps {
  token: GreekToken;
  /** Element id, unique on the page. */
  id: string;
  /** Extra class names (the host's look, e.g. "chosen"). */
  look?: string;
  label: string;
  selected?: boolean;
  /** Set by the host after "Return to selected verse" until the pointer moves or Tab is pressed. */
  suppressed?: boolean;
  navigation?: WordNavigation;
  onAction: (token: GreekToken) => void;
  children?: ReactNode;
}

/** The active id of a passage: the given one when it is among the ids, else the first. */
export function activeWordId(navigation: WordNavigation): string | undefined {
  return navigation.activeId !== null && navigation.ids.includes(navigation.activeId) ? navigation.activeId : navigation.ids[0];
}

const MOVES: Readonly<Record<string, (index: number, last: number) => number>> = {
  ArrowLeft: (index) => Math.max(0, index - 1),
  ArrowRight: (index, last) => Math.min(last, index + 1),
  Home: () => 0,
  End: (_index, last) => last,
};

export function WordButton({ token, id, look, label, selected = false, suppressed = false, navigation, onAction, children }: WordButtonProps): ReactNode {
  const open = useSyncExternalStore(wordPopovers.subscribe, () => wordPopovers.isOpen(id));
  const buttonRef = useRef<HTMLButtonElement>(null);
  const popoverRef = useRef<HTMLDivElement>(null);
  // Focus handed back by Escape must not open the popover it just closed.
  const returningFocus = useRef(false);
  const popoverId = `${id}-definition`;

  useEffect(() => {
    if (suppressed) wordPopovers.close(id);
  }, [suppressed, id]);
  // A word that leaves the page takes its popover and timers with it.
  useEffect(() => () => wordPopovers.close(id), [id]);

  const inPopover = (target: EventTarget | null) => target instanceof Node && (popoverRef.current?.contains(target) ?? false);

  /** Left, Right, Home and End; true when the key was one of them. */
  function move(key: string): boolean {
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

  function closeWithEscape(event: KeyboardEvent): void {
    // Only the popover closes: a surrounding modal dialog must not also be cancelled.
    event.stopPropagation();
    event.preventDefault();
    wordPopovers.close(id);
  }

  function onWordKeyDown(event: KeyboardEvent<HTMLButtonElement>): void {
    if (move(event.key)) {
      event.preventDefault();
    } else if (event.key === "ArrowDown" && open) {
      event.preventDefault();
      const popover = popoverRef.current;
      (popover?.querySelector<HTMLElement>("a[href]") ?? popover)?.focus();
    } else if (event.key === "Escape" && open) {
      closeWithEscape(event);
    }
  }

  function onPopoverKeyDown(event: KeyboardEvent<HTMLDivElement>): void {
    if (move(event.key)) {
      event.preventDefault();
    } else if (event.key === "Escape") {
      closeWithEscape(event);
      returningFocus.current = true;
      buttonRef.current?.focus({ preventScroll: true });
      returningFocus.current = false;
    }
  }

  const rovingIndex = navigation ? (activeWordId(navigation) === id ? 0 : -1) : undefined;

  return (
    <>
      <button
        ref={buttonRef}
        id={id}
        type="button"
        className={`word-button${selected ? " chosen" : ""}${look ? ` ${look}` : ""}`}
        lang="grc"
        aria-label={label}
        aria-pressed={selected}
        aria-description={navigation ? WORD_HINTS.navigation : WORD_HINTS.single}
        aria-describedby={open ? popoverId : undefined}
        tabIndex={rovingIndex}
        onPointerEnter={(event) => {
          if (event.pointerType === "mouse") wordPopovers.scheduleOpen(id);
        }}
        onPointerLeave={(event) => {
          if (event.pointerType !== "mouse") return;
          // Closing waits so the pointer can travel into the popover; a pending hover just stops.
          if (open) wordPopovers.scheduleClose(id);
          else wordPopovers.close(id);
        }}
        onFocus={() => {
          if (!suppressed && !returningFocus.current) wordPopovers.open(id);
        }}
        onBlur={(event) => {
          if (!inPopover(event.relatedTarget)) wordPopovers.close(id);
        }}
        onKeyDown={onWordKeyDown}
        onClick={() => {
          wordPopovers.close(id);
          onAction(token);
        }}
      >
        {children ?? token.surface}
      </button>
      {open && (
        <WordPopover
          id={popoverId}
          token={token}
          anchor={buttonRef}
          popoverRef={popoverRef}
          onKeyDown={onPopoverKeyDown}
          onBlur={(next) => {
            if (next !== buttonRef.current && !inPopover(next)) wordPopovers.close(id);
          }}
          onPointerEnter={() => wordPopovers.cancelClose()}
          onPointerLeave={() => wordPopovers.scheduleClose(id)}
        />
      )}
    </>
  );
}
