// The Greek part of the release profile: the analysis release's chapter files, the whole
// coverage of its manifest and the source its glosses come from, and the Abbott-Smith entry
// count taken from its shard files. Imported by write-release-profile.mjs.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

export const ANALYSIS_RELEASE = "nestle-analysis-1.3-m3-v1";
export const ABBOTT_SMITH_RELEASE = "abbott-smith-1922-2026-10-14-v1";

const COVERAGE_COUNTS = ["sourceRows", "matchedVerses", "glossMatchedVerses", "glossUnavailableVerses", "tokens", "lemmas", "lexiconEntries"];

// Gloss sources the interface has words for: a manifest is placed when its `glosses` sentence
// names exactly one of them and its `sourceUrls` hold one of that source's addresses.
export const GLOSS_SOURCES = [
  { id: "berean", name: /\bBerean\b/, url: /^https:\/\/(www\.)?(berean\.bible|bereanbible\.com|literalbible\.com)(\/|$)/ },
  { id: "macula-greek", name: /\bMACULA\b/, url: /^https:\/\/github\.com\/Clear-Bible\/macula-greek(\/|$)/ },
];

// The full release: figures the conformance check compares.
const FULL_GREEK = {
  coverage: {
    sourceRows: 137779,
    matchedVerses: 7940,
    glossMatchedVerses: 7912,
    glossUnavailableVerses: 28,
    excludedSourceRefs: ["MRK.16.99"],
    tokens: 137694,
    lemmas: 5400,
    lexiconEntries: 5624,
  },
  chapterFiles: 260,
  lemmaFiles: 5400,
  lexiconFiles: 5624,
  abbottSmithEntries: 6153,
  abbottSmithShards: 62,
};

const jsonFiles = (dir, pattern) => (existsSync(dir) ? readdirSync(dir).filter((name) => pattern.test(name)) : []);

/** The gloss source a manifest names, or an error naming what could not be placed. */
export function glossSource(manifest) {
  const urls = Array.isArray(manifest.sourceUrls) ? manifest.sourceUrls.filter((url) => typeof url === "string") : [];
  const glosses = typeof manifest.glosses === "string" ? manifest.glosses : "";
  const named = GLOSS_SOURCES.filter((source) => source.name.test(glosses) && urls.some((url) => source.url.test(url)));
  if (named.length !== 1) {
    throw new Error(`${ANALYSIS_RELEASE}/manifest.json: cannot place the gloss source of "${glosses.slice(0, 80)}"`);
  }
  return named[0].id;
}

function coverageOf(manifest) {
  const coverage = manifest.coverage ?? {};
  const counts = Object.fromEntries(COVERAGE_COUNTS.map((field) => [field, coverage[field]]));
  const excluded = coverage.excludedSourceRefs;
  const wellFormed =
    Object.values(counts).every((value) => Number.isInteger(value) && value >= 0) &&
    Array.isArray(excluded) &&
    excluded.every((ref) => typeof ref === "string");
  if (!wellFormed) throw new Error(`${ANALYSIS_RELEASE}/manifest.json: coverage is incomplete`);
  return { ...counts, excludedSourceRefs: excluded };
}

/**
 * The analysis release of the tree: chapters by book (as `chapterSets` writes them), the
 * manifest's coverage and gloss source; undefined when the release is absent.
 */
export function greekAnalysisProfile(tree, chapterSets) {
  const dir = join(tree, "analysis", ANALYSIS_RELEASE);
  const manifestFile = join(dir, "manifest.json");
  if (!existsSync(manifestFile)) return undefined;
  const manifest = JSON.parse(readFileSync(manifestFile, "utf8"));
  return {
    [ANALYSIS_RELEASE]: { chapters: chapterSets(dir), coverage: coverageOf(manifest), glossSource: glossSource(manifest) },
  };
}

/** Entries and shard files of the Abbott-Smith release, counted from the shards themselves. */
export function abbottSmithCounts(tree) {
  const dir = join(tree, "lexical", ABBOTT_SMITH_RELEASE, "entries");
  const shards = jsonFiles(dir, /^\d\d\.json$/);
  if (shards.length === 0) return {};
  const entries = shards.reduce((sum, name) => {
    const shard = JSON.parse(readFileSync(join(dir, name), "utf8"));
    return sum + Object.keys(shard.entries ?? {}).length;
  }, 0);
  return { [`lexical/${ABBOTT_SMITH_RELEASE}`]: { entryCount: entries, shards: shards.length } };
}

/** Differences between the Greek families of a full tree and the full release's figures. */
export function greekConformanceProblems(profile, tree, expect) {
  const analysis = profile.greekAnalysis?.[ANALYSIS_RELEASE];
  for (const [field, expected] of Object.entries(FULL_GREEK.coverage)) {
    const actual = analysis?.coverage[field];
    expect(`${ANALYSIS_RELEASE} coverage ${field}`, Array.isArray(actual) ? actual.join(",") : actual, Array.isArray(expected) ? expected.join(",") : expected);
  }
  const chapters = Object.values(analysis?.chapters ?? {}).reduce((sum, set) => sum + (typeof set === "number" ? set : set.length), 0);
  expect(`${ANALYSIS_RELEASE} chapter files`, chapters, FULL_GREEK.chapterFiles);
  const dir = join(tree, "analysis", ANALYSIS_RELEASE);
  expect(`${ANALYSIS_RELEASE} lemma files`, jsonFiles(join(dir, "lemmas"), /^[0-9a-f]{20}\.json$/).length, FULL_GREEK.lemmaFiles);
  expect(`${ANALYSIS_RELEASE} lexicon files`, jsonFiles(join(dir, "lexicon"), /^G[1-9]\d*\.json$/).length, FULL_GREEK.lexiconFiles);
  const abbottSmith = profile.counts[`lexical/${ABBOTT_SMITH_RELEASE}`];
  expect(`${ABBOTT_SMITH_RELEASE} entries`, abbottSmith?.entryCount, FULL_GREEK.abbottSmithEntries);
  expect(`${ABBOTT_SMITH_RELEASE} shards`, abbottSmith?.shards, FULL_GREEK.abbottSmithShards);
}
