// The English reading context beside a WLC or CVUL chapter: the study panel in its compare mode
// for that source chapter, with no ranges and the source edition as edition.
import { useMemo, type ReactNode } from "react";
import type { EnglishReadingContextRequest } from "../../hebrew/hebrewServices";
import { sourceChapterFor } from "./SourceStudy";
import { StudyPanel } from "./StudyPanel";

export function SourceReadingContext(request: EnglishReadingContextRequest): ReactNode {
  const { edition, book, chapter, label } = request;
  // Only the WLC has recorded verse mappings to sync by.
  const source = useMemo(() => sourceChapterFor(book, chapter, label, false, edition === "WLC"), [edition, book, chapter, label]);
  return <StudyPanel ranges={[]} mode="compare" editionId={edition} source={source} onClose={request.onClose} />;
}
