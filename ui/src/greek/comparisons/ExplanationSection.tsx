// The explanation section: in publisher-note study the publisher notes first, then each shown
// unit's reviewed explanation with its edition summary, plates, cited text and related units.
import type { ReactNode } from "react";
import { displayPassage } from "../../scripture/references";
import { CitedText } from "./CitedText";
import type { UnitsOfPassage } from "./compareLoad";
import { COMPARE_TEXTS, sourceElementId } from "./compareTexts";
import type { ReviewedUnit } from "./reviewedUnits";
import { StudyLink } from "./StudyLink";
import { UnitEvidence } from "./unitEvidence";
import { editionSummary, unitAddress } from "./unitRules";

export interface ExplanationSectionProps {
  readonly units: UnitsOfPassage;
  readonly publisherStudy: boolean;
  readonly editionId: string;
  readonly onCitation: (unitId: string, sourceId: string) => void;
  readonly navigateWithinStudies: (address: string) => void;
}

function EditionSummaryView({ unit }: { unit: ReviewedUnit }): ReactNode {
  const summary = editionSummary(unit);
  return (
    <section className="edition-summary" aria-label={`${COMPARE_TEXTS.summary} · ${unit.title}`}>
      <h5>{COMPARE_TEXTS.summary}</h5>
      <ul>
        {summary.rows.map((row) => (
          <li key={row.editionId}>
            <abbr title={row.name}>{row.editionId}</abbr>{" "}
            {"label" in row ? (
              row.label
            ) : (
              <span role="alert" className="study-alert">
                {row.missing}
              </span>
            )}
          </li>
        ))}
      </ul>
      {summary.lines.map((line) => (
        <p key={line} className="muted">
          {line}
        </p>
      ))}
    </section>
  );
}

function UnitExplanation({ unit, related, editionId, onCitation, navigateWithinStudies }: { unit: ReviewedUnit; related: readonly ReviewedUnit[] } & Omit<ExplanationSectionProps, "units" | "publisherStudy">): ReactNode {
  const cite = { onCitation: (sourceId: string) => onCitation(unit.id, sourceId), citationHref: (sourceId: string) => `#${sourceElementId(unit.id, sourceId)}` };
  return (
    <article className="reviewed-explanation" aria-label={unit.title}>
      <h4>{unit.title}</h4>
      <p className="muted">{`${unit.byline || unit.author} commentary`}</p>
      <EditionSummaryView unit={unit} />
      <UnitEvidence unitId={unit.id} />
      <h5>{COMPARE_TEXTS.editionsPrint}</h5>
      <CitedText text={unit.significance.sourceObservation} {...cite} />
      <h5>{COMPARE_TEXTS.interpretation}</h5>
      <CitedText text={unit.significance.interpretation} {...cite} />
      {related.length > 0 && (
        <nav aria-label={`Related explanations for ${unit.title}`}>
          <h5>{COMPARE_TEXTS.related}</h5>
          <ul>
            {related.map((other) => (
              <li key={other.id}>
                <StudyLink href={unitAddress(other, editionId)} navigateWithinStudies={navigateWithinStudies}>
                  {`${displayPassage(other.ranges)} · ${other.title}`}
                </StudyLink>
              </li>
            ))}
          </ul>
        </nav>
      )}
    </article>
  );
}

export function ExplanationSection({ units, publisherStudy, ...rest }: ExplanationSectionProps): ReactNode {
  if (units.status === "not-installed") return <p className="notice">{COMPARE_TEXTS.notInstalled}</p>;
  const { shown } = units.selection;
  return (
    <>
      {publisherStudy && (
        <section aria-label={COMPARE_TEXTS.publisherNotes}>
          <h3>{COMPARE_TEXTS.publisherNotes}</h3>
          {shown.flatMap((unit) =>
            unit.publisherNotes.map((note) => (
              <div key={`${unit.id}-${note.noteId}`} className="publisher-note-study">
                <h4>{`${note.editionId} publisher’s note`}</h4>
                <p>{note.body}</p>
                <p className="muted">{`Source: ${note.noteId} · ${note.releaseId}`}</p>
              </div>
            )),
          )}
        </section>
      )}
      <section aria-label={COMPARE_TEXTS.reviewed}>
        <h3>{COMPARE_TEXTS.reviewed}</h3>
        {shown.length === 0 ? (
          <p className="notice">{COMPARE_TEXTS.noUnit}</p>
        ) : (
          shown.map((unit) => <UnitExplanation key={unit.id} unit={unit} related={units.related.get(unit.id) ?? []} {...rest} />)
        )}
      </section>
    </>
  );
}

