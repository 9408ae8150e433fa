// The connections part of the release profile: the record count of each packaged publisher
// connection inventory, which the interface checks each file against. Imported by
// write-release-profile.mjs.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

// The full release: records per inventory.
const FULL_INVENTORIES = {
  "bsb-testament-connections-2026-10-07-v1": 698,
  "msb-testament-connections-2026-10-07-v1": 698,
  "publisher-heading-connections-2026-10-07-v2": 552,
};

const countKey = (releaseId) => `connections/${releaseId}`;

/** Records per packaged inventory, as profile counts. */
export function connectionCounts(tree) {
  const counts = {};
  for (const releaseId of Object.keys(FULL_INVENTORIES)) {
    const file = join(tree, "connections", releaseId, "index.json");
    if (!existsSync(file)) continue;
    const index = JSON.parse(readFileSync(file, "utf8"));
    counts[countKey(releaseId)] = { records: Array.isArray(index.connections) ? index.connections.length : 0 };
  }
  return counts;
}

/** A full tree carries every inventory with the release's record count. */
export function connectionConformanceProblems(profile, expect) {
  for (const [releaseId, records] of Object.entries(FULL_INVENTORIES)) {
    expect(`${countKey(releaseId)} records`, profile.counts[countKey(releaseId)]?.records, records);
  }
}
