// Draws text with each Hebrew run isolated as a right-to-left span in the Hebrew face.
import { Fragment, type ReactNode } from "react";
import { splitDirectionRuns, type TextDirection } from "./mixedDirection";

export type PieceRenderer = (text: string, start: number, direction: TextDirection) => ReactNode;

export interface MixedDirectionTextProps {
  text: string;
  /** Replaces a piece's text; receives the piece's start offset in the whole text. */
  renderPiece?: PieceRenderer;
}

export function MixedDirectionText({ text, renderPiece }: MixedDirectionTextProps): ReactNode {
  return (
    <>
      {splitDirectionRuns(text).map((piece) => {
        const content = renderPiece ? renderPiece(piece.text, piece.start, piece.direction) : piece.text;
        return piece.direction === "rtl" ? (
          <span key={piece.start} dir="rtl" className="hebrew-run">
            {content}
          </span>
        ) : (
          <Fragment key={piece.start}>{content}</Fragment>
        );
      })}
    </>
  );
}
