// One analysis segment as Greek text: the verse rebuilt from its tokens, each a word button;
// an unavailable segment as its text and the reason, without buttons.
// A verse is one memoised paragraph of bare buttons, redrawn only when its own words change.
import { memo, type ReactNode } from "react";
import type { AnalysisSegment, GreekToken } from "./greekToken";
import { wordButtonAttributes, type WordNavigation } from "./WordButton";
import { useVerseWords, type DrawnWords } from "./useVerseWords";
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

type VerseTextProps = DrawnWords & { segment: AnalysisSegment };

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
  const { popover, ...drawn } = useVerseWords(segment, { selectedTokenId, suppressed, navigation, onSelect, buttonId });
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
  return (
    <>
      <VerseText segment={segment} {...drawn} />
      {popover}
    </>
  );
}
