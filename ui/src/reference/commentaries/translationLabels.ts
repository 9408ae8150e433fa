// Lenski translation labels: which paragraphs of a chapter are Lenski's own translation of the
// text. Every file is pinned by the built-in digest table; any failure leaves the chapter unlabelled.
import { ContentError } from "../../content/contentError";
import { asRecord } from "../../content/documentChecks";
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { pinnedDigest, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";

export const LABELS_RELEASE_ID = "lenski-labels-2026-10-19-v1";
const LABELS_DIRECTORY = `/library/${LABELS_RELEASE_ID}`;

export const LABEL_MESSAGES = {
  unavailable: "Translation labeling unavailable",
  mismatch: "Translation labeling mismatch",
  source: "Translation source mismatch",
} as const;

const LABEL_FILE = /^[A-Z0-9]{3}\.[1-9]\d*\.json$/;

export type TranslationLabelLoader = (file: string, sourceSha256: string, signal?: AbortSignal) => Promise<readonly number[]>;

export function createTranslationLabelLoader(options: { fetch?: ContentFetch; profile?: ReleaseProfile } = {}): TranslationLabelLoader {
  const profile = options.profile ?? releaseProfile;
  return async (file, sourceSha256, signal) => {
    const expectedSha256 = LABEL_FILE.test(file) ? pinnedDigest(`${LABELS_DIRECTORY}/${file}`, profile) : undefined;
    if (expectedSha256 === undefined) throw new ContentError(LABEL_MESSAGES.unavailable);
    return loadDocument(`${LABELS_DIRECTORY}/${file}`, {
      messages: { load: LABEL_MESSAGES.unavailable, integrity: LABEL_MESSAGES.mismatch },
      expectedSha256,
      check: (document) => {
        const labels = asRecord(document, LABEL_MESSAGES.source);
        if (labels.sourceSha256 !== sourceSha256) throw new ContentError(LABEL_MESSAGES.source);
        return Array.isArray(labels.translations) ? labels.translations.filter((index): index is number => Number.isInteger(index)) : [];
      },
      ...(signal ? { signal } : {}),
      ...(options.fetch ? { fetch: options.fetch } : {}),
    });
  };
}
