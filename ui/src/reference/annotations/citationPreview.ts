// The texts of a citation's preview popup and the address and tooltip of a citation.
import { displayReference, readerAddress, type ReferenceRange } from "../../scripture/references";

export const PREVIEW_TEXTS = {
  loading: "Loading BSB preview…",
  empty: "BSB verse text is unavailable at this reference.",
  failed: "BSB preview is unavailable. Open the passage to retry.",
  openingVerse: "Opening verse of the cited range",
} as const;

export const previewHeading = (range: ReferenceRange): string => `BSB · ${displayReference(range.start)}`;

/** The BSB reader address of a cited range, or null when the range is not a readable passage. */
export function citationAddress(range: ReferenceRange): string | null {
  try {
    return readerAddress([range], "BSB");
  } catch {
    // A range the reference registry refuses stays an unlinked citation.
    return null;
  }
}

export const unverifiedCitationTitle = (sourceRef: string): string =>
  `Source reference ${sourceRef}; no verified correspondence to the reader registry.`;
