// The readings section: the display options (layout, edition choice) and each chosen edition's
// readings by group, with the Septuagint group for an Old Testament passage.
import { useState, type ReactNode } from "react";
import { findEdition } from "../../scripture/catalog";
import { displayReference, readerAddress, type ReferenceRange } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { comparisonEditions, compareEditions, comparisonLayout, SEPTUAGINT_PSEUDO_EDITION } from "../panel/editionChoice";
import { STUDY_ADDRESS_CHANGED, switchToolAddress, touchesOldTestament, type ComparisonLayout } from "../panel/studyPanelRules";
import type { CompareData, EditionReadings } from "./compareLoad";
import { EDITION_NOT_INSTALLED } from "./compareLoad";
import { COMPARE_TEXTS } from "./compareTexts";
import { noteCategory, NOTE_CATEGORY_TEXTS } from "./publisherNoteCategories";
import "./comparisons.css";
import { displayChoiceAddress, editionGroups, focusSentence, mainEditionAddress } from "./readingsRules";
import type { ReviewedUnit } from "./reviewedUnits";

export interface ReadingsSectionProps {
  readonly data: CompareData;
  readonly ranges: readonly ReferenceRange[];
  readonly editionId: string;
  readonly navigateWithinStudies: (address: string) => void;
}

function writeChoice(layout: ComparisonLayout, chosen: readonly string[], all: readonly string[]): void {
  const { pathname, search } = window.location;
  window.history.replaceState(window.history.state, "", displayChoiceAddress(pathname, search, layout, chosen, all));
  window.dispatchEvent(new Event(STUDY_ADDRESS_CHANGED));
}

function UnitFocus({ unit, editionId }: { unit: ReviewedUnit; editionId: string }): ReactNode {
  const focus = unit.readings.find((reading) => reading.editionId === editionId)?.focus;
  if (focus === undefined) return null;
  return (
    <section className="textual-unit" aria-label={`Textual unit for ${unit.title}`}>
      <p>{`Reviewed textual unit · ${unit.title}: ${focusSentence(focus.state)}`}</p>
      {focus.spans.length > 0 && (
        <blockquote>
          {focus.spans.map((span, index) => (
            <p key={index}>
              <small>{span.segmentId}</small> {span.text}
            </p>
          ))}
        </blockquote>
      )}
    </section>
  );
}

function EditionBody({ item, units }: { item: Extract<EditionReadings, { status: "loaded" }>; units: readonly ReviewedUnit[] }): ReactNode {
  const { edition, passage, notes, alternatives, absent, bracketed } = item;
  const language = findEdition(edition.id)?.language ?? "en";
  return (
    <>
      {units.map((unit) => (
        <UnitFocus key={unit.id} unit={unit} editionId={edition.id} />
      ))}
      {absent.length > 0 && <p className="notice">{`Absent from this edition’s main text: ${absent.join(", ")}.`}</p>}
      {bracketed && <p className="notice">{COMPARE_TEXTS.bracketed}</p>}
      <div className="edition-segments" lang={language}>
        {passage.segments.map((segment) => (
          <p key={segment.id} data-sync-anchors={segment.anchors.join(" ")} data-sync-edition={edition.id}>
            <small>{displayReference(segment.sourceRef ?? segment.anchors[0] ?? segment.id)}</small> {segment.text}
          </p>
        ))}
      </div>
      {notes.length > 0 && (
        <details className="edition-notes">
          <summary>{`${edition.id} publisher’s notes (${notes.length})`}</summary>
          <p className="muted">{COMPARE_TEXTS.notesAdded}</p>
          {notes.map((note) => {
            const category = noteCategory(passage.releaseId, note);
            return (
              <div key={note.id} className="edition-note">
                <p>
                  <strong>{COMPARE_TEXTS.publisherNote}</strong>
                  {category !== undefined && ` · ${category.name}`}
                </p>
                {category?.about !== undefined && <p className="muted">{`${NOTE_CATEGORY_TEXTS.about}${category.about}`}</p>}
                <p>{note.body}</p>
              </div>
            );
          })}
        </details>
      )}
      {alternatives.length > 0 && (
        <details className="edition-alternatives">
          <summary>{COMPARE_TEXTS.alternatives}</summary>
          {alternatives.map((alternative, index) => (
            <div key={index}>
              <p>
                <strong>{alternative.label}</strong>
              </p>
              <p lang={language}>{alternative.text}</p>
            </div>
          ))}
        </details>
      )}
      <details className="source-details">
        <summary>{COMPARE_TEXTS.sourceDetails}</summary>
        <p>{`Source release: ${passage.releaseId}`}</p>
      </details>
    </>
  );
}

