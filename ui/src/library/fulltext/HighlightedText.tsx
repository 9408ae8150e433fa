// Text with the query's ranges marked and its Hebrew runs isolated right to left.
import type { ReactNode } from "react";
import { MixedDirectionText } from "../../shell/MixedDirectionText";
import { markPieces, type TextRange } from "./highlightRanges";

export function HighlightedText({ text, ranges }: { text: string; ranges: readonly TextRange[] }): ReactNode {
  return (
    <MixedDirectionText
      text={text}
      renderPiece={(piece, start) =>
        markPieces(piece, ranges, start).map((part, index) => (part.marked ? <mark key={index}>{part.text}</mark> : part.text))
      }
    />
  );
}
