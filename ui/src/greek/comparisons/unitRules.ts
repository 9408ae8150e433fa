// How a passage finds its reviewed units, which of them the Compare editions and publisher-note
// modes show, the section first shown, unit addresses and the edition summary.
import { EDITIONS } from "../../scripture/catalog";
import { expandRange, readerAddress, type ReferenceRange } from "../../scripture/references";
import { panelAddress, type PanelMode } from "../../reader/readerAddress";
import { isPublisherNoteUnit, type ReadingState, type ReviewedUnit } from "./reviewedUnits";

export const SELECTION_MESSAGES = {
  notInPassage: "That reviewed note is not available for this passage.",
  choosePublisherNote: "Choose a published publisher-note explanation.",
} as const;

const versesOf = (ranges: readonly ReferenceRange[]): Set<string> => new Set(ranges.flatMap(expandRange));

/** The units one of whose verses lies in the passage, in file order. */
export function unitsOfPassage<U extends { readonly ranges: readonly ReferenceRange[] }>(units: readonly U[], ranges: readonly ReferenceRange[]): U[] {
  const passage = versesOf(ranges);
  return units.filter((unit) => unit.ranges.some((range) => expandRange(range).some((verse) => passage.has(verse))));
}

/** The units a unit names as related, in file order. */
export function relatedUnitsOf(unit: ReviewedUnit, all: readonly ReviewedUnit[]): ReviewedUnit[] {
  return all.filter((other) => unit.relatedUnits.includes(other.id));
}

export interface UnitSelection {
  readonly publisherStudy: boolean;
  /** The units shown, the named one first. */
  readonly shown: readonly ReviewedUnit[];
  /** Outside publisher-note study, the passage's publisher-note units. */
  readonly noteLinks: readonly ReviewedUnit[];
}

/** The selection for the `unit` parameter and mode; throws the user's sentence when it cannot be made. */
export function selectUnits(passageUnits: readonly ReviewedUnit[], unitId: string | null, mode: PanelMode): UnitSelection {
  const named = unitId === null ? undefined : passageUnits.find((unit) => unit.id === unitId);
  if (unitId !== null && named === undefined) throw new Error(SELECTION_MESSAGES.notInPassage);
  const lone = passageUnits.length === 1 && isPublisherNoteUnit(passageUnits[0]!);
  const publisherStudy = mode === "notes" || (named !== undefined && isPublisherNoteUnit(named)) || lone;
  if (mode === "notes" && !(named !== undefined && isPublisherNoteUnit(named))) throw new Error(SELECTION_MESSAGES.choosePublisherNote);
  const candidates = publisherStudy
    ? passageUnits.filter((unit) => isPublisherNoteUnit(unit) && (named === undefined || unit === named))
    : passageUnits.filter((unit) => !isPublisherNoteUnit(unit));
  const shown = named !== undefined && candidates.includes(named) ? [named, ...candidates.filter((unit) => unit !== named)] : candidates;
  return { publisherStudy, shown, noteLinks: publisherStudy ? [] : passageUnits.filter(isPublisherNoteUnit) };
}

export type ComparisonSection = "explanation" | "readings" | "sources";

export function firstSection(mode: PanelMode, comparisonSection: string | null, unitNamed: boolean, publisherStudy: boolean): ComparisonSection {
  if (mode !== "notes" && !publisherStudy && comparisonSection === "readings") return "readings";
  if (unitNamed || mode === "notes" || publisherStudy) return "explanation";
  return "readings";
}

/** The reader address of the unit with its panel, in the edition (BSB when none). */
export function unitAddress(unit: { readonly id: string; readonly ranges: readonly ReferenceRange[]; readonly presentation?: string }, editionId = "BSB"): string {
  return panelAddress(readerAddress(unit.ranges, editionId), isPublisherNoteUnit(unit) ? "notes" : "compare", unit.id);
}

const STATE_LABELS: Readonly<Record<ReadingState, string>> = {
  present: "Prints reading",
  absent: "Omits reading",
  bracketed: "Brackets reading",
  relocated: "Relocates reading",
  mixed: "Mixed across range",
};

export type SummaryRow =
  | { readonly editionId: string; readonly name: string; readonly label: string }
  | { readonly editionId: string; readonly name: string; readonly missing: string };

export interface EditionSummary {
  readonly rows: readonly SummaryRow[];
  readonly lines: readonly string[];
}

export const missingReadingMessage = (editionId: string, unitId: string): string => `Missing ${editionId} reading for ${unitId}`;

/** One row per catalog edition, in catalog order, and the lines below the list. */
export function editionSummary(unit: ReviewedUnit): EditionSummary {
  const rows = EDITIONS.map((edition): SummaryRow => {
    const reading = unit.readings.find((candidate) => candidate.editionId === edition.editionId);
    if (reading === undefined) return { editionId: edition.editionId, name: edition.name, missing: missingReadingMessage(edition.editionId, unit.id) };
    return { editionId: edition.editionId, name: edition.name, label: STATE_LABELS[reading.focus?.state ?? reading.state] };
  });
  const allPresent = EDITIONS.every((edition) => unit.readings.some((reading) => reading.editionId === edition.editionId && reading.state === "present"));
  const lines = [
    ...(allPresent ? ["All seven print a reading here; compare their exact words below."] : []),
    ...(isPublisherNoteUnit(unit) ? ["The publisher note reports an alternative; it is not another displayed edition reading."] : []),
    "Seven frozen editions only. Edition agreement is not manuscript evidence.",
  ];
  return { rows, lines };
}
