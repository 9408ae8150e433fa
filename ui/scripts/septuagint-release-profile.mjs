// The Septuagint part of the release profile: the segment count of every canonical chapter file
// (counted from the files, since only examples of the table are published) and the research
// release's inventory. Imported by write-release-profile.mjs.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

export const SEPTUAGINT_RELEASE = "lxx-rahlfs-1935-2026-10-07-v3";
export const RESEARCH_RELEASE = "lxx-research-2026-10-07-v1";
export const canonicalCountKey = `analysis/${SEPTUAGINT_RELEASE}`;
export const researchCountKey = `analysis/${RESEARCH_RELEASE}`;

// The full release: figures the conformance check compares.
const FULL_SEPTUAGINT = {
  chapterFiles: 929,
  segments: 22886,
  examples: { "GEN/1.json": 31, "PSA/119.json": 176 },
  research: { books: 59, verses: 30603, tokens: 623440, lemmaEntries: 16007 },
};

const readJson = (file) => JSON.parse(readFileSync(file, "utf8"));

/** "BOOK/C.json" -> number of segments, for every chapter file of the canonical release. */
function chapterCounts(dir) {
  const table = {};
  for (const book of readdirSync(dir, { withFileTypes: true })) {
    if (!book.isDirectory() || !/^[A-Z0-9]{3}$/.test(book.name)) continue;
    for (const name of readdirSync(join(dir, book.name)).sort()) {
      if (!/^[1-9]\d*\.json$/.test(name)) continue;
      const { segments } = readJson(join(dir, book.name, name));
      table[`${book.name}/${name}`] = Array.isArray(segments) ? segments.length : 0;
    }
  }
  return table;
}

function researchInventory(dir) {
  const manifest = readJson(join(dir, "manifest.json"));
  const lemmas = existsSync(join(dir, "lemmas.json")) ? readJson(join(dir, "lemmas.json")).entries : [];
  return {
    books: Array.isArray(manifest.books) ? manifest.books.length : 0,
    verses: manifest.counts?.verses ?? 0,
    tokens: manifest.counts?.tokens ?? 0,
    lemmaEntries: Array.isArray(lemmas) ? lemmas.length : 0,
  };
}

/** Counts of the Septuagint releases present in the tree, by release key. */
export function septuagintCounts(tree) {
  const counts = {};
  const canonical = join(tree, "analysis", SEPTUAGINT_RELEASE);
  if (existsSync(canonical)) counts[canonicalCountKey] = chapterCounts(canonical);
  const research = join(tree, "analysis", RESEARCH_RELEASE);
  if (existsSync(join(research, "manifest.json"))) counts[researchCountKey] = researchInventory(research);
  return counts;
}

/** Differences between the Septuagint releases of a full tree and the full release's figures. */
export function septuagintConformanceProblems(profile, expect) {
  const table = profile.counts[canonicalCountKey] ?? {};
  expect(`${SEPTUAGINT_RELEASE} chapter files`, Object.keys(table).length, FULL_SEPTUAGINT.chapterFiles);
  expect(`${SEPTUAGINT_RELEASE} segments`, Object.values(table).reduce((sum, count) => sum + count, 0), FULL_SEPTUAGINT.segments);
  for (const [path, count] of Object.entries(FULL_SEPTUAGINT.examples)) expect(`${SEPTUAGINT_RELEASE} ${path}`, table[path], count);
  for (const [field, expected] of Object.entries(FULL_SEPTUAGINT.research)) {
    expect(`${RESEARCH_RELEASE} ${field}`, profile.counts[researchCountKey]?.[field], expected);
  }
}
