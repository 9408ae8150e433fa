// Paragraphs from..to of a commentary chapter: Lenski through the annotated reading (with its
// translation quotations), Keil & Delitzsch as plain paragraphs. Ids are the same for both works.
import type { ReactNode } from "react";
import { AnnotatedReading, PlainParagraphs } from "../annotations/AnnotatedReading";
import type { ReadingServices } from "../annotations/readingServices";
import type { CommentaryChapter } from "./commentaryFiles";

export const proseIdPrefix = (book: string, chapter: number): string => `lenski-${book}-${chapter}`;

export interface CommentaryProseProps {
  readonly chapter: CommentaryChapter;
  readonly from?: number;
  readonly to?: number;
  readonly services?: ReadingServices;
}

export function CommentaryProse({ chapter, from = 0, to = chapter.paragraphs.length, services }: CommentaryProseProps): ReactNode {
  const idPrefix = proseIdPrefix(chapter.book, chapter.chapter);
  if (chapter.work.id === "lenski") {
    return (
      <AnnotatedReading
        paragraphs={chapter.paragraphs}
        annotationPath={`lenski/${chapter.book}.${chapter.chapter}.json`}
        sourceSha256={chapter.sourceSha256}
        from={from}
        to={to}
        idPrefix={idPrefix}
        {...(services ? { services } : {})}
      />
    );
  }
  return (
    <div className="commentary-prose" dir="ltr">
      <PlainParagraphs paragraphs={chapter.paragraphs} from={from} to={to} idPrefix={idPrefix} />
    </div>
  );
}
