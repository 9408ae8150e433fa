// The records in use as the connections panel asks for them.
import type { ReviewedRecords } from "../connections/reviewedConnections";
import type { ReviewedRecord } from "./reviewedRecords";

export function reviewedRecordsOf(records: readonly ReviewedRecord[]): ReviewedRecords {
  return {
    count: records.length,
    listing: (connectionId) => records.filter((record) => record.connectionIds.includes(connectionId)),
    classification(connectionId) {
      const record = records.find((candidate) => candidate.connectionIds.includes(connectionId));
      if (record === undefined) return undefined;
      return record.displayNtRanges === undefined
        ? { kind: record.kind }
        : { kind: record.kind, display: { newTestament: record.displayNtRanges, oldTestament: record.otRanges } };
    },
  };
}
