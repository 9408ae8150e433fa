// The reviewed comparisons part of the release profile: the unit count of
// /editorial/variants.json and the bodies of the pinned publisher notes as the tree's edition
// chapters store them (a note the tree lacks gets no body, so no category). Imported by
// write-release-profile.mjs.
import { existsSync, readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const PINNED_NOTES = JSON.parse(readFileSync(resolve(here, "../src/greek/comparisons/pinnedPublisherNotes.json"), "utf8"));
const UNITS_FILE = "editorial/variants.json";
const FULL_UNITS = 110;

/** The unit count, as profile counts. */
export function comparisonCounts(tree) {
  const file = join(tree, UNITS_FILE);
  if (!existsSync(file)) return {};
  const { units } = JSON.parse(readFileSync(file, "utf8"));
  return { [UNITS_FILE]: { units: Array.isArray(units) ? units.length : 0 } };
}

/** "{releaseId}/{noteId}" -> body, for the pinned notes the tree's chapters hold. */
export function pinnedNoteBodies(tree, ntReleases) {
  const bodies = {};
  for (const { editionId, noteId, anchor } of PINNED_NOTES) {
    const releaseId = ntReleases[editionId];
    const [book, chapter] = anchor.split(".");
    const file = join(tree, "corpus", releaseId, book, `${chapter}.json`);
    if (!existsSync(file)) continue;
    const note = (JSON.parse(readFileSync(file, "utf8")).notes ?? []).find((candidate) => candidate.id === noteId);
    if (note && typeof note.body === "string") bodies[`${releaseId}/${noteId}`] = note.body;
  }
  return bodies;
}

/** A full tree carries the release's units and every pinned note. */
export function comparisonConformanceProblems(profile, expect) {
  expect(`${UNITS_FILE} units`, profile.counts[UNITS_FILE]?.units, FULL_UNITS);
  expect("pinned publisher notes", Object.keys(profile.publisherNoteBodies ?? {}).length, PINNED_NOTES.length);
}
