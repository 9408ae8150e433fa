// Old Testament passage analysis: the canonical chapter files of the passage's verses (all at once),
// their segments anchored in the passage, and a placeholder for every verse none anchors.
import { isOldTestament } from "../../scripture/canon";
import { displayReference, expandRange, type ReferenceRange } from "../../scripture/references";
import { ScriptureError } from "../../scripture/scriptureError";
import type { AnalysisSegment } from "../greekToken";
import type { CanonicalFiles } from "./canonicalFiles";
import { placeholderSourceBook } from "./septuagintBooks";
import { SEPTUAGINT_MESSAGES } from "./septuagintMessages";

export type PassageSegment = AnalysisSegment & { readonly sourceBook?: string };

const chapterPathOf = (reference: string): string => {
  const [book, chapter] = reference.split(".");
  return `${book}/${chapter}.json`;
};

export function placeholderSegment(reference: string): PassageSegment {
  return {
    sourceBook: placeholderSourceBook(reference.split(".")[0] ?? ""),
    sourceRef: reference,
    sourceLabel: `${displayReference(reference)} · correspondence unavailable`,
    anchors: [reference],
    text: "",
    status: "unavailable",
    reason: SEPTUAGINT_MESSAGES.placeholderReason,
    tokens: [],
  };
}

export async function septuagintPassage(ranges: readonly ReferenceRange[], files: CanonicalFiles): Promise<readonly PassageSegment[]> {
  const verses = ranges.flatMap(expandRange);
  if (!verses.every((verse) => isOldTestament(verse.split(".")[0] ?? ""))) {
    throw new ScriptureError("unsupported-capability", SEPTUAGINT_MESSAGES.oneTestament);
  }
  const paths = [...new Set(verses.map(chapterPathOf))];
  const chapters = await Promise.all(paths.map((path) => files.segments(path)));
  const wanted = new Set(verses);
  const seen = new Set<string>();
  const kept: PassageSegment[] = [];
  for (const segment of chapters.flat()) {
    if (seen.has(segment.sourceRef) || !segment.anchors.some((anchor) => wanted.has(anchor))) continue;
    seen.add(segment.sourceRef);
    kept.push(segment);
  }
  const anchored = new Set(kept.flatMap((segment) => segment.anchors));
  return [...kept, ...verses.filter((verse) => !anchored.has(verse)).map(placeholderSegment)];
}
