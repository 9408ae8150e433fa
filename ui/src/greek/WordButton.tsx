// An analysed Greek word: resting the pointer on it or focusing it opens its definition
// popover; activating it performs the host's action (in Explore Greek: select the word).
// A lone word is a button with one subscription; the open word alone holds the popover, its refs
// and effects. A verse draws its words as bare buttons and handles their events itself.
import { useSyncExternalStore, type ReactNode } from "react";
import type { GreekToken } from "./greekToken";
import { OpenWord } from "./OpenWord";
import { blurWord, enterWord, focusWord, leaveWord, popoverIdOf, wordKeyDown } from "./wordEvents";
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

/**
 * The attributes of a word's button element, shared by a lone WordButton and a verse's words.
 * `active` is whether the word holds the passage's tab stop, undefined without roving focus.
 */
export function wordButtonAttributes(id: string, label: string, options: { selected: boolean; open: boolean; active: boolean | undefined; look?: string | undefined }) {
  const { selected, open, active, look } = options;
  return {
    id,
    type: "button",
    className: `word-button${selected ? " chosen" : ""}${look ? ` ${look}` : ""}`,
    lang: "grc",
    "aria-label": label,
    "aria-pressed": selected,
    "aria-description": active === undefined ? WORD_HINTS.single : WORD_HINTS.navigation,
    "aria-describedby": open ? popoverIdOf(id) : undefined,
    tabIndex: active === undefined ? undefined : active ? 0 : -1,
  } as const;
}

export function WordButton({ token, id, look, label, selected = false, suppressed = false, navigation, onAction, children }: WordButtonProps): ReactNode {
  const open = useSyncExternalStore(wordPopovers.subscriber(id), () => wordPopovers.isOpen(id));

  return (
    <>
      <button
        {...wordButtonAttributes(id, label, { selected, open, look, active: navigation ? activeWordId(navigation) === id : undefined })}
        onPointerEnter={(event) => enterWord(id, event.pointerType)}
        onPointerLeave={(event) => leaveWord(id, event.pointerType)}
        onFocus={() => focusWord(id, suppressed)}
        onBlur={(event) => blurWord(id, event.relatedTarget)}
        onKeyDown={(event) => wordKeyDown(id, event, navigation)}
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
