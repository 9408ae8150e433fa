// One analysis segment as Greek text: the verse rebuilt from its tokens, each a word button;
// an unavailable segment as its text and the reason, without buttons.
import { Fragment, type ReactNode } from "react";
import type { AnalysisSegment, GreekToken } from "./greekToken";
import { WordButton, type WordNavigation } from "./WordButton";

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

export function GreekVerse({ segment, selectedTokenId = null, suppressed = false, navigation, onSelect, buttonId = wordButtonId }: GreekVerseProps): ReactNode {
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
  const { text, tokens } = segment;
  return (
    <p className="greek-verse" lang="grc">
      {tokens.map((token, index) => (
        <Fragment key={token.id}>
          {text.slice(index === 0 ? 0 : (tokens[index - 1]?.end ?? 0), token.start)}
          <WordButton
            token={token}
            id={buttonId(token)}
            label={wordLabel(token, segment.sourceRef, index + 1)}
            selected={token.id === selectedTokenId}
            suppressed={suppressed}
            {...(navigation ? { navigation } : {})}
            onAction={onSelect}
          />
        </Fragment>
      ))}
      {text.slice(tokens.at(-1)?.end ?? 0)}
    </p>
  );
}
