// The manuscript plates part of the release profile: for each packaged plate registry the approval
// digest it records and its plate count. The interface accepts a registry only when its recorded
// digest equals the one fixed here at packaging time. Imported by write-release-profile.mjs.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

// The full release: plates per registry, in release order.
const FULL_REGISTRIES = {
  "csntm-2026-09-12-v1": 4,
  "csntm-sinaiticus-2026-09-12-v2": 39,
  "csntm-sinaiticus-expansion-2026-09-13-v2": 65,
  "csntm-sinaiticus-additions-2026-10-11-v2": 6,
};

export const plateRegistryKey = (releaseId) => `visuals/${releaseId}`;

const readRegistry = (tree, releaseId) => {
  const file = join(tree, "visuals", releaseId, "registry.json");
  return existsSync(file) ? JSON.parse(readFileSync(file, "utf8")) : null;
};

/** Plate counts (counts) and recorded approval digests (facts) of the packaged registries. */
export function platesProfile(tree) {
  const counts = {};
  const facts = {};
  for (const releaseId of Object.keys(FULL_REGISTRIES)) {
    const registry = readRegistry(tree, releaseId);
    if (registry === null) continue;
    const plates = registry.plates && typeof registry.plates === "object" ? Object.values(registry.plates) : [];
    counts[plateRegistryKey(releaseId)] = { plates: plates.reduce((sum, list) => sum + (Array.isArray(list) ? list.length : 1), 0) };
    const digest = registry.editorialReview?.candidateSha256;
    if (typeof digest === "string") facts[plateRegistryKey(releaseId)] = { candidateSha256: digest };
  }
  return { counts, facts };
}

/** A full tree carries every registry with its plate count and recorded digest. */
export function platesConformanceProblems(profile, expect) {
  for (const [releaseId, plates] of Object.entries(FULL_REGISTRIES)) {
    const key = plateRegistryKey(releaseId);
    expect(`${key} plates`, profile.counts[key]?.plates, plates);
    expect(`${key} candidateSha256 recorded`, /^[0-9a-f]{64}$/.test(profile.facts?.[key]?.candidateSha256 ?? ""), true);
  }
}
