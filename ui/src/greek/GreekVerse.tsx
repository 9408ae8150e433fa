// One analysis segment as Greek text: the verse rebuilt from its tokens, each a word button;
// an unavailable segment as its text and the reason, without buttons.
// A chapter has over a thousand words, so a verse draws them as bare buttons (one memoised
// paragraph per verse, redrawn only when its own words change), handles their pointer, focus,
// key and click events once on the paragraph, and keeps one subscription to the open word.
import { memo, useLayoutEffect, useMemo, useRef, useSyncExternalStore, type HTMLAttributes, type ReactNode, type RefObject } from "react";
import type { AnalysisSegment, GreekToken } from "./greekToken";
import { OpenWord } from "./OpenWord";
import { activeWordId, wordButtonAttributes, type WordNavigation } from "./WordButton";
import { blurWord, enterWord, focusWord, leaveWord, wordKeyDown } from "./wordEvents";
import { wordPopovers } from "./wordPopoverStore";
import "./greek.css";

export interface GreekVerseProps {
  segment: AnalysisSegment;
  selectedTokenId?: string | null;
  suppressed?: boolean;
  navigation?: WordNavigation;
  onSelect: (token: GreekToken) => void;
  /** Element ids of the buttons when the same words are drawn twice on a page. */
  buttonId?: (token: GreekToken) => string;
}

/** Element id of a token's word button. */
export const wordButtonId = (token: Pick<GreekToken, "id">): string => `greek-word-${token.id}`;

/** The accessible label of a word of the Greek text: "<surface>, <sourceRef>, word <n>". */
export const wordLabel = (token: GreekToken, sourceRef: string, position: number): string =>
  `${token.surface}, ${sourceRef}, word ${position}`;

type VerseHandlers = Pick<HTMLAttributes<HTMLParagraphElement>, "onPointerOver" | "onPointerOut" | "onFocus" | "onBlur" | "onKeyDown" | "onClick">;

interface Latest {
  suppressed: boolean;
  navigation: WordNavigation | undefined;
  onSelect: (token: GreekToken) => void;
}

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

interface VerseTextProps {
  segment: AnalysisSegment;
  ids: readonly string[];
  /** The selected, active and open words, each only when it is one of this verse's. */
  selectedTokenId: string | null;
  activeId: string | null;
  roving: boolean;
  openId: string | null;
  handlers: VerseHandlers;
}

const VerseText = memo(function VerseText({ segment, ids, selectedTokenId, activeId, roving, openId, handlers }: VerseTextProps): ReactNode {
  const { text, tokens, sourceRef } = segment;
  const parts: ReactNode[] = [];
  let from = 0;
  tokens.forEach((token, index) => {
    const id = ids[index]!;
    parts.push(
      text.slice(from, token.start),
      <button
        key={token.id}
        {...wordButtonAttributes(id, wordLabel(token, sourceRef, index + 1), {
          selected: token.id === selectedTokenId,
          open: id === openId,
          active: roving ? id === activeId : undefined,
        })}
      >
        {token.surface}
      </button>,
    );
    from = token.end;
  });
  parts.push(text.slice(from));
  return (
    <p className="greek-verse" lang="grc" {...handlers}>
      {parts}
    </p>
  );
});

export function GreekVerse({ segment, selectedTokenId = null, suppressed = false, navigation, onSelect, buttonId = wordButtonId }: GreekVerseProps): ReactNode {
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

  if (segment.status === "unavailable") {
    return (
      <div className="greek-verse greek-verse-unavailable">
        <p lang="grc">{segment.text}</p>
        <p className="notice" role="note">
          {segment.reason}
        </p>
      </div>
    );
  }
  const active = navigation ? activeWordId(navigation) : undefined;
  const openToken = openId === null ? undefined : tokens.get(openId);
  return (
    <>
      <VerseText
        segment={segment}
        ids={ids}
        selectedTokenId={segment.tokens.some((token) => token.id === selectedTokenId) ? selectedTokenId : null}
        activeId={active !== undefined && tokens.has(active) ? active : null}
        roving={navigation !== undefined}
        openId={openId}
        handlers={handlers}
      />
      {/* Keyed by word: another word of the verse opens a fresh popover anchored to itself. */}
      {openId !== null && openToken !== undefined && <OpenWord key={openId} id={openId} token={openToken} suppressed={suppressed} navigation={navigation} />}
    </>
  );
}
