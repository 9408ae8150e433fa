// What the reader needs of a reviewed commentary unit: its identity, title, ranges and presentation.

export interface ReviewedUnitRef {
  id: string;
  title: string;
  ranges: readonly { start: string; end: string }[];
  presentation?: string;
}

/** "notes" for a unit that explains a publisher's footnote, else "compare". */
export function unitPanelMode(unit: ReviewedUnitRef): "notes" | "compare" {
  return unit.presentation === "publisher-note" ? "notes" : "compare";
}

export function unitMarkerLabel(unit: ReviewedUnitRef): string {
  return `Calvenor commentary: ${unit.title}`;
}
