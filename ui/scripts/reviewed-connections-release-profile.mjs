// The reviewed connections part of the release profile: the expanded reviewed file's batch hash,
// reviewer and record count, fixed at packaging time; the interface refuses a file that differs.
// Imported by write-release-profile.mjs.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

export const EXPANDED_REVIEW_RELEASE = "reviewed-connections-2026-10-07-v2";
export const expandedReviewKey = `connections/${EXPANDED_REVIEW_RELEASE}`;
const FULL_RECORDS = 288;

/** Record count (counts) and batch hash and reviewer (facts) of the packaged expanded file. */
export function reviewedConnectionsProfile(tree) {
  const file = join(tree, "connections", EXPANDED_REVIEW_RELEASE, "index.json");
  if (!existsSync(file)) return { counts: {}, facts: {} };
  const index = JSON.parse(readFileSync(file, "utf8"));
  const records = Array.isArray(index.records) ? index.records : [];
  const facts = {};
  if (typeof index.reviewBatchHash === "string") facts.reviewBatchHash = index.reviewBatchHash;
  const reviewerId = records[0]?.approval?.reviewerId;
  if (typeof reviewerId === "string") facts.reviewerId = reviewerId;
  return { counts: { [expandedReviewKey]: { records: records.length } }, facts: { [expandedReviewKey]: facts } };
}

/** A full tree carries the expanded file with the release's record count. */
export function reviewedConnectionsConformanceProblems(profile, expect) {
  expect(`${expandedReviewKey} records`, profile.counts[expandedReviewKey]?.records, FULL_RECORDS);
  expect(`${expandedReviewKey} reviewer recorded`, typeof profile.facts?.[expandedReviewKey]?.reviewerId, "string");
}
