// One JSON object of a Septuagint release; every failure to read it is the family's own sentence.
import { contentPath } from "../../content/contentPath";
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { isScriptureError } from "../../scripture/scriptureError";
import { analysisError } from "../analysisMessages";
import { SEPTUAGINT_ROOT } from "./septuagintRelease";

export type Json = Record<string, unknown>;
export const isObject = (value: unknown): value is Json => typeof value === "object" && value !== null && !Array.isArray(value);

export async function releaseJson(releaseId: string, path: string, loadMessage: string, fetch?: ContentFetch): Promise<Json> {
  try {
    const document = await loadDocument(contentPath(SEPTUAGINT_ROOT, releaseId, path), {
      messages: { load: loadMessage },
      check: (value) => value,
      ...(fetch ? { fetch } : {}),
    });
    if (!isObject(document)) throw analysisError(loadMessage);
    return document;
  } catch (error) {
    if (isScriptureError(error)) throw error;
    throw analysisError(loadMessage);
  }
}
