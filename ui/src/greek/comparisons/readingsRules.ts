// The readings section's rules: the addresses its choices write, the edition groups in order and
// the sentence of a textual unit's focus.
import { findEdition } from "../../scripture/catalog";
import { readerAddress, type ReferenceRange } from "../../scripture/references";
import { joinAddress } from "../../reader/readerAddress";
import type { ComparedEdition } from "../panel/editionChoice";
import type { ComparisonLayout } from "../panel/studyPanelRules";
import { COMPARE_TEXTS, FOCUS_SENTENCES } from "./compareTexts";
import type { ReadingState } from "./reviewedUnits";

/** The address after a change of layout or edition choice (written with a history replace). */
export function displayChoiceAddress(pathname: string, search: string, layout: ComparisonLayout, chosen: readonly string[], all: readonly string[]): string {
  const params = new URLSearchParams(search);
  if (layout === "comfortable") params.set("comparisonLayout", "comfortable");
  else params.delete("comparisonLayout");
  if (all.every((id) => chosen.includes(id))) params.delete("compareEditions");
  else params.set("compareEditions", all.filter((id) => chosen.includes(id)).join(","));
  return joinAddress(pathname, params);
}

const CARRIED = ["unit", "compareEditions", "comparisonLayout"] as const;

/** "Make this the main edition": the passage in that edition on the readings, choices carried over. */
export function mainEditionAddress(search: string, ranges: readonly ReferenceRange[], editionId: string): string {
  const current = new URLSearchParams(search);
  const target = new URL(readerAddress(ranges, editionId), "http://orlenta.invalid");
  target.searchParams.set("panel", "compare");
  target.searchParams.set("comparisonSection", "readings");
  for (const name of CARRIED) {
    const value = current.get(name);
    if (value !== null) target.searchParams.set(name, value);
  }
  return joinAddress(target.pathname, target.searchParams);
}

export interface EditionGroup<E> {
  readonly name: string;
  readonly editions: readonly E[];
}

const GROUP_ORDER = ["Critical/Eclectic", "Byzantine Majority", "Textus Receptus"] as const;

/** The groups with at least one chosen edition, in order; one English group for an Old Testament passage. */
export function editionGroups<E extends { readonly edition: ComparedEdition }>(chosen: readonly E[], oldTestament: boolean): EditionGroup<E>[] {
  if (oldTestament) return chosen.length > 0 ? [{ name: COMPARE_TEXTS.englishGroup, editions: chosen }] : [];
  return GROUP_ORDER.map((name) => ({ name, editions: chosen.filter((item) => findEdition(item.edition.id)?.group === name) })).filter((group) => group.editions.length > 0);
}

export function focusSentence(state: ReadingState): string {
  if (state === "absent") return FOCUS_SENTENCES.absent;
  if (state === "bracketed") return FOCUS_SENTENCES.bracketed;
  return FOCUS_SENTENCES.other;
}
