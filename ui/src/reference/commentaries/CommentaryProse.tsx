// Paragraphs from..to of a commentary chapter: Lenski through the annotated reading (with its
// translation quotations), Keil & Delitzsch as plain paragraphs. Ids are the same for both works.
import { useEffect, type ReactNode } from "react";
import { AnnotatedReading, PlainParagraphs, scrollToElement } from "../annotations/AnnotatedReading";
import type { ReadingServices } from "../annotations/readingServices";
import type { CommentaryChapter } from "./commentaryFiles";

export const proseIdPrefix = (book: string, chapter: number): string => `lenski-${book}-${chapter}`;

export interface CommentaryProseProps {
  readonly chapter: CommentaryChapter;
  readonly from?: number;
  readonly to?: number;
  readonly services?: ReadingServices;
  /** A paragraph to scroll to the centre once shown. */
  readonly scrollParagraph?: number | null;
}

export function CommentaryProse({ chapter, from = 0, to = chapter.paragraphs.length, services, scrollParagraph = null }: CommentaryProseProps): ReactNode {
  const idPrefix = proseIdPrefix(chapter.book, chapter.chapter);
  const lenski = chapter.work.id === "lenski";
  useEffect(() => {
    // The annotated reading scrolls once its annotations have settled; plain paragraphs are there at once.
    if (!lenski && scrollParagraph !== null) scrollToElement(`${idPrefix}-p-${scrollParagraph}`);
  }, [lenski, idPrefix, scrollParagraph]);
  if (lenski) {
    return (
      <AnnotatedReading
        paragraphs={chapter.paragraphs}
        annotationPath={`lenski/${chapter.book}.${chapter.chapter}.json`}
        sourceSha256={chapter.sourceSha256}
        from={from}
        to={to}
        idPrefix={idPrefix}
        scrollParagraph={scrollParagraph}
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
