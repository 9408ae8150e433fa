// Compare editions and publisher-note study: section buttons, the note about edition readings,
// publisher-note links, comparison notices and the section shown.
import { useEffect, useRef, useState, type ReactNode } from "react";
import type { ReferenceRange } from "../../scripture/references";
import type { CompareState } from "../panel/studyPanelRules";
import { touchesOldTestament } from "../panel/studyPanelRules";
import type { CompareData } from "./compareLoad";
import { COMPARE_TEXTS, sourceElementId } from "./compareTexts";
import { ExplanationSection } from "./ExplanationSection";
import { ReadingsSection } from "./ReadingsSection";
import { SourcesSection } from "./SourcesSection";
import { StudyLink } from "./StudyLink";
import { unitAddress, type ComparisonSection } from "./unitRules";

export interface CompareEditionsProps {
  readonly data: CompareData;
  readonly ranges: readonly ReferenceRange[];
  readonly editionId: string;
  readonly navigateWithinStudies: (address: string) => void;
}

/** What the panel's title and recent-studies label take from a loaded comparison. */
export function compareState(data: CompareData): CompareState {
  const shown = data.units.status === "loaded" ? data.units.selection.shown : [];
  return { publisherNotes: data.publisherStudy, reviewedShown: shown.length > 0, firstUnitTitle: shown[0]?.title ?? null };
}

function scrollPanelToTop(from: HTMLElement | null): void {
  const pane = from?.closest(".study-panel-content");
  if (pane instanceof HTMLElement) pane.scrollTop = 0;
}

/** Opens every disclosure around the element, focuses it and brings it to the middle. */
function revealSource(id: string): void {
  const item = document.getElementById(id);
  if (item === null) return;
  for (let parent = item.parentElement; parent !== null; parent = parent.parentElement) {
    if (parent instanceof HTMLDetailsElement) parent.open = true;
  }
  item.focus({ preventScroll: true });
  item.scrollIntoView({ block: "center" });
}

export function CompareEditions({ data, ranges, editionId, navigateWithinStudies }: CompareEditionsProps): ReactNode {
  const [section, setSection] = useState<ComparisonSection>(data.section);
  const [pendingSource, setPendingSource] = useState<string | null>(null);
  const rootRef = useRef<HTMLDivElement>(null);
  const { publisherStudy, units } = data;

  useEffect(() => {
    if (pendingSource === null || section !== "sources") return;
    revealSource(pendingSource);
    setPendingSource(null);
  }, [pendingSource, section]);

  const choose = (next: ComparisonSection) => {
    setSection(next);
    scrollPanelToTop(rootRef.current);
  };
  const sections: { id: ComparisonSection; label: string }[] = [
    { id: "explanation", label: publisherStudy ? COMPARE_TEXTS.explanationTabNotes : COMPARE_TEXTS.explanationTab },
    ...(publisherStudy ? [] : [{ id: "readings" as const, label: COMPARE_TEXTS.readingsTab }]),
    { id: "sources", label: COMPARE_TEXTS.sourcesTab },
  ];
  const selection = units.status === "loaded" ? units.selection : null;

  return (
    <div ref={rootRef} className="compare-editions">
      <div className="comparison-sections" role="group" aria-label={COMPARE_TEXTS.sections}>
        {sections.map((item) => (
          <button key={item.id} type="button" aria-pressed={section === item.id} onClick={() => choose(item.id)}>
            {item.label}
          </button>
        ))}
      </div>
      {!publisherStudy && (
        <details className="about-readings">
          <summary>{COMPARE_TEXTS.aboutReadings}</summary>
          <p>{touchesOldTestament(ranges) ? COMPARE_TEXTS.aboutOldTestament : COMPARE_TEXTS.aboutNewTestament}</p>
        </details>
      )}
      {selection !== null && selection.noteLinks.length > 0 && (
        <ul className="note-links">
          {selection.noteLinks.map((unit) => (
            <li key={unit.id}>
              <StudyLink href={unitAddress(unit, editionId)} navigateWithinStudies={navigateWithinStudies}>
                {`Publisher note study · ${unit.title}`}
              </StudyLink>
            </li>
          ))}
        </ul>
      )}
      {!publisherStudy &&
        selection?.shown.map((unit) =>
          unit.comparisonNotice === undefined ? null : (
            <p key={unit.id} className="notice comparison-notice">
              {unit.comparisonNotice}
            </p>
          ),
        )}
      {section === "explanation" && (
        <ExplanationSection
          units={units}
          publisherStudy={publisherStudy}
          editionId={editionId}
          navigateWithinStudies={navigateWithinStudies}
          onCitation={(unitId, sourceId) => {
            setSection("sources");
            setPendingSource(sourceElementId(unitId, sourceId));
          }}
        />
      )}
      {section === "readings" && !publisherStudy && <ReadingsSection data={data} ranges={ranges} editionId={editionId} navigateWithinStudies={navigateWithinStudies} />}
      {section === "sources" && <SourcesSection units={units} />}
    </div>
  );
}

