// Where the query's groups occur in a text, as merged UTF-16 ranges.
import { parseQuery } from "./queryParser";
import { tokenize } from "./tokenizer";

export interface TextRange {
  readonly start: number;
  readonly end: number;
}

export function highlightRanges(text: string, query: string): TextRange[] {
  const parsed = parseQuery(query);
  if (!parsed.ok) return [];
  const tokens = tokenize(text);
  const ranges: TextRange[] = [];
  for (const group of parsed.groups) {
    for (let start = 0; start + group.length <= tokens.length; start += 1) {
      if (group.every((value, i) => tokens[start + i]!.value === value)) {
        ranges.push({ start: tokens[start]!.start, end: tokens[start + group.length - 1]!.end });
      }
    }
  }
  ranges.sort((a, b) => a.start - b.start);
  const merged: TextRange[] = [];
  for (const range of ranges) {
    const last = merged[merged.length - 1];
    if (last !== undefined && range.start <= last.end) merged[merged.length - 1] = { start: last.start, end: Math.max(last.end, range.end) };
    else merged.push(range);
  }
  return merged;
}

export interface MarkedPiece {
  readonly text: string;
  readonly marked: boolean;
}

/** The part of a text from `offset` on cut into marked and unmarked pieces by the ranges. */
export function markPieces(text: string, ranges: readonly TextRange[], offset = 0): MarkedPiece[] {
  const pieces: MarkedPiece[] = [];
  let cursor = 0;
  for (const range of ranges) {
    const start = Math.max(range.start - offset, cursor);
    const end = Math.min(range.end - offset, text.length);
    if (end <= start) continue;
    if (start > cursor) pieces.push({ text: text.slice(cursor, start), marked: false });
    pieces.push({ text: text.slice(start, end), marked: true });
    cursor = end;
  }
  if (cursor < text.length) pieces.push({ text: text.slice(cursor), marked: false });
  return pieces;
}
