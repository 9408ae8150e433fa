// The source notes of a verse: variants, alternatives and annotations, with their readings.
import type { ReactNode } from "react";
import { MixedDirectionText } from "../shell/MixedDirectionText";
import { textDirection } from "../shell/mixedDirection";
import type { SourceNote } from "./corpusDocuments";
import { HebrewText } from "./HebrewText";

export const noteLabel = (kind: string) => (kind === "variant" ? "Reading variant" : kind === "alternative" ? "Alternative reading" : "Source annotation");
export const readingLabel = (type: string) => (type === "x-qere" ? "Read (qere)" : type);

export function SourceNotes({ notes, chapter, verse }: { notes: readonly SourceNote[]; chapter: number; verse: number }): ReactNode {
  if (notes.length === 0) return null;
  return (
    <details className="source-notes" dir="ltr" lang="en">
      <summary>{`Source notes · ${chapter}:${verse}`}</summary>
      {notes.map((note, index) => (
        <div key={index} className="source-note">
          <strong>{noteLabel(note.kind)}</strong>{" "}
          {note.readings.length === 0 ? (
            <span dir={textDirection(note.text.replaceAll("/", ""))}>
              <MixedDirectionText text={note.text.replaceAll("/", "")} />
            </span>
          ) : (
            <>
              <span>The written form is retained in the verse; the source records this additional reading.</span>
              {note.readings.map((reading, position) => (
                <p key={position}>
                  {`${readingLabel(reading.type)}: `}
                  <HebrewText text={reading.text} />
                </p>
              ))}
            </>
          )}
        </div>
      ))}
    </details>
  );
}
