// The words of one verse as bare buttons: a passage has over a thousand words, so a verse handles
// their pointer, focus, key and click events once on its own element, keeps one subscription to
// the open word and draws the open word's popover after itself.
import { useLayoutEffect, useMemo, useRef, useSyncExternalStore, type HTMLAttributes, type ReactNode, type RefObject } from "react";
import type { AnalysisSegment, GreekToken } from "./greekToken";
import { OpenWord } from "./OpenWord";
import { activeWordId, type WordNavigation } from "./WordButton";
import { blurWord, enterWord, focusWord, leaveWord, wordKeyDown } from "./wordEvents";
import { wordPopovers } from "./wordPopoverStore";

export type VerseHandlers = Pick<HTMLAttributes<HTMLElement>, "onPointerOver" | "onPointerOut" | "onFocus" | "onBlur" | "onKeyDown" | "onClick">;

export interface VerseWordsOptions {
  selectedTokenId: string | null;
  suppressed: boolean;
  navigation: WordNavigation | undefined;
  onSelect: (token: GreekToken) => void;
  /** Element id of a token's button. */
  buttonId: (token: GreekToken) => string;
}

/** What a verse's memoised words are drawn from; the selected, active and open words only when they are this verse's. */
export interface DrawnWords {
  readonly ids: readonly string[];
  readonly handlers: VerseHandlers;
  readonly selectedTokenId: string | null;
  readonly activeId: string | null;
  /** Whether the words take part in a passage's roving tab stop. */
  readonly roving: boolean;
  readonly openId: string | null;
}

export interface VerseWords extends DrawnWords {
  /** The open word's popover, drawn after the verse element (outside its paint containment). */
  readonly popover: ReactNode;
}

type Latest = Pick<VerseWordsOptions, "suppressed" | "navigation" | "onSelect">;

/** One set of handlers for all words of a verse; the word is found from the event's target. */
function verseHandlers(tokens: ReadonlyMap<string, GreekToken>, latest: RefObject<Latest>): VerseHandlers {
  const wordOf = (target: EventTarget | null): string | null => {
    const id = target instanceof Element ? target.closest(".word-button")?.id : undefined;
    return id !== undefined && tokens.has(id) ? id : null;
  };
  return {
    // Over and out, unlike enter and leave, bubble; a move between two words leaves one and enters the other.
    onPointerOver: (event) => {
      const id = wordOf(event.target);
      if (id !== null && id !== wordOf(event.relatedTarget)) enterWord(id, event.pointerType);
    },
    onPointerOut: (event) => {
      const id = wordOf(event.target);
      if (id !== null && id !== wordOf(event.relatedTarget)) leaveWord(id, event.pointerType);
    },
    onFocus: (event) => {
      const id = wordOf(event.target);
      if (id !== null) focusWord(id, latest.current.suppressed);
    },
    onBlur: (event) => {
      const id = wordOf(event.target);
      if (id !== null) blurWord(id, event.relatedTarget);
    },
    onKeyDown: (event) => {
      const id = wordOf(event.target);
      if (id !== null) wordKeyDown(id, event, latest.current.navigation);
    },
    onClick: (event) => {
      const id = wordOf(event.target);
      const token = id === null ? undefined : tokens.get(id);
      if (id === null || token === undefined) return;
      wordPopovers.close(id);
      latest.current.onSelect(token);
    },
  };
}

export function useVerseWords(segment: AnalysisSegment, { selectedTokenId, suppressed, navigation, onSelect, buttonId }: VerseWordsOptions): VerseWords {
  const ids = useMemo(() => segment.tokens.map(buttonId), [segment, buttonId]);
  const tokens = useMemo(() => new Map(segment.tokens.map((token, index) => [ids[index]!, token])), [segment, ids]);
  const openId = useSyncExternalStore(wordPopovers.subscribeAny, () => {
    const id = wordPopovers.openWordId;
    return id !== null && tokens.has(id) ? id : null;
  });
  const latest = useRef<Latest>({ suppressed, navigation, onSelect });
  useLayoutEffect(() => {
    latest.current = { suppressed, navigation, onSelect };
  });
  const handlers = useMemo(() => verseHandlers(tokens, latest), [tokens]);

  const active = navigation ? activeWordId(navigation) : undefined;
  const openToken = openId === null ? undefined : tokens.get(openId);
  return {
    ids,
    handlers,
    selectedTokenId: segment.tokens.some((token) => token.id === selectedTokenId) ? selectedTokenId : null,
    activeId: active !== undefined && tokens.has(active) ? active : null,
    roving: navigation !== undefined,
    openId,
    // Keyed by word: another word of the verse opens a fresh popover anchored to itself.
    popover: openId !== null && openToken !== undefined && <OpenWord key={openId} id={openId} token={openToken} suppressed={suppressed} navigation={navigation} />,
  };
}
