// A Septuagint lemma file: id form, checks, hits in canonical order of their anchors.
import { compareReferences, isReference } from "../../scripture/references";
import { analysisError } from "../analysisMessages";
import type { LemmaFile, LemmaHit } from "../greekToken";
import type { CanonicalFiles } from "./canonicalFiles";
import { isObject } from "./releaseJson";
import { SEPTUAGINT_MESSAGES } from "./septuagintMessages";

const SEPTUAGINT_LEMMA_ID = /^lxx-[0-9a-f]{20}$/;

export type SeptuagintHit = LemmaHit & { readonly chapterPath: string; readonly start: number; readonly end?: number };

const isHit = (value: unknown): boolean =>
  isObject(value) &&
  typeof value.tokenId === "string" &&
  value.tokenId.startsWith("lxx-") &&
  typeof value.chapterPath === "string" &&
  typeof value.text === "string" &&
  typeof value.surface === "string";

export async function septuagintLemma(lemmaId: string, files: CanonicalFiles): Promise<LemmaFile> {
  if (!SEPTUAGINT_LEMMA_ID.test(lemmaId)) throw analysisError(SEPTUAGINT_MESSAGES.invalidLemma);
  const document = await files.load(`lemmas/${lemmaId}.json`);
  const { hits } = document;
  if (document.lemmaId !== lemmaId || !Array.isArray(hits) || !hits.every(isHit)) throw analysisError(SEPTUAGINT_MESSAGES.incompleteLemma);
  const checked = hits as SeptuagintHit[];
  if (!checked.every((hit) => typeof hit.anchor === "string" && isReference(hit.anchor))) throw analysisError(SEPTUAGINT_MESSAGES.incompleteLemma);
  const sorted = [...checked].sort((a, b) => compareReferences(a.anchor, b.anchor) || (a.start ?? 0) - (b.start ?? 0));
  return { ...(document as unknown as LemmaFile), hits: sorted };
}
