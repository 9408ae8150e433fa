// One analysis segment as interlinear word blocks: the Greek with its punctuation, the gloss and
// the chosen additional rows under each word.
import type { ReactNode } from "react";
import { wordButtonId } from "../GreekVerse";
import { isSeptuagintToken, type AnalysisSegment, type GreekToken } from "../greekToken";
import { decodeMorphology } from "../morphology";
import { featureLabels } from "../featureLabels";
import { transliterateGreek } from "../transliteration";
import { WordButton, type WordNavigation } from "../WordButton";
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

function Rows({ token, rows }: { token: GreekToken; rows: readonly InterlinearRow[] }): ReactNode {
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

export function InterlinearVerse({ segment, rows, selectedTokenId, suppressed, navigation, onSelect }: InterlinearVerseProps): ReactNode {
  const { text, tokens } = segment;
  return (
    <div className="interlinear-verse">
      {tokens.map((token, index) => {
        const before = index === 0 ? text.slice(0, token.start) : "";
        const after = text.slice(token.end, tokens[index + 1]?.start ?? text.length);
        return (
          <WordButton
            key={token.id}
            token={token}
            id={wordButtonId(token)}
            look="interlinear-word"
            label={interlinearLabel(token, segment.sourceRef, index + 1)}
            selected={token.id === selectedTokenId}
            suppressed={suppressed}
            navigation={navigation}
            onAction={onSelect}
          >
            <span className="interlinear-greek" lang="grc">{`${before}${token.surface}${after}`}</span>
            <span className="interlinear-gloss" lang="en">{token.gloss || GLOSS_UNAVAILABLE}</span>
            <Rows token={token} rows={rows} />
          </WordButton>
        );
      })}
    </div>
  );
}
