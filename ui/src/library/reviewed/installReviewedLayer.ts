// Makes the reviewed classifications part of the build: the connections panel loads them through
// its seam and draws their evidence.
import { installReviewedConnections } from "../connections/reviewedConnections";
import { loadReviewedRecords } from "./loadReviewedRecords";
import { reviewedRecordsOf } from "./reviewedLayer";
import { ReviewedEvidence } from "./ReviewedEvidence";

export function installReviewedLayer(): void {
  installReviewedConnections({
    load: async (signal) => reviewedRecordsOf(await loadReviewedRecords({ signal })),
    Evidence: ReviewedEvidence,
  });
}
