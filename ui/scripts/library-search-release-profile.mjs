// The library search part of the release profile. The release is built from the content tree by
// orlenta-index into LIBRARY_SEARCH_DIR (the Makefile exports <build>/library-search), unless the
// tree holds it itself; either way it lies at library/search/<release>/ below its root. Imported by
// write-release-profile.mjs.
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";

export const LIBRARY_SEARCH_RELEASE = "library-search-2026-11-08-v11";
export const librarySearchReleaseKey = `library/search/${LIBRARY_SEARCH_RELEASE}`;
const MANIFEST = `${librarySearchReleaseKey}/manifest.json`;
const COLLECTIONS = ["greek", "hebrew", "comparisons", "lenski", "kd", "isbe", "lutheran"];

// The full release: 7 collection files, 7 × 32 posting shards, 96 excerpt shards.
const FULL_FILES = 327;
const FULL_COUNTS = {
  greek: { documents: 320, blocks: 12111 },
  hebrew: { documents: 250, blocks: 6434 },
  comparisons: { documents: 110, blocks: 627 },
  lenski: { documents: 260, blocks: 31990 },
  kd: { documents: 929, blocks: 30702 },
  isbe: { documents: 9348, blocks: 66718 },
  lutheran: { documents: 2122, blocks: 11319 },
};

/** The folder the release lies below: the tree itself when it holds the release, else the built one. */
export function librarySearchRoot(tree) {
  if (existsSync(join(tree, librarySearchReleaseKey))) return { root: tree, inTree: true };
  const built = process.env.LIBRARY_SEARCH_DIR;
  if (built && existsSync(join(resolve(built), librarySearchReleaseKey))) return { root: resolve(built), inTree: false };
  return undefined;
}

function readManifest(root) {
  const text = readFileSync(join(root, MANIFEST));
  return { manifest: JSON.parse(text.toString("utf8")), sha256: createHash("sha256").update(text).digest("hex") };
}

/**
 * The release, its pinned manifest digest and the documents of each collection (a collection is
 * installed when it has any), to merge into the profile; undefined without a release.
 */
export function librarySearchProfile(tree) {
  const found = librarySearchRoot(tree);
  if (!found) return undefined;
  const { manifest, sha256 } = readManifest(found.root);
  const documents = Object.fromEntries(COLLECTIONS.map((key) => [key, manifest.counts?.[key]?.documents ?? 0]));
  return {
    release: librarySearchReleaseKey,
    digests: { [`/${MANIFEST}`]: sha256 },
    counts: { [librarySearchReleaseKey]: documents },
  };
}

function countFiles(dir) {
  let count = 0;
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    count += entry.isDirectory() ? countFiles(join(dir, entry.name)) : entry.isFile() ? 1 : 0;
  }
  return count;
}

/** Data files the table gains from a release built outside the tree (0 when the tree holds it). */
export function librarySearchBuiltFiles(tree) {
  const found = librarySearchRoot(tree);
  return found && !found.inTree ? countFiles(join(found.root, librarySearchReleaseKey)) : 0;
}

/** Differences between the library search release of a full tree and the full release's figures. */
export function librarySearchConformanceProblems(tree, expect) {
  const found = librarySearchRoot(tree);
  expect(`${librarySearchReleaseKey} present`, found !== undefined, true);
  if (!found) return;
  const { manifest } = readManifest(found.root);
  expect(`${librarySearchReleaseKey} files listed`, Object.keys(manifest.files ?? {}).length, FULL_FILES);
  for (const [key, full] of Object.entries(FULL_COUNTS)) {
    expect(`${librarySearchReleaseKey} ${key} documents`, manifest.counts?.[key]?.documents, full.documents);
    expect(`${librarySearchReleaseKey} ${key} blocks`, manifest.counts?.[key]?.blocks, full.blocks);
  }
}
