// The reviewed evidence under a selected connection: one collapsed block per record that lists it.
import type { ConnectionRecord } from "../connections/connectionRecords";
import type { ReviewedRecords } from "../connections/reviewedConnections";
import type { ReviewedRecord } from "./reviewedRecords";

export const REVIEWER_NAME = "Tavelin";

export function ReviewedEvidence({ connection, records }: { readonly connection: ConnectionRecord; readonly records: ReviewedRecords }) {
  return (
    <>
      {records.listing(connection.id).map((record) => (
        <EvidenceBlock key={record.id} record={record} />
      ))}
    </>
  );
}

export function EvidenceBlock({ record }: { readonly record: ReviewedRecord }) {
  return (
    <details className="reviewed-evidence">
      <summary>{`Reviewed ${record.kind} · evidence and scope`}</summary>
      <p>{record.sourceObservation}</p>
      <p>{`Editorial judgment: ${record.interpretation}`}</p>
      <h5>Reviewed source evidence · BSB</h5>
      {record.evidence.map((quote, index) => (
        <blockquote key={index}>
          <p>{quote.text}</p>
          <footer>{`${quote.sourceRef} · ${quote.releaseId}`}</footer>
        </blockquote>
      ))}
      <p>{`Observation author: ${record.author}. Reviewed by ${REVIEWER_NAME} · ${record.approval.reviewedAt}`}</p>
      <p>
        <small>{`Approval hash: ${record.approval.contentHash}`}</small>
      </p>
    </details>
  );
}
