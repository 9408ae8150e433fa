// One analysis segment as interlinear word blocks: the Greek with its punctuation, the gloss and
// the chosen additional rows under each word. A verse is one memoised row of bare buttons,
// redrawn only when its own words or the rows change.
import { memo, type ReactNode } from "react";
import { wordButtonId } from "../GreekVerse";
import { isSeptuagintToken, type AnalysisSegment, type GreekToken } from "../greekToken";
import { decodeMorphology } from "../morphology";
import { featureLabels } from "../featureLabels";
import { transliterateGreek } from "../transliteration";
import { wordButtonAttributes, type WordNavigation } from "../WordButton";
import { useVerseWords, type DrawnWords } from "../useVerseWords";
import type { InterlinearRow } from "../panel/greekDisplay";

export const GLOSS_UNAVAILABLE = "Gloss unavailable";

/** The grammar row and its title: functional code, then the form only when it differs. */
export function grammarRow(token: GreekToken): { text: string; title: string } {
  const septuagint = isSeptuagintToken(token);
  const differs = token.form !== "" && token.form !== token.functional;
  const functional = septuagint ? token.functional : decodeMorphology(token.functional);
  const form = septuagint ? featureLabels(token.form) : decodeMorphology(token.form);
  return { text: `${token.functional || "—"}${differs ? ` / ${token.form}` : ""}`, title: `Function: ${functional}; form: ${form}` };
}

/** "<surface>, <gloss>, <sourceRef>, word <n>". */
export const interlinearLabel = (token: GreekToken, sourceRef: string, position: number): string =>
  `${token.surface}, ${token.gloss || GLOSS_UNAVAILABLE}, ${sourceRef}, word ${position}`;

// A plain function rather than a component: a passage has over a thousand blocks.
function rowElements(token: GreekToken, rows: readonly InterlinearRow[]): ReactNode[] {
  return rows.map((row) => {
    switch (row) {
      case "transliteration":
        return <span key={row} className="interlinear-row interlinear-transliteration">{transliterateGreek(token.surface)}</span>;
      case "lemma":
        return <span key={row} className="interlinear-row interlinear-lemma" lang="grc">{token.lemma}</span>;
      case "strongs":
        return <span key={row} className="interlinear-row interlinear-strongs">{token.strongs || "Number unavailable"}</span>;
      case "grammar": {
        const grammar = grammarRow(token);
        return <span key={row} className="interlinear-row interlinear-grammar" title={grammar.title}>{grammar.text}</span>;
      }
    }
  });
}

export interface InterlinearVerseProps {
  segment: AnalysisSegment;
  rows: readonly InterlinearRow[];
  selectedTokenId: string | null;
  suppressed: boolean;
  navigation: WordNavigation;
  onSelect: (token: GreekToken) => void;
}

type VerseBlocksProps = DrawnWords & { segment: AnalysisSegment; rows: readonly InterlinearRow[] };

const VerseBlocks = memo(function VerseBlocks({ segment, rows, ids, selectedTokenId, activeId, roving, openId, handlers }: VerseBlocksProps): ReactNode {
  const { text, tokens, sourceRef } = segment;
  return (
    <div className="interlinear-verse" {...handlers}>
      {tokens.map((token, index) => {
        const id = ids[index]!;
        const before = index === 0 ? text.slice(0, token.start) : "";
        const after = text.slice(token.end, tokens[index + 1]?.start ?? text.length);
        return (
          <button
            key={token.id}
            {...wordButtonAttributes(id, interlinearLabel(token, sourceRef, index + 1), {
              selected: token.id === selectedTokenId,
              open: id === openId,
              active: roving ? id === activeId : undefined,
              look: "interlinear-word",
            })}
          >
            <span className="interlinear-greek" lang="grc">{`${before}${token.surface}${after}`}</span>
            <span className="interlinear-gloss" lang="en">{token.gloss || GLOSS_UNAVAILABLE}</span>
            {rowElements(token, rows)}
          </button>
        );
      })}
    </div>
  );
});

export function InterlinearVerse({ segment, rows, selectedTokenId, suppressed, navigation, onSelect }: InterlinearVerseProps): ReactNode {
  const { popover, ...drawn } = useVerseWords(segment, { selectedTokenId, suppressed, navigation, onSelect, buttonId: wordButtonId });
  return (
    <>
      <VerseBlocks segment={segment} rows={rows} {...drawn} />
      {popover}
    </>
  );
}
