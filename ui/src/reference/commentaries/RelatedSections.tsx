// Keil & Delitzsch sections expounding this chapter that are stored in other chapter groups.
import type { ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import type { CommentaryChapter } from "./commentaryFiles";
import { commentaryAddress } from "./commentaryRoute";
import { COMMENTARY_TEXTS } from "./commentaryTexts";

export function RelatedSections({ chapter }: { chapter: CommentaryChapter }): ReactNode {
  const { relatedSections } = chapter;
  if (relatedSections.length === 0) return null;
  return (
    <details className="commentary-related">
      <summary>{COMMENTARY_TEXTS.related(relatedSections.length)}</summary>
      <p>{COMMENTARY_TEXTS.relatedHelp}</p>
      <ul>
        {relatedSections.map((section) => (
          <li key={`${section.chapter}-${section.paragraph}`}>
            <AppLink href={commentaryAddress({ book: chapter.book, chapter: section.chapter, paragraph: section.paragraph })}>
              {COMMENTARY_TEXTS.openInGroup(section.label, section.chapter)}
            </AppLink>
            <p>{`${section.excerpt}…`}</p>
          </li>
        ))}
      </ul>
    </details>
  );
}
