// The sources section: per shown unit a disclosure with its explanation sources (each item
// focusable, for citation links) and its edition citations, then the sources page link.
import type { ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import type { UnitsOfPassage } from "./compareLoad";
import { COMPARE_TEXTS, sourceElementId } from "./compareTexts";

const SOURCES_PAGE = "/about/sources";

export interface SourcesSectionProps {
  readonly units: UnitsOfPassage;
}

export function SourcesSection({ units }: SourcesSectionProps): ReactNode {
  return (
    <section aria-label={COMPARE_TEXTS.sources}>
      <h3>{COMPARE_TEXTS.sources}</h3>
      {units.status === "not-installed" ? (
        <p className="notice">{COMPARE_TEXTS.notInstalled}</p>
      ) : units.selection.shown.length === 0 ? (
        <p className="notice">{COMPARE_TEXTS.noSources}</p>
      ) : (
        units.selection.shown.map((unit) => (
          <details key={unit.id} className="unit-sources">
            <summary>{unit.title}</summary>
            <p>{COMPARE_TEXTS.sourcesFor}</p>
            <ul>
              {unit.explanationSources.map((source) => (
                <li key={source.id} id={sourceElementId(unit.id, source.id)} tabIndex={-1}>
                  {`${source.id} · `}
                  {source.url === undefined ? source.label : <AppLink href={source.url}>{source.label}</AppLink>}
                  {`. ${source.locator}`}
                </li>
              ))}
            </ul>
            <p className="unit-citations">
              {unit.citations.map((citation) => (
                <AppLink key={citation.editionId} href={citation.url}>
                  {`${citation.editionId} source`}
                </AppLink>
              ))}
            </p>
          </details>
        ))
      )}
      <p>
        <AppLink href={SOURCES_PAGE}>{COMPARE_TEXTS.allSources}</AppLink>
      </p>
    </section>
  );
}
