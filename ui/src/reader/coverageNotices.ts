// Coverage notices above a chapter: verses that are absent, bracketed or placed elsewhere in the edition.

import { displayPassage, type ReferenceRange } from "../scripture/references";
import type { CoverageEntry } from "../scripture/chapterData";
import type { ReviewedUnitRef } from "./reviewedUnit";
import { unitsOnVerse } from "./unitRanges";

export interface CoverageNotice {
  /** The absent verse's Reference, so that scrolling to the selection finds it; else null. */
  id: string | null;
  label: string;
  text: string;
  units: ReviewedUnitRef[];
  noteIds: string[];
}

function isPlainlyPresent(entry: CoverageEntry): boolean {
  return entry.textState === "present" && (entry.placements ?? []).every((p) => p.mappingType === "exact");
}

function verseNumber(reference: string): number {
  return Number(reference.split(".")[2]);
}

function noticeText(entry: CoverageEntry, edition: string): string {
  const placements = entry.placements ?? [];
  let text =
    entry.textState === "absent"
      ? `is not in the ${edition} main text. Context follows. `
      : entry.textState === "bracketed"
        ? "is within brackets in this source. The original brackets are retained. "
        : "has an edition-specific numbering or placement relationship. ";
  if (entry.textState !== "bracketed" && placements.length > 0) {
    text += `Source: ${placements.map((p) => p.sourceRef).join(", ")}. `;
    text +=
      entry.textState === "relocated"
        ? "The source chapter is included below. "
        : "Joined or split verses are shown in their full source context. ";
  }
  return text;
}

/**
 * The notices of one chapter: entries of selected verses (or, with nothing selected, absent verses
 * that a reviewed unit covers) that are not plainly present; consecutive bracketed verses merge.
 */
export function coverageNotices(
  coverage: readonly CoverageEntry[],
  selected: ReadonlySet<string>,
  units: readonly ReviewedUnitRef[],
  edition: string,
): CoverageNotice[] {
  const chosen = coverage.filter((entry) => {
    const wanted =
      selected.size > 0
        ? selected.has(entry.anchor)
        : entry.textState === "absent" && unitsOnVerse(units, entry.anchor).length > 0;
    return wanted && !isPlainlyPresent(entry);
  });

  const groups: CoverageEntry[][] = [];
  for (const entry of chosen) {
    const group = groups.at(-1);
    const last = group?.at(-1);
    const mergesWithLast =
      group !== undefined &&
      last !== undefined &&
      last.textState === "bracketed" &&
      entry.textState === "bracketed" &&
      verseNumber(entry.anchor) === verseNumber(last.anchor) + 1;
    if (mergesWithLast) group.push(entry);
    else groups.push([entry]);
  }

  return groups.map((group) => {
    const first = group[0]!;
    const range: ReferenceRange = { start: first.anchor, end: group.at(-1)!.anchor };
    const unitIds = new Set<string>();
    const groupUnits: ReviewedUnitRef[] = [];
    for (const entry of group) {
      for (const unit of unitsOnVerse(units, entry.anchor)) {
        if (!unitIds.has(unit.id)) groupUnits.push(unit);
        unitIds.add(unit.id);
      }
    }
    return {
      id: first.textState === "absent" ? first.anchor : null,
      label: displayPassage([range]),
      text: noticeText(first, edition),
      units: groupUnits,
      noteIds: group.flatMap((entry) => entry.publisherNoteIds),
    };
  });
}
