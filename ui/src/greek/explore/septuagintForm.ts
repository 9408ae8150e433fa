// Septuagint form of Explore Greek: what a source verse says about its English correspondence.
import { displayReference } from "../../scripture/references";
import type { AnalysisSegment } from "../greekToken";

export interface SeptuagintSegment extends AnalysisSegment {
  readonly alignment?: { readonly method?: string; readonly flag?: string } | null;
  readonly glossAligned?: boolean;
}

/** "Corresponds to <anchors> · <method>." with the mapping and gloss notes. */
export function correspondence(segment: SeptuagintSegment): string {
  const anchors = segment.anchors.map(displayReference).join(", ");
  let text = `Corresponds to ${anchors} · ${segment.alignment?.method || "source mapping"}.`;
  if (segment.alignment?.flag) text += ` Upstream mapping note: ${segment.alignment.flag}. Wording may substantially differ.`;
  if (segment.glossAligned === false) text += " Gloss alignment unavailable for this source verse.";
  return text;
}

/** The Greek research view of the source verse, or null without one. */
export function greekMainViewAddress(segment: AnalysisSegment | null): string | null {
  return segment === null ? null : `/greek?verse=${encodeURIComponent(segment.sourceRef)}`;
}

/** The source verse number of "genesis/1:1" or "GEN.1.1". */
export function sourceVerseNumber(sourceRef: string): string {
  return sourceRef.split(/[:.]/).at(-1) ?? sourceRef;
}
