// The reader address that opens a passage in an edition.

import { REFERENCE_MESSAGES, parseReference, referenceError, type ReferenceRange } from "./referenceCore";

/** "/read/BOOK/C?translation=…&passage=…" of the first range's chapter with every range as START or START-END. */
export function readerAddress(ranges: readonly ReferenceRange[], edition = "BSB"): string {
  const first = ranges[0];
  if (first === undefined) throw referenceError(REFERENCE_MESSAGES.startAndEnd);
  const opening = parseReference(first.start);
  const passage = ranges.map((range) => (range.start === range.end ? range.start : `${range.start}-${range.end}`)).join(";");
  return (
    `/read/${opening.book.code}/${opening.chapter}` +
    `?translation=${encodeURIComponent(edition)}&passage=${encodeURIComponent(passage)}`
  );
}
