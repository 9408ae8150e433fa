// Reviewed classifications of connection records: the checks of the labels file and the expanded
// file, and the records in use (expanded records first, then the label records they do not cover).
import { ContentError } from "../../content/contentError";
import { rangeTestament } from "../connections/connectionRecords";
import type { ReviewedKind } from "../connections/connectionPairs";
import type { ReferenceRange } from "../../scripture/references";

export const LABELS_RELEASE = "reviewed-labels-2026-10-07-v1";
export const EXPANDED_RELEASE = "reviewed-connections-2026-10-07-v2";
export const LABELLED_CONNECTION_RELEASE = "bsb-testament-connections-2026-10-07-v1";
export const expandedKey = `connections/${EXPANDED_RELEASE}`;

export const REVIEWED_MESSAGES = {
  labelsUnavailable: "Classification data unavailable",
  labelsInvalid: "Invalid classification data",
  expandedUnavailable: "Expanded classifications unavailable",
  expandedInvalid: "Invalid expanded classifications",
  approvalInvalid: "Invalid expanded approval",
  passageInvalid: "Invalid reviewed passage",
} as const;

export interface ReviewedEvidenceQuote {
  readonly releaseId: string;
  readonly sourceRef: string;
  readonly text: string;
}

export interface ReviewedRecord {
  readonly id: string;
  readonly kind: ReviewedKind;
  readonly connectionIds: readonly string[];
  readonly ntRanges: readonly ReferenceRange[];
  readonly otRanges: readonly ReferenceRange[];
  readonly displayNtRanges?: readonly ReferenceRange[];
  readonly author: string;
  readonly sourceObservation: string;
  readonly interpretation: string;
  readonly evidence: readonly ReviewedEvidenceQuote[];
  readonly approval: { readonly reviewerId: string; readonly contentHash: string; readonly reviewedAt: string };
}

/** What the program fixes for this release: the expanded file's batch, size and reviewer. */
export interface ReviewedReleaseFacts {
  readonly reviewBatchHash: string | undefined;
  readonly records: number | undefined;
  readonly reviewerId: string | undefined;
}

const KINDS: readonly string[] = ["quotation", "allusion", "parallel"];
const HASH = /^[0-9a-f]{64}$/;
const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);
const text = (value: unknown): value is string => typeof value === "string" && value !== "";
const nonEmptyList = (value: unknown): value is unknown[] => Array.isArray(value) && value.length > 0;

/** A non-empty list of ordered ranges all inside `testament`. */
function rangesIn(value: unknown, testament: "OT" | "NT"): boolean {
  return nonEmptyList(value) && value.every((range) => rangeTestament(range) === testament);
}

function approved(record: Record<string, unknown>, reviewerId: string | undefined): boolean {
  const approval = record.approval;
  return (
    isObject(approval) &&
    reviewerId !== undefined &&
    approval.reviewerId === reviewerId &&
    typeof approval.contentHash === "string" &&
    HASH.test(approval.contentHash) &&
    text(approval.reviewedAt)
  );
}

const passages = (record: Record<string, unknown>, expanded: boolean): boolean =>
  rangesIn(record.ntRanges, "NT") && rangesIn(record.otRanges, "OT") && (!expanded || rangesIn(record.displayNtRanges, "NT"));

/** The label records, or "Invalid classification data". */
export function checkLabels(document: unknown, reviewerId: string | undefined): ReviewedRecord[] {
  const refuse = () => new ContentError(REVIEWED_MESSAGES.labelsInvalid);
  if (!isObject(document) || document.schemaVersion !== 1 || document.releaseId !== LABELS_RELEASE) throw refuse();
  if (document.connectionRelease !== LABELLED_CONNECTION_RELEASE || !Array.isArray(document.records)) throw refuse();
  const valid = (record: unknown) =>
    isObject(record) &&
    text(record.id) &&
    typeof record.kind === "string" &&
    KINDS.includes(record.kind) &&
    nonEmptyList(record.connectionIds) &&
    text(record.sourceObservation) &&
    text(record.interpretation) &&
    nonEmptyList(record.evidence) &&
    approved(record, reviewerId) &&
    passages(record, false);
  if (!document.records.every(valid)) throw refuse();
  return document.records as ReviewedRecord[];
}

/** The expanded records, or the sentence of the first check the file fails. */
export function checkExpanded(document: unknown, facts: ReviewedReleaseFacts): ReviewedRecord[] {
  const file =
    isObject(document) &&
    document.schemaVersion === 1 &&
    document.releaseId === EXPANDED_RELEASE &&
    facts.reviewBatchHash !== undefined &&
    document.reviewBatchHash === facts.reviewBatchHash &&
    Array.isArray(document.records) &&
    document.records.length === facts.records;
  if (!file) throw new ContentError(REVIEWED_MESSAGES.expandedInvalid);
  const records: unknown[] = (document as { records: unknown[] }).records;
  const approvedRecord = (record: unknown) =>
    isObject(record) &&
    record.kind === "quotation" &&
    text(record.id) &&
    nonEmptyList(record.connectionIds) &&
    nonEmptyList(record.evidence) &&
    record.displayNtRanges !== undefined &&
    approved(record, facts.reviewerId);
  if (!records.every(approvedRecord)) throw new ContentError(REVIEWED_MESSAGES.approvalInvalid);
  if (!records.every((record) => passages(record as Record<string, unknown>, true))) throw new ContentError(REVIEWED_MESSAGES.passageInvalid);
  return records as ReviewedRecord[];
}

/** Expanded records in file order, then the label records none of whose connections they cover. */
export function recordsInUse(expanded: readonly ReviewedRecord[], labels: readonly ReviewedRecord[]): ReviewedRecord[] {
  const covered = new Set(expanded.flatMap((record) => record.connectionIds));
  return [...expanded, ...labels.filter((record) => !record.connectionIds.some((id) => covered.has(id)))];
}

/** The first record in use that lists any of the connection ids. */
export function classificationOf(records: readonly ReviewedRecord[], connectionIds: readonly string[]): ReviewedRecord | undefined {
  return records.find((record) => connectionIds.some((id) => record.connectionIds.includes(id)));
}
