// Load reviewed records: both files requested together and always past the HTTP cache, so a panel
// opened later sees a corrected release.
import { contentPath } from "../../content/contentPath";
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { releaseCount, releaseFact, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { CONNECTIONS_ROOT } from "../connections/connectionRecords";
import { checkExpanded, checkLabels, EXPANDED_RELEASE, expandedKey, LABELS_RELEASE, recordsInUse, REVIEWED_MESSAGES, type ReviewedRecord } from "./reviewedRecords";

export interface LoadReviewedOptions {
  readonly profile?: ReleaseProfile;
  readonly fetch?: ContentFetch;
  readonly signal?: AbortSignal;
}

export async function loadReviewedRecords(options: LoadReviewedOptions = {}): Promise<ReviewedRecord[]> {
  const profile = options.profile ?? releaseProfile;
  const facts = {
    reviewBatchHash: releaseFact(expandedKey, "reviewBatchHash", profile),
    reviewerId: releaseFact(expandedKey, "reviewerId", profile),
    records: releaseCount(expandedKey, "records", profile),
  };
  const common = {
    bypassHttpCache: true,
    ...(options.signal ? { signal: options.signal } : {}),
    ...(options.fetch ? { fetch: options.fetch } : {}),
  };
  const [labels, expanded] = await Promise.all([
    loadDocument(contentPath(CONNECTIONS_ROOT, LABELS_RELEASE, "index.json"), {
      ...common,
      messages: { load: REVIEWED_MESSAGES.labelsUnavailable },
      check: (document) => checkLabels(document, facts.reviewerId),
    }),
    loadDocument(contentPath(CONNECTIONS_ROOT, EXPANDED_RELEASE, "index.json"), {
      ...common,
      messages: { load: REVIEWED_MESSAGES.expandedUnavailable },
      check: (document) => checkExpanded(document, facts),
    }),
  ]);
  return recordsInUse(expanded, labels);
}
