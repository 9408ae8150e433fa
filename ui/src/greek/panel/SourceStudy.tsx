// A source chapter's study buttons and the study panel they open inside the page.
import { useMemo, type ReactNode, type Ref } from "react";
import { StudyPanel } from "./StudyPanel";
import type { AnalysisSegment } from "../greekToken";
import type { SourceChapter } from "./studyPanelRules";
import type { SourceStudyMode } from "./sourceStudyRules";

export interface SourceStudyButtonsProps {
  readonly open: SourceStudyMode | null;
  readonly offersGreek: boolean;
  readonly offersHebrew: boolean;
  readonly onToggle: (mode: SourceStudyMode) => void;
  readonly greekRef?: Ref<HTMLButtonElement>;
  readonly hebrewRef?: Ref<HTMLButtonElement>;
}

export function SourceStudyButtons({ open, offersGreek, offersHebrew, onToggle, greekRef, hebrewRef }: SourceStudyButtonsProps): ReactNode {
  return (
    <>
      {offersGreek && (
        <button type="button" ref={greekRef} aria-pressed={open === "greek"} onClick={() => onToggle("greek")}>
          <span aria-hidden="true">α</span> Greek
        </button>
      )}
      {offersHebrew && (
        <button type="button" ref={hebrewRef} aria-pressed={open === "hebrew"} onClick={() => onToggle("hebrew")}>
          <span aria-hidden="true">א</span> Hebrew
        </button>
      )}
    </>
  );
}

/** The source chapter the panel is given. */
export function sourceChapterFor(code: string, chapter: number, label: string, offersGreek: boolean, syncAvailable: boolean): SourceChapter {
  return { code, chapter, label, comparison: null, offersGreek, syncAvailable, revision: 0 };
}

export interface SourceStudyPanelProps {
  readonly mode: SourceStudyMode;
  readonly editionId: string;
  readonly code: string;
  readonly chapter: number;
  /** "<display name> <chapter>" */
  readonly label: string;
  readonly offersGreek: boolean;
  /** The chapter's Greek context, when Greek is offered. */
  readonly greekSegments?: () => Promise<readonly AnalysisSegment[]>;
  readonly onClose: () => void;
}

export function SourceStudyPanel({ mode, editionId, code, chapter, label, offersGreek, greekSegments, onClose }: SourceStudyPanelProps): ReactNode {
  const source = useMemo(
    () => ({ ...sourceChapterFor(code, chapter, label, offersGreek, false), ...(greekSegments ? { greekSegments } : {}) }),
    [code, chapter, label, offersGreek, greekSegments],
  );
  return <StudyPanel ranges={[]} mode={mode} editionId={editionId} source={source} onClose={onClose} />;
}
