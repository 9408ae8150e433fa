import { describe, expect, it } from "vitest";
import type { ReleaseProfile } from "../../content/releaseProfile";
import { loadReviewedRecords } from "./loadReviewedRecords";
import { BATCH_HASH, expandedFile, labelsFile, REVIEWER, reviewedRecord } from "./reviewedFixtures";
import { checkExpanded, checkLabels, expandedKey, recordsInUse, REVIEWED_MESSAGES } from "./reviewedRecords";

const facts = { reviewBatchHash: BATCH_HASH, reviewerId: REVIEWER, records: 2 };
const two = [reviewedRecord("connection-review-0000000000000001", ["a"]), reviewedRecord("connection-review-0000000000000002", ["b"])];
const withFirst = (extra: Record<string, unknown>) => [{ ...two[0], ...extra }, two[1]];

describe("expanded file checks", () => {
  it.each([
    ["one record short", [two[0]], REVIEWED_MESSAGES.expandedInvalid],
    ["another batch hash", { ...expandedFile(two), reviewBatchHash: "e".repeat(64) }, REVIEWED_MESSAGES.expandedInvalid],
    ["another release", { ...expandedFile(two), releaseId: "reviewed-connections-2026-10-07-v1" }, REVIEWED_MESSAGES.expandedInvalid],
    ["an allusion", withFirst({ kind: "allusion" }), REVIEWED_MESSAGES.approvalInvalid],
    ["another reviewer", withFirst({ approval: { ...two[0]!.approval, reviewerId: "someone-else" } }), REVIEWED_MESSAGES.approvalInvalid],
    ["a malformed approval hash", withFirst({ approval: { ...two[0]!.approval, contentHash: "D".repeat(64) } }), REVIEWED_MESSAGES.approvalInvalid],
    ["no display ranges", withFirst({ displayNtRanges: undefined }), REVIEWED_MESSAGES.approvalInvalid],
    ["an unordered range", withFirst({ ntRanges: [{ start: "MAT.2.15", end: "MAT.2.14" }] }), REVIEWED_MESSAGES.passageInvalid],
    ["a New Testament range in otRanges", withFirst({ otRanges: [{ start: "MAT.2.15", end: "MAT.2.15" }] }), REVIEWED_MESSAGES.passageInvalid],
    ["an Old Testament display range", withFirst({ displayNtRanges: [{ start: "HOS.11.1", end: "HOS.11.1" }] }), REVIEWED_MESSAGES.passageInvalid],
  ])("refuses %s", (_, content, message) => {
    const document = Array.isArray(content) ? expandedFile(content) : content;
    expect(() => checkExpanded(document, facts)).toThrow(message);
  });

  it("accepts the file with the fixed batch, size and reviewer", () => {
    expect(checkExpanded(expandedFile(two), facts)).toHaveLength(2);
  });
});

describe("label file checks", () => {
  it.each([
    ["a kind outside the three", { kind: "echo" }],
    ["another reviewer", { approval: { ...two[0]!.approval, reviewerId: "someone-else" } }],
    ["no evidence", { evidence: [] }],
    ["an empty Old Testament side", { otRanges: [] }],
  ])("refuses a record with %s", (_, extra) => {
    expect(() => checkLabels(labelsFile([{ ...reviewedRecord("nt-ot-label-01", ["a"], { kind: "allusion" }), ...extra }]), REVIEWER)).toThrow(
      REVIEWED_MESSAGES.labelsInvalid,
    );
  });

  it("accepts a file without records", () => {
    expect(checkLabels(labelsFile([]), REVIEWER)).toEqual([]);
  });
});

describe("records in use", () => {
  it("drops a label record whose connection an expanded record covers and keeps the other", () => {
    const labels = [reviewedRecord("nt-ot-label-01", ["x", "b"], { kind: "allusion" }), reviewedRecord("nt-ot-label-02", ["y"], { kind: "parallel" })];
    expect(recordsInUse(two, labels).map((record) => record.id)).toEqual([
      "connection-review-0000000000000001",
      "connection-review-0000000000000002",
      "nt-ot-label-02",
    ]);
  });

  it("requests both files together, past the cache, and fails on either", async () => {
    const profile = { releases: [], counts: { [expandedKey]: { records: 2 } }, facts: { [expandedKey]: { reviewBatchHash: BATCH_HASH, reviewerId: REVIEWER } } } as unknown as ReleaseProfile;
    const requests: { path: string; cache: RequestCache | undefined }[] = [];
    const serve = (labelsStatus: number) => async (path: string, init: RequestInit) => {
      requests.push({ path, cache: init.cache });
      return path.includes("labels") ? new Response(JSON.stringify(labelsFile([])), { status: labelsStatus }) : new Response(JSON.stringify(expandedFile(two)));
    };
    expect(await loadReviewedRecords({ profile, fetch: serve(200) })).toHaveLength(2);
    expect(requests.every((request) => request.cache === "no-store")).toBe(true);
    await expect(loadReviewedRecords({ profile, fetch: serve(404) })).rejects.toThrow(REVIEWED_MESSAGES.labelsUnavailable);
  });
});
