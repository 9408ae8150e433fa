// The English reading context beside a WLC or CVUL chapter: the study panel in its compare mode
// for that source chapter, with no ranges and the source edition as edition.
import { useMemo, type ReactNode } from "react";
import type { EnglishReadingContextRequest } from "../../hebrew/hebrewServices";
import { StudyPanel } from "./StudyPanel";
import type { SourceChapter } from "./studyPanelRules";

/** The source chapter the panel is given; only the WLC has recorded verse mappings to sync by. */
export function readingContextSource(request: Pick<EnglishReadingContextRequest, "edition" | "book" | "chapter" | "label">): SourceChapter {
  return { code: request.book, chapter: request.chapter, label: request.label, comparison: null, offersGreek: false, syncAvailable: request.edition === "WLC", revision: 0 };
}

export function SourceReadingContext(request: EnglishReadingContextRequest): ReactNode {
  const { edition, book, chapter, label } = request;
  const source = useMemo(() => readingContextSource({ edition, book, chapter, label }), [edition, book, chapter, label]);
  return <StudyPanel ranges={[]} mode="compare" editionId={edition} source={source} onClose={request.onClose} />;
}
