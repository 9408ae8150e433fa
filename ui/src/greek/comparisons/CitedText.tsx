// A unit's cited text: paragraphs with bold and italic runs and citation groups whose ids link
// to the unit's sources.
import type { ReactNode } from "react";
import { parseCitedText } from "./citedText";

export interface CitedTextProps {
  readonly text: string;
  readonly onCitation: (sourceId: string) => void;
  /** The href of a citation id (the source item's element id). */
  readonly citationHref: (sourceId: string) => string;
}

export function CitedText({ text, onCitation, citationHref }: CitedTextProps): ReactNode {
  return parseCitedText(text).map((paragraph, index) => (
    <p key={index}>
      {paragraph.map((piece, at) => {
        switch (piece.kind) {
          case "text":
            return piece.text;
          case "bold":
            return <strong key={at}>{piece.text}</strong>;
          case "italic":
            return <em key={at}>{piece.text}</em>;
          case "citations":
            return (
              <span key={at} className="citation-group">
                [
                {piece.ids.map((id, position) => (
                  <span key={id}>
                    {position > 0 && ", "}
                    <a
                      href={citationHref(id)}
                      onClick={(event) => {
                        event.preventDefault();
                        onCitation(id);
                      }}
                    >
                      {id}
                    </a>
                  </span>
                ))}
                ]
              </span>
            );
        }
      })}
    </p>
  ));
}
