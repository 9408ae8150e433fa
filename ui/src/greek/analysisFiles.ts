// Files of the analysis release: one pending result per relative path for the whole run,
// shared by passage analysis, lemma and dictionary lookups and occurrence resolution.
import { contentPath } from "../content/contentPath";
import { loadDocument, type ContentFetch } from "../content/loadDocument";
import { PendingCache } from "../content/pendingCache";
import { isScriptureError } from "../scripture/scriptureError";
import { ANALYSIS_ROOT, type AnalysisRelease } from "./analysisRelease";
import { ANALYSIS_MESSAGES, analysisError } from "./analysisMessages";

export class AnalysisFiles {
  private readonly cache = new PendingCache<unknown>();

  constructor(
    readonly release: AnalysisRelease,
    private readonly fetch?: ContentFetch,
  ) {}

  /** The parsed file; a failed request or parse fails with the unavailable-data sentence and is forgotten. */
  load(relativePath: string): Promise<unknown> {
    return this.cache.get(relativePath, async () => {
      try {
        return await loadDocument(contentPath(ANALYSIS_ROOT, this.release.releaseId, relativePath), {
          messages: { load: ANALYSIS_MESSAGES.load },
          check: (document) => document,
          ...(this.fetch ? { fetch: this.fetch } : {}),
        });
      } catch (error) {
        if (isScriptureError(error)) throw error;
        throw analysisError(ANALYSIS_MESSAGES.load);
      }
    });
  }
}