function SeptuagintGroup({ data, navigateWithinStudies }: { data: CompareData; navigateWithinStudies: (address: string) => void }): ReactNode {
  const septuagint = data.septuagint;
  if (septuagint === null) return null;
  return (
    <section className="edition-group" aria-label={SEPTUAGINT_PSEUDO_EDITION.name} data-study-edition={SEPTUAGINT_PSEUDO_EDITION.name}>
      <h3>{SEPTUAGINT_PSEUDO_EDITION.name}</h3>
      <p className="muted">{COMPARE_TEXTS.septuagintHelp}</p>
      <button type="button" onClick={() => navigateWithinStudies(switchToolAddress(window.location.pathname, window.location.search, "greek", false))}>
        {COMPARE_TEXTS.exploreGreek}
      </button>
      {septuagint.status === "failed" ? (
        <p className="notice">{septuagint.message}</p>
      ) : (
        septuagint.segments.map((segment) => (
          <p key={segment.sourceRef} data-sync-anchors={segment.anchors.join(" ")} data-sync-edition={SEPTUAGINT_PSEUDO_EDITION.id}>
            <small>{segment.sourceLabel ?? segment.sourceRef}</small> <span lang="grc">{segment.text}</span>
            {segment.status === "unavailable" && segment.reason !== undefined && <span className="muted"> {segment.reason}</span>}
          </p>
        ))
      )}
    </section>
  );
}

export function ReadingsSection({ data, ranges, editionId, navigateWithinStudies }: ReadingsSectionProps): ReactNode {
  const all = comparisonEditions(ranges);
  const allIds = all.map((edition) => edition.id);
  const [layout, setLayout] = useState<ComparisonLayout>(() => comparisonLayout(new URLSearchParams(window.location.search)));
  const [chosen, setChosen] = useState<readonly string[]>(() => compareEditions(new URLSearchParams(window.location.search), ranges).map((edition) => edition.id));
  const change = (nextLayout: ComparisonLayout, nextChosen: readonly string[]) => {
    setLayout(nextLayout);
    setChosen(nextChosen);
    writeChoice(nextLayout, nextChosen, allIds);
  };
  const oldTestament = touchesOldTestament(ranges);
  const units = data.units.status === "loaded" ? data.units.selection.shown : [];
  const groups = editionGroups(
    data.editions.filter((item) => chosen.includes(item.edition.id)),
    oldTestament,
  );
  const main = editionId;

  return (
    <section aria-label={COMPARE_TEXTS.readingsTab}>
      <div className="comparison-options">
        <div role="group" aria-label={COMPARE_TEXTS.layout}>
          {(["compact", "comfortable"] as const).map((option) => (
            <button key={option} type="button" aria-pressed={layout === option} onClick={() => change(option, chosen)}>
              {option === "compact" ? COMPARE_TEXTS.compact : COMPARE_TEXTS.comfortable}
            </button>
          ))}
          <span role="status">{`${chosen.length} editions shown`}</span>
        </div>
        <details>
          <summary>{COMPARE_TEXTS.chooseEditions}</summary>
          <fieldset>
            <legend>{COMPARE_TEXTS.editionsToCompare}</legend>
            {all.map((edition) => {
              const checked = chosen.includes(edition.id);
              return (
                <label key={edition.id}>
                  <input
                    type="checkbox"
                    checked={checked}
                    disabled={checked && chosen.length === 1}
                    onChange={() => change(layout, checked ? chosen.filter((id) => id !== edition.id) : allIds.filter((id) => id === edition.id || chosen.includes(id)))}
                  />{" "}
                  {edition.name}
                </label>
              );
            })}
          </fieldset>
          <button type="button" onClick={() => change(layout, allIds)}>
            {COMPARE_TEXTS.showAll}
          </button>
        </details>
        {layout === "compact" && <p className="muted">{COMPARE_TEXTS.compactHint}</p>}
      </div>
      {groups.map((group) => (
        <section key={group.name} className="edition-group" aria-label={group.name}>
          {layout === "comfortable" && <h3>{group.name}</h3>}
          {group.editions.map((item) => (
            <article
              key={item.edition.id}
              className={`edition-reading edition-reading-${layout}`}
              aria-label={item.edition.name}
              data-study-edition={item.edition.name}
            >
              {layout === "compact" && <p className="muted">{group.name}</p>}
              <h4>{item.edition.name}</h4>
              <p className="edition-actions">
                <AppLink href={readerAddress(ranges, item.edition.id)}>{COMPARE_TEXTS.readInContext}</AppLink>{" "}
                <button type="button" disabled={item.edition.id === main} onClick={() => navigateWithinStudies(mainEditionAddress(window.location.search, ranges, item.edition.id))}>
                  {item.edition.id === main ? COMPARE_TEXTS.mainEdition : COMPARE_TEXTS.makeMain}
                </button>
              </p>
              {item.status === "not-installed" ? <p className="notice">{EDITION_NOT_INSTALLED}</p> : <EditionBody item={item} units={units} />}
            </article>
          ))}
        </section>
      ))}
      {chosen.includes(SEPTUAGINT_PSEUDO_EDITION.id) && <SeptuagintGroup data={data} navigateWithinStudies={navigateWithinStudies} />}
    </section>
  );
}
