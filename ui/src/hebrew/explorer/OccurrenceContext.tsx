// An occurrence in its WLC verse, right to left, with the occurrence's word marked.
import type { ReactNode } from "react";
import { useLatestLoad } from "../../greek/useLatestLoad";
import type { LemmaOccurrence, SourceVerse } from "../corpusDocuments";
import { useHebrewServices } from "../hebrewServices";
import { HebrewText } from "../HebrewText";
import { EXPLORER_TEXTS } from "./explorerTexts";

/** The verse of a `BOOK.C.V` reference when it holds the token, else null. */
export function occurrenceVerse(chapters: ReadonlyArray<{ chapter: number; verses: readonly SourceVerse[] }>, occurrence: LemmaOccurrence): SourceVerse | null {
  const [, chapter, verse] = occurrence.reference.split(".").map(Number);
  const found = chapters.find((entry) => entry.chapter === chapter)?.verses.find((entry) => entry.verse === verse);
  return found !== undefined && found.parts.some((part) => part.token === occurrence.token) ? found : null;
}

export function OccurrenceContext({ occurrence }: { occurrence: LemmaOccurrence }): ReactNode {
  const { corpus } = useHebrewServices();
  const code = occurrence.reference.split(".")[0] ?? "";
  const book = useLatestLoad(() => corpus.book("WLC", code), code);
  if (book.status === "idle" || book.status === "loading") {
    return (
      <p className="hebrew-occurrence-context" lang="he" dir="rtl">
        <HebrewText text={occurrence.surface} />
      </p>
    );
  }
  const verse = book.status === "ready" ? occurrenceVerse(book.value.chapters, occurrence) : null;
  if (verse === null) return <p className="hebrew-occurrence-context muted">{EXPLORER_TEXTS.contextUnavailable}</p>;
  return (
    <p className="hebrew-occurrence-context hebrew-text" lang="he" dir="rtl">
      {verse.parts.map((part, index) => (
        <span key={index}>
          {part.prefix}
          {part.token === occurrence.token ? <mark>{part.text}</mark> : part.text}
        </span>
      ))}
    </p>
  );
}
