// Publisher notes in the source's structured form: texts as they are, "fv" verse numbers as a
// superscript followed by a space, "fqa" alternative translations in italics, other parts as spans.
import { Fragment, type ReactNode } from "react";

export interface NoteStructure {
  type?: string;
  marker?: string;
  content?: readonly NotePart[];
}

export type NotePart = string | NoteStructure;

function renderPart(part: NotePart, key: number): ReactNode {
  if (typeof part === "string") return part;
  if (!part.content || part.content.length === 0) return null;
  const inner = renderNoteParts(part.content);
  switch (part.marker) {
    case "fv":
      return (
        <Fragment key={key}>
          <sup>{inner}</sup>{" "}
        </Fragment>
      );
    case "fqa":
      return <em key={key}>{inner}</em>;
    default:
      return <span key={key}>{inner}</span>;
  }
}

export function renderNoteParts(parts: readonly NotePart[]): ReactNode[] {
  return parts.map(renderPart);
}

export function NoteContent({ note }: { note: NotePart | readonly NotePart[] }): ReactNode {
  const parts: readonly NotePart[] = Array.isArray(note) ? note : [note as NotePart];
  return <>{renderNoteParts(parts)}</>;
}
