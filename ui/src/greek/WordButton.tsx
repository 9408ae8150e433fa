// An analysed Greek word's button: resting the pointer on it or focusing it opens its definition
// popover; activating it performs the host's action (in Explore Greek: select the word). Verses
// draw their words as bare buttons with these attributes and handle their events themselves.
import { popoverIdOf } from "./wordEvents";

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
 * The attributes of a word's button element, in the Greek text and in the interlinear alike.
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
