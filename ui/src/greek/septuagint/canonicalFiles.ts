// Files of the canonical Septuagint release: one pending result per path for the run, forgotten on
// failure; a chapter file is checked against the count table before it is used.
import type { ContentFetch } from "../../content/loadDocument";
import { PendingCache } from "../../content/pendingCache";
import { analysisError } from "../analysisMessages";
import type { AnalysisSegment } from "../greekToken";
import { SEPTUAGINT_MESSAGES } from "./septuagintMessages";
import { isObject, releaseJson, type Json } from "./releaseJson";
import { SEPTUAGINT_RELEASE_ID, type SeptuagintRelease } from "./septuagintRelease";

export const CHAPTER_PATH = /^[A-Z0-9]{3}\/[0-9]+\.json$/;


/** Whether every token of a full-form segment is an object whose slice of the text is its surface. */
export function tokensMatchText(segment: Json): boolean {
  const { text, tokens } = segment;
  if (typeof text !== "string" || !Array.isArray(tokens)) return false;
  return tokens.every(
    (token) =>
      isObject(token) &&
      typeof token.surface === "string" &&
      typeof token.start === "number" &&
      typeof token.end === "number" &&
      text.slice(token.start, token.end) === token.surface,
  );
}

const isSegment = (value: unknown): boolean => isObject(value) && Array.isArray(value.anchors) && tokensMatchText(value);

export class CanonicalFiles {
  private readonly cache = new PendingCache<Json>();

  constructor(
    readonly release: SeptuagintRelease,
    private readonly fetch?: ContentFetch,
  ) {}

  /** A parsed file of the release with its identity checked (chapter files also against the table). */
  load(path: string): Promise<Json> {
    return this.cache.get(path, async () => {
      const chapter = CHAPTER_PATH.test(path);
      const expected = this.release.segmentCount(path);
      // A chapter the table lacks is never requested.
      if (chapter && expected === undefined) throw analysisError(SEPTUAGINT_MESSAGES.canonicalChapter);
      const document = await releaseJson(SEPTUAGINT_RELEASE_ID, path, SEPTUAGINT_MESSAGES.canonicalLoad, this.fetch);
      if (document.releaseId !== SEPTUAGINT_RELEASE_ID) throw analysisError(SEPTUAGINT_MESSAGES.canonicalRelease);
      if (chapter && !(Array.isArray(document.segments) && document.segments.length === expected && document.segments.every(isSegment))) {
        throw analysisError(SEPTUAGINT_MESSAGES.canonicalChapter);
      }
      return document;
    });
  }

  /** The segments of a chapter file or of `unpaired.json`. */
  async segments(path: string): Promise<readonly AnalysisSegment[]> {
    const document = await this.load(path);
    if (!Array.isArray(document.segments) || !document.segments.every(isSegment)) throw analysisError(SEPTUAGINT_MESSAGES.canonicalChapter);
    return document.segments as AnalysisSegment[];
  }
}
