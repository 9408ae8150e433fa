// Small reviewed files for tests.
import type { ReviewedRecord } from "./reviewedRecords";
import { EXPANDED_RELEASE, LABELLED_CONNECTION_RELEASE, LABELS_RELEASE } from "./reviewedRecords";

export const REVIEWER = "reviewer-1";
export const BATCH_HASH = "c".repeat(64);

export function reviewedRecord(id: string, connectionIds: string[], extra: Partial<ReviewedRecord> = {}): ReviewedRecord {
  return {
    id,
    kind: "quotation",
    connectionIds,
    ntRanges: [{ start: "MAT.2.15", end: "MAT.2.15" }],
    otRanges: [{ start: "HOS.11.1", end: "HOS.11.1" }],
    displayNtRanges: [{ start: "MAT.2.14", end: "MAT.2.15" }],
    author: "An author",
    sourceObservation: "Matthew cites Hosea.",
    interpretation: "A direct quotation.",
    evidence: [{ releaseId: "bsb-2026-09-05-m2-v1", sourceRef: "MAT.2.15", text: "Out of Egypt I called My Son." }],
    approval: { reviewerId: REVIEWER, contentHash: "d".repeat(64), reviewedAt: "2026-10-07" },
    ...extra,
  };
}

export const labelsFile = (records: readonly unknown[]) => ({ schemaVersion: 1, releaseId: LABELS_RELEASE, connectionRelease: LABELLED_CONNECTION_RELEASE, records });

export const expandedFile = (records: readonly unknown[]) => ({
  schemaVersion: 1,
  releaseId: EXPANDED_RELEASE,
  reviewBatch: "expanded-connection-review-2026-10-07-v3",
  reviewBatchHash: BATCH_HASH,
  records,
});
