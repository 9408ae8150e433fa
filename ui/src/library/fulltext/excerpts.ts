// The excerpt of a matching block: a window of the block's text around its first highlight.
import { highlightRanges } from "./highlightRanges";

export const EXCERPTS_PER_HIT = 5;
export const EXCERPT_LEAD = 90;
export const EXCERPT_LENGTH = 360;

export function excerptText(text: string, query: string): string {
  const first = highlightRanges(text, query)[0];
  const start = first === undefined ? 0 : Math.max(0, first.start - EXCERPT_LEAD);
  const end = Math.min(text.length, start + EXCERPT_LENGTH);
  return `${start > 0 ? "…" : ""}${text.slice(start, end)}${end < text.length ? "…" : ""}`;
}
