// The historical Strong's dictionary entry of a raw Strong's field, with its reading guide.
import type { AnalysisFiles } from "./analysisFiles";
import { ANALYSIS_MESSAGES, analysisError } from "./analysisMessages";
import type { DictionaryEntry } from "./greekToken";
import { readingGuide } from "./readingGuide";
import { dictionaryNumber } from "./strongsNumbers";

/** The entry, or null without any request when the field names no number from 1 to 5,624. */
export async function loadDictionaryEntry(strongs: string, files: AnalysisFiles): Promise<DictionaryEntry | null> {
  const number = dictionaryNumber(strongs);
  if (number === null) return null;
  if (files.release.coverage === null) throw analysisError(ANALYSIS_MESSAGES.notInstalled);
  const document = (await files.load(`lexicon/G${number}.json`)) as Record<string, unknown> | null;
  const fields = ["headword", "text", "originalXml", "sourceId"] as const;
  if (document?.id !== `G${number}` || !fields.every((field) => typeof document[field] === "string")) {
    throw analysisError(ANALYSIS_MESSAGES.dictionaryMismatch);
  }
  const entry = document as unknown as Omit<DictionaryEntry, "transliteration" | "pronunciation">;
  return { ...entry, ...readingGuide(entry.originalXml) };
}
