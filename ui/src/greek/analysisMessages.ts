// The sentences of the Greek analysis loaders, exactly as the user reads them.
import { bookByCode } from "../scripture/canon";
import { ScriptureError } from "../scripture/scriptureError";

export const ANALYSIS_MESSAGES = {
  load: "The local analysis data could not be loaded.",
  releasesDiffer: "Analysis and Scripture releases do not match.",
  releaseMismatch: "Analysis release mismatch.",
  incompleteChapter: "Analysis chapter data is incomplete.",
  invalidLemma: "Invalid lemma identifier",
  incompleteLemma: "Lemma occurrence data is incomplete.",
  dictionaryMismatch: "Dictionary entry mismatch.",
  notInstalled: "Greek word analysis is not installed in this build.",
  invalidOccurrence: "Invalid occurrence source reference",
  occurrenceRelease: "Occurrence analysis release mismatch",
  occurrenceMismatch: "Occurrence does not match its stored source token",
  invalidSeptuagintOccurrence: "Invalid Septuagint occurrence path",
  septuagintOccurrenceMismatch: "Septuagint occurrence mismatch",
} as const;

/** Every failure of the analysis loaders: the data the user asked for is unavailable. */
export const analysisError = (message: string): ScriptureError => new ScriptureError("unavailable-data", message);

/** A passage touching a book whose chapter analysis this build does not hold. */
export function bookNotInstalledMessage(book: string): string {
  return `Greek word analysis for ${bookByCode(book)?.name ?? book} is not installed in this build.`;
}
