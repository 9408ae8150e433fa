// The encyclopedia part of the release profile: the works of the catalog and each work's entry
// count, counted from the tree's catalog files. Imported by write-release-profile.mjs.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

const REFERENCE_RELEASE = "library/reference/reference-integration-2026-10-19-v3";
export const catalogCountKey = `${REFERENCE_RELEASE}/catalog`;

// The full release: two works, each with its articles and one front-matter entry.
const FULL_CATALOG = { works: 2, isbe: 9347 + 1, lutheran: 2121 + 1 };

/** `works` and, per work id, the entries of catalog/<id>.json. */
export function encyclopediaCounts(tree) {
  const release = join(tree, REFERENCE_RELEASE);
  const index = join(release, "catalog.json");
  if (!existsSync(index)) return {};
  const { works } = JSON.parse(readFileSync(index, "utf8"));
  // Without a list of works there is nothing to count; the interface then finds the catalog incomplete.
  if (!Array.isArray(works)) return {};
  const counts = { works: works.length };
  for (const { id } of works) {
    const file = join(release, "catalog", `${id}.json`);
    const entries = existsSync(file) ? JSON.parse(readFileSync(file, "utf8")).entries : undefined;
    counts[id] = Array.isArray(entries) ? entries.length : 0;
  }
  return { [catalogCountKey]: counts };
}

export function encyclopediaConformanceProblems(profile, expect) {
  for (const [field, expected] of Object.entries(FULL_CATALOG)) {
    expect(`encyclopedia catalog ${field}`, profile.counts[catalogCountKey]?.[field], expected);
  }
}
