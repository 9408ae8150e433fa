// The rules of the annotated reading, as plain functions: the walk over a paragraph's
// annotations, abbreviations in plain text, the contents list, run-in headings and verse markers.
import type { AnnotationBlock, Citation, SeeLink } from "./annotationFile";

export type ReadingPiece =
  | { readonly kind: "plain"; readonly text: string; readonly start: number }
  | { readonly kind: "citation"; readonly citation: Citation }
  | { readonly kind: "see"; readonly see: SeeLink };

type Placed = { readonly kind: "citation"; readonly citation: Citation; readonly start: number; readonly end: number; readonly text: string } | { readonly kind: "see"; readonly see: SeeLink; readonly start: number; readonly end: number; readonly text: string };

/**
 * The paragraph from `from` on as plain text and annotations. Annotations go by start, the longer
 * first on equal starts; one is skipped when it starts before the cursor (overlaps one placed),
 * runs past the paragraph, or its text differs from the paragraph's characters there.
 */
export function walkParagraph(
  paragraph: string,
  citations: readonly Citation[],
  see: readonly SeeLink[],
  from = 0,
): ReadingPiece[] {
  const placed: Placed[] = [
    ...citations.map((citation): Placed => ({ kind: "citation", citation, start: citation.start, end: citation.end, text: citation.text })),
    ...see.map((link): Placed => ({ kind: "see", see: link, start: link.start, end: link.end, text: link.text })),
  ].sort((a, b) => a.start - b.start || b.end - a.end);
  const pieces: ReadingPiece[] = [];
  let cursor = from;
  for (const item of placed) {
    if (item.start < cursor || item.end > paragraph.length || paragraph.slice(item.start, item.end) !== item.text) continue;
    if (item.start > cursor) pieces.push({ kind: "plain", text: paragraph.slice(cursor, item.start), start: cursor });
    pieces.push(item.kind === "citation" ? { kind: "citation", citation: item.citation } : { kind: "see", see: item.see });
    cursor = item.end;
  }
  if (cursor < paragraph.length) pieces.push({ kind: "plain", text: paragraph.slice(cursor), start: cursor });
  return pieces;
}

export type TextPiece = { readonly text: string; readonly expansion?: string };

// A word of 2 to 8 letters opening with a capital A-Z.
const CAPITALISED_WORD = /(?<!\p{L})[A-Z]\p{L}{1,7}(?!\p{L})/gu;
const ALL_CAPITALS = /^[A-Z]+$/;

/** Plain text cut at abbreviations of the table written all in capitals ("AV", not "Av"). */
export function abbreviationPieces(text: string, table: ReadonlyMap<string, string> | null): TextPiece[] {
  if (table === null || table.size === 0) return [{ text }];
  const pieces: TextPiece[] = [];
  let cursor = 0;
  for (const match of text.matchAll(CAPITALISED_WORD)) {
    const word = match[0];
    const expansion = table.get(word);
    if (expansion === undefined || !ALL_CAPITALS.test(word)) continue;
    if (match.index > cursor) pieces.push({ text: text.slice(cursor, match.index) });
    pieces.push({ text: word, expansion });
    cursor = match.index + word.length;
  }
  if (cursor < text.length || pieces.length === 0) pieces.push({ text: text.slice(cursor) });
  return pieces;
}

const CONTENTS_KINDS: ReadonlySet<string> = new Set(["heading", "run-in", "outline"]);

/** The blocks listed under "On this page"; empty when two or fewer remain. */
export function contentsBlocks(blocks: readonly AnnotationBlock[], from: number, to: number): AnnotationBlock[] {
  const inRange = blocks.filter((block) => block.paragraph >= from && block.paragraph < to && CONTENTS_KINDS.has(block.kind));
  const kept = inRange.some((block) => block.kind !== "outline") ? inRange.filter((block) => block.kind !== "outline") : inRange;
  return kept.length > 2 ? kept : [];
}

/** A run-in paragraph's heading (with "." when the text after it opens with one) and where its body starts. */
export function runInParts(paragraph: string, block: AnnotationBlock): { heading: string; bodyStart: number } {
  const headingEnd = Math.min(block.headingEnd ?? 0, paragraph.length);
  const heading = block.heading ?? paragraph.slice(0, headingEnd);
  return paragraph.startsWith(".", headingEnd) ? { heading: `${heading}.`, bodyStart: headingEnd + 1 } : { heading, bodyStart: headingEnd };
}

// One to three digits, further numbers after commas or dashes, then ")" and a blank.
const VERSE_MARKER = /^(\d{1,3}(?:\s*[,\u002D\u2013\u2014]\s*\d{1,3})*)\) /;

/** The verse marker a translation paragraph opens with ("3, 4) ") and where the text goes on. */
export function verseMarker(paragraph: string): { numbers: string; textStart: number } | null {
  const match = VERSE_MARKER.exec(paragraph);
  return match ? { numbers: match[1]!, textStart: match[0].length } : null;
}
