// A lemma with all its occurrences; Septuagint ids go to the Septuagint analysis.
import type { AnalysisFiles } from "./analysisFiles";
import { ANALYSIS_MESSAGES, analysisError } from "./analysisMessages";
import { isSeptuagintId, type LemmaFile } from "./greekToken";
import type { SeptuagintAnalysis } from "./septuagintAnalysis";

const LEMMA_ID = /^[0-9a-f]{20}$/;

const isHit = (value: unknown): boolean => {
  if (typeof value !== "object" || value === null) return false;
  const hit = value as Record<string, unknown>;
  return ["tokenId", "sourceRef", "anchor", "surface", "text"].every((field) => typeof hit[field] === "string");
};

export async function loadLemma(lemmaId: string, files: AnalysisFiles, septuagint: SeptuagintAnalysis): Promise<LemmaFile> {
  if (isSeptuagintId(lemmaId)) return septuagint.lemma(lemmaId);
  if (!LEMMA_ID.test(lemmaId)) throw analysisError(ANALYSIS_MESSAGES.invalidLemma);
  if (files.release.coverage === null) throw analysisError(ANALYSIS_MESSAGES.notInstalled);
  const document = (await files.load(`lemmas/${lemmaId}.json`)) as Record<string, unknown> | null;
  if (document?.releaseId !== files.release.releaseId) throw analysisError(ANALYSIS_MESSAGES.releaseMismatch);
  const { lemma, hits } = document;
  if (document.lemmaId !== lemmaId || typeof lemma !== "string" || !Array.isArray(hits) || !hits.every(isHit)) {
    throw analysisError(ANALYSIS_MESSAGES.incompleteLemma);
  }
  return document as unknown as LemmaFile;
}
