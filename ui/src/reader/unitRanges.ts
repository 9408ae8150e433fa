// Which reviewed units touch a verse or a chapter.

import { compareReferences, wholeChapter } from "../scripture/references";
import type { ReviewedUnitRef } from "./reviewedUnit";

export function unitsOnVerse(units: readonly ReviewedUnitRef[], reference: string): ReviewedUnitRef[] {
  return units.filter((unit) =>
    unit.ranges.some((range) => compareReferences(range.start, reference) <= 0 && compareReferences(reference, range.end) <= 0),
  );
}

export function unitsOnVerses(units: readonly ReviewedUnitRef[], references: readonly string[]): ReviewedUnitRef[] {
  return units.filter((unit) => references.some((reference) => unitsOnVerse([unit], reference).length > 0));
}

export function unitsInChapter(units: readonly ReviewedUnitRef[], book: string, chapter: number): ReviewedUnitRef[] {
  const whole = wholeChapter(book, chapter);
  return units.filter((unit) =>
    unit.ranges.some((range) => compareReferences(range.start, whole.end) <= 0 && compareReferences(whole.start, range.end) <= 0),
  );
}
