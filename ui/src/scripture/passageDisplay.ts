// Human-readable references and passages, and the quotation copied with them.

import { verseAtOrdinal } from "./canon";
import {
  REFERENCE_MESSAGES,
  isReference,
  parseReference,
  referenceError,
  referenceOrdinal,
  type ReferenceRange,
} from "./referenceCore";

/** "Name C:V" for a valid Reference, e.g. "John 3:16"; any other text unchanged. */
export function displayReference(reference: string): string {
  if (!isReference(reference)) return reference;
  const parsed = parseReference(reference);
  return `${parsed.book.name} ${parsed.chapter}:${parsed.verse}`;
}

function displayGroup(first: number, last: number): string {
  const start = verseAtOrdinal(first);
  const end = verseAtOrdinal(last);
  if (start === undefined || end === undefined) throw referenceError(REFERENCE_MESSAGES.outsideRegistry);
  const opening = `${start.book.name} ${start.chapter}:${start.verse}`;
  if (first === last) return opening;
  if (start.book !== end.book) return `${opening}–${end.book.name} ${end.chapter}:${end.verse}`;
  if (start.chapter !== end.chapter) return `${opening}–${end.chapter}:${end.verse}`;
  return `${opening}–${end.verse}`;
}

/** Merged display: duplicates removed, consecutive verses grouped across chapters and books, groups joined by "; ". */
export function displayPassage(ranges: readonly ReferenceRange[]): string {
  const spans = ranges.map((range) => {
    const first = referenceOrdinal(range.start);
    const last = referenceOrdinal(range.end);
    if (last < first) throw referenceError(REFERENCE_MESSAGES.endBeforeStart);
    return { first, last };
  });
  spans.sort((a, b) => a.first - b.first || a.last - b.last);

  const groups: { first: number; last: number }[] = [];
  for (const span of spans) {
    const current = groups[groups.length - 1];
    if (current !== undefined && span.first <= current.last + 1) current.last = Math.max(current.last, span.last);
    else groups.push({ ...span });
  }
  return groups.map((group) => displayGroup(group.first, group.last)).join("; ");
}

/** Copied text: the text, a blank line, the merged passage, " — " and the edition name. */
export function quotation(text: string, ranges: readonly ReferenceRange[], editionName: string): string {
  return `${text}\n\n${displayPassage(ranges)} — ${editionName}`;
}

/** Segment texts trimmed, empty ones left out, joined by single spaces. */
export function joinedText(segments: readonly { readonly text: string }[]): string {
  return segments
    .map((segment) => segment.text.trim())
    .filter((text) => text !== "")
    .join(" ");
}
