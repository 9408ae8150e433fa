// The comparison's layout and edition choice from the address, and the editions it compares.
import { editionsForPassage } from "../../scripture/catalog";
import type { ReferenceRange } from "../../scripture/references";
import type { ComparisonLayout } from "./studyPanelRules";
import { touchesOldTestament } from "./studyPanelRules";

export const SEPTUAGINT_PSEUDO_EDITION = { id: "lxx-rahlfs", name: "Septuagint · Rahlfs 1935" } as const;

export interface ComparedEdition {
  readonly id: string;
  readonly name: string;
}

export function comparisonLayout(params: URLSearchParams): ComparisonLayout {
  return params.get("comparisonLayout") === "comfortable" ? "comfortable" : "compact";
}

/** The catalog's editions for the passage, with the Septuagint at the end for an Old Testament passage. */
export function comparisonEditions(ranges: readonly ReferenceRange[]): readonly ComparedEdition[] {
  const editions: ComparedEdition[] = editionsForPassage(ranges).map((edition) => ({ id: edition.editionId, name: edition.name }));
  return touchesOldTestament(ranges) ? [...editions, SEPTUAGINT_PSEUDO_EDITION] : editions;
}

/** The editions named by `compareEditions` that the passage has; all of them when none is named or available. */
export function compareEditions(params: URLSearchParams, ranges: readonly ReferenceRange[]): readonly ComparedEdition[] {
  const all = comparisonEditions(ranges);
  const named = new Set((params.get("compareEditions") ?? "").split(",").map((id) => id.trim()).filter(Boolean));
  const chosen = all.filter((edition) => named.has(edition.id));
  return chosen.length > 0 ? chosen : all;
}
