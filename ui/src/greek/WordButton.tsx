// An analysed Greek word: resting the pointer on it or focusing it opens its definition
// popover; activating it performs the host's action (in Explore Greek: select the word).
// A closed word is a plain button with one subscription; the open word alone holds the popover,
// its refs and effects (a chapter has over a thousand words).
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
  /** Extra class names (the host's look). */
  look?: string;
  label: string;
  selected?: boolean;
  /** Set by the host after "Return to selected verse" until the pointer moves or Tab is pressed. */
  suppressed?: boolean;
  navigation?: WordNavigation;
  onAction: (token: GreekToken) => void;
  children?: ReactNode;
}

// Resolved once per navigation object, not once per word of the passage.
const resolvedActive = new WeakMap<WordNavigation, string | undefined>();

/** The active id of a passage: the given one when it is among the ids, else the first. */
export function activeWordId(navigation: WordNavigation): string | undefined {
  if (!resolvedActive.has(navigation)) {
    const { activeId, ids } = navigation;
    resolvedActive.set(navigation, activeId !== null && ids.includes(activeId) ? activeId : ids[0]);
  }
  return resolvedActive.get(navigation);
}

const MOVES: Readonly<Record<string, (index: number, last: number) => number>> = {
  ArrowLeft: (index) => Math.max(0, index - 1),
  ArrowRight: (index, last) => Math.min(last, index + 1),
  Home: () => 0,
  End: (_index, last) => last,
};

const popoverIdOf = (id: string): string => `${id}-definition`;

/** Left, Right, Home and End over the passage; true when the key was one of them. */
function move(id: string, key: string, navigation: WordNavigation | undefined): boolean {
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
function closeWithEscape(id: string, event: KeyboardEvent): void {
  event.stopPropagation();
  event.preventDefault();
  wordPopovers.close(id);
}

const inPopover = (id: string, target: EventTarget | null): boolean =>
  target instanceof Node && (document.getElementById(popoverIdOf(id))?.contains(target) ?? false);

export function WordButton({ token, id, look, label, selected = false, suppressed = false, navigation, onAction, children }: WordButtonProps): ReactNode {
  const open = useSyncExternalStore(wordPopovers.subscriber(id), () => wordPopovers.isOpen(id));
  const rovingIndex = navigation ? (activeWordId(navigation) === id ? 0 : -1) : undefined;

  function onKeyDown(event: KeyboardEvent<HTMLButtonElement>): void {
    if (move(id, event.key, navigation)) {
      event.preventDefault();
    } else if (event.key === "ArrowDown" && open) {
      event.preventDefault();
      const popover = document.getElementById(popoverIdOf(id));
      (popover?.querySelector<HTMLElement>("a[href]") ?? popover)?.focus();
    } else if (event.key === "Escape" && open) {
      closeWithEscape(id, event);
    }
  }

  return (
    <>
      <button
        id={id}
        type="button"
        className={`word-button${selected ? " chosen" : ""}${look ? ` ${look}` : ""}`}
        lang="grc"
        aria-label={label}
        aria-pressed={selected}
        aria-description={navigation ? WORD_HINTS.navigation : WORD_HINTS.single}
        aria-describedby={open ? popoverIdOf(id) : undefined}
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
          if (!suppressed && !wordPopovers.quietFocus) wordPopovers.open(id);
        }}
        onBlur={(event) => {
          if (!inPopover(id, event.relatedTarget)) wordPopovers.close(id);
        }}
        onKeyDown={onKeyDown}
        onClick={() => {
          wordPopovers.close(id);
          onAction(token);
        }}
      >
        {children ?? token.surface}
      </button>
      {open && <OpenWord id={id} token={token} suppressed={suppressed} navigation={navigation} />}
    </>
  );
}

/** The open word's popover with its keys, focus and pointer handling. */
function OpenWord({ id, token, suppressed, navigation }: { id: string; token: GreekToken; suppressed: boolean; navigation: WordNavigation | undefined }): ReactNode {
  const anchor = useRef<HTMLElement | null>(null);
  const popoverRef = useRef<HTMLDivElement>(null);
  anchor.current ??= document.getElementById(id);

  useEffect(() => {
    if (suppressed) wordPopovers.close(id);
  }, [suppressed, id]);
  // A word that leaves the page takes its popover with it.
  useEffect(() => () => wordPopovers.close(id), [id]);

  function onKeyDown(event: KeyboardEvent<HTMLDivElement>): void {
    if (move(id, event.key, navigation)) {
      event.preventDefault();
    } else if (event.key === "Escape") {
      closeWithEscape(id, event);
      // Focus handed back by Escape must not open the popover it just closed.
      wordPopovers.quietFocus = true;
      anchor.current?.focus({ preventScroll: true });
      wordPopovers.quietFocus = false;
    }
  }

  return (
    <WordPopover
      id={popoverIdOf(id)}
      token={token}
      anchor={anchor}
      popoverRef={popoverRef}
      onKeyDown={onKeyDown}
      onBlur={(next) => {
        if (next !== anchor.current && !inPopover(id, next)) wordPopovers.close(id);
      }}
      onPointerEnter={() => wordPopovers.cancelClose()}
      onPointerLeave={() => wordPopovers.scheduleClose(id)}
    />
  );
}
