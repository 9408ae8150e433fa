// The Gospel parallels part of the release profile: the number of records the index holds (its
// digest is pinned with the other digest-verified entry files). Imported by write-release-profile.mjs.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

export const PARALLELS_RELEASE = "bsb-gospel-parallels-2026-10-14-v1";
export const parallelsCountKey = `gospel-parallels/${PARALLELS_RELEASE}`;

// The full release: the figure the conformance check compares.
const FULL_RECORDS = 361;

/** The record count of the index, as a profile count; nothing when the index or its list is missing. */
export function parallelsCounts(tree) {
  const file = join(tree, parallelsCountKey, "index.json");
  if (!existsSync(file)) return {};
  const { records } = JSON.parse(readFileSync(file, "utf8"));
  return Array.isArray(records) ? { [parallelsCountKey]: { records: records.length } } : {};
}

export function parallelsConformanceProblems(profile, expect) {
  expect(`${parallelsCountKey} records`, profile.counts[parallelsCountKey]?.records, FULL_RECORDS);
}
