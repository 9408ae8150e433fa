// A verse part that belongs to an analysed WLC word: its prefix, then the word as a button (with
// what the word-analysis display adds under it); any other part as plain text.
import type { ReactNode } from "react";
import type { HebrewToken, VersePart } from "./corpusDocuments";
import { hebrewLanguageTag } from "./HebrewText";

/** The id of a WLC word's button, where focus returns when its detail closes. */
export const hebrewWordButtonId = (tokenId: string): string => `hebrew-token-${tokenId}`;

export interface VersePartViewProps {
  readonly part: VersePart;
  readonly token: HebrewToken | undefined;
  readonly analysisDisplay: boolean;
  readonly pressed: boolean;
  readonly onWord: (token: HebrewToken) => void;
  /** Drawn under the word in the word-analysis display. */
  readonly analysis?: ReactNode;
}

export function VersePartView({ part, token, analysisDisplay, pressed, onWord, analysis }: VersePartViewProps): ReactNode {
  // Bare text and buttons: a long chapter draws over a thousand words, so nothing wraps them.
  if (token === undefined) return `${part.prefix}${part.text}`;
  return (
    <>
      {part.prefix}
      <button
        type="button"
        id={hebrewWordButtonId(token.id)}
        className={analysisDisplay ? "word-button hebrew-word hebrew-word-analysed" : "word-button hebrew-word"}
        lang={hebrewLanguageTag(token.language)}
        aria-pressed={pressed}
        onClick={() => onWord(token)}
      >
        {part.text}
        {analysisDisplay && analysis}
      </button>
    </>
  );
}
