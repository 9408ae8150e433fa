// Writes src/content/releaseProfile.generated.ts from the content tree in use (CONTENT_DIR,
// default ../shared/sample-content beside the repository), or the file named by the first argument
// or RELEASE_PROFILE_OUT (a build for another tree: see ORLENTA_RELEASE_PROFILE in vite.config.ts).
// Only what the interface checks is read: release directories, Scripture chapter files by name, a
// few small records, and the digests of the files that anchor a digest-verified family's chain of
// trust.
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { abbottSmithCounts, greekAnalysisProfile, greekConformanceProblems } from "./greek-release-profile.mjs";
import { hebrewConformanceProblems, hebrewCounts, hebrewSourceBooks } from "./hebrew-release-profile.mjs";
import { encyclopediaConformanceProblems, encyclopediaCounts } from "./encyclopedia-release-profile.mjs";
import { commentaryConformanceProblems, commentaryProfile } from "./reference-release-profile.mjs";
import { librarySearchBuiltFiles, librarySearchConformanceProblems, librarySearchProfile } from "./library-search-release-profile.mjs";
import { parallelsConformanceProblems, parallelsCounts } from "./parallels-release-profile.mjs";
import { connectionConformanceProblems, connectionCounts } from "./connections-release-profile.mjs";
import { wordStudyConformanceProblems, wordStudyCounts } from "./word-studies-release-profile.mjs";
import { platesConformanceProblems, platesProfile } from "./plates-release-profile.mjs";
import { reviewedConnectionsConformanceProblems, reviewedConnectionsProfile } from "./reviewed-connections-release-profile.mjs";
import { lxx2012ConformanceProblems, lxx2012Counts } from "./lxx2012-release-profile.mjs";
import { comparisonConformanceProblems, comparisonCounts, pinnedNoteBodies } from "./comparisons-release-profile.mjs";
import { septuagintConformanceProblems, septuagintCounts } from "./septuagint-release-profile.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = resolve(here, "../..");
const GENERATED_MODULE = resolve(here, "../src/content/releaseProfile.generated.ts");

// Family folders whose children are release directories; "library" nests one level deeper.
const FAMILY_ROOTS = ["corpus", "analysis", "lexical", "commentaries", "connections", "gospel-parallels", "qv", "visuals", "fonts", "branding"];
const NESTED_ROOTS = ["library"];
const SINGLE_FILES = [
  "editorial/variants.json",
  "library/index.json",
  "analysis/greek-lemma-links-2026-10-07-v1.json",
  "analysis/lxx-source-notices-2026-10-07-v1.json",
];

// Scripture releases of the edition catalog, from the tables the interface and the packer share;
// the English NT releases carry a search index.
const scriptureTables = JSON.parse(readFileSync(resolve(repoRoot, "data/scripture-tables.json"), "utf8"));
const releaseMap = (list) => Object.fromEntries(list.map((edition) => [edition.id, edition.releaseId]));
const NT_RELEASES = releaseMap(scriptureTables.editions.newTestament);
const OT_RELEASES = releaseMap(scriptureTables.editions.oldTestament);
const ENGLISH = new Set(scriptureTables.editions.newTestament.filter((edition) => edition.language === "en").map((edition) => edition.id));

// Entry files of digest-verified families: the interface pins their SHA-256.
const PINNED_DIGEST_FILES = [
  "analysis/sil-hebrew-glosses-2026-10-28-v1/manifest.json",
  "library/reference/reference-integration-2026-10-19-v3/runtime.json",
  "library/search/library-search-2026-11-08-v11/manifest.json",
  "gospel-parallels/bsb-gospel-parallels-2026-10-14-v1/index.json",
];
// Families pinned file by file (a built-in table of every file's digest).
const PINNED_DIGEST_DIRECTORIES = ["library/lenski-labels-2026-10-19-v1"];

// The library index declares its three collection sizes; the library checks the file against them.
const LIBRARY_INDEX_COUNTS = {
  key: "library/index.json",
  file: "library/index.json",
  read: (index) => ({ comparisonCount: index.comparisonCount, articleCount: index.articleCount, lemmaCount: index.lemmaCount }),
  full: { comparisonCount: 110, articleCount: 320, lemmaCount: 5400 },
};

// Counts taken from small records of the tree; the full release must give the quoted numbers.
// (The Greek analysis coverage and the Abbott-Smith count come from greek-release-profile.mjs,
// the source editions' books and verses and the Hebrew studies count from hebrew-release-profile.mjs.)
const RECORD_COUNTS = [LIBRARY_INDEX_COUNTS];

// The full release: figures of the packaged table that the conformance check compares.
const testamentBooks = (testament) => scriptureTables.books.filter((book) => book.testament === testament);
const chapterCount = (books) => books.reduce((sum, book) => sum + book.verses.length, 0);
const FULL_RELEASE = {
  dataFiles: 87523,
  ntBooks: testamentBooks("NT").length,
  ntChapters: chapterCount(testamentBooks("NT")),
  otBooks: testamentBooks("OT").length,
  otChapters: chapterCount(testamentBooks("OT")),
};

function contentDir() {
  const given = process.env.CONTENT_DIR;
  if (given) {
    const dir = resolve(process.cwd(), given);
    if (!existsSync(dir)) throw new Error(`CONTENT_DIR ${dir} does not exist`);
    return dir;
  }
  const fallback = resolve(repoRoot, "../shared/sample-content");
  return existsSync(fallback) ? fallback : undefined;
}

function subdirectories(dir) {
  if (!existsSync(dir)) return [];
  return readdirSync(dir, { withFileTypes: true })
    .filter((entry) => entry.isDirectory())
    .map((entry) => entry.name)
    .sort();
}

const isReleaseName = (name) => /-v\d+$/.test(name);

function releaseDirectories(tree) {
  const releases = [];
  for (const root of FAMILY_ROOTS) {
    for (const name of subdirectories(join(tree, root))) releases.push(`${root}/${name}`);
  }
  for (const root of NESTED_ROOTS) {
    for (const name of subdirectories(join(tree, root))) {
      if (isReleaseName(name)) releases.push(`${root}/${name}`);
      else for (const child of subdirectories(join(tree, root, name))) releases.push(`${root}/${name}/${child}`);
    }
  }
  return releases;
}

/** Book code -> chapter numbers present, written as a count when they run from 1 without a gap. */
function scriptureChapters(releaseDir) {
  const books = {};
  for (const book of subdirectories(releaseDir)) {
    if (!/^[A-Z0-9]{3}$/.test(book)) continue;
    const chapters = readdirSync(join(releaseDir, book))
      .map((name) => /^([1-9]\d*)\.json$/.exec(name))
      .filter(Boolean)
      .map((match) => Number(match[1]))
      .sort((a, b) => a - b);
    if (chapters.length === 0) continue;
    books[book] = chapters.every((chapter, index) => chapter === index + 1) ? chapters.length : chapters;
  }
  return books;
}

const sha256 = (file) => createHash("sha256").update(readFileSync(file)).digest("hex");

function countFiles(dir) {
  let count = 0;
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    if (entry.isDirectory()) count += countFiles(join(dir, entry.name));
    else if (entry.isFile()) count += 1;
  }
  return count;
}

// The text chapter audio is timed against: every BSB verse (a segment with non-blank text, named by
// its sourceRef else its id) as "id<TAB>text<LF>", New Testament release first, books and chapters
// in folder order. A media release's timings carry the same digest, so timings made for another
// wording turn off verse following.
export function timedTextSha256(tree) {
  const hash = createHash("sha256");
  let verses = 0;
  for (const releaseId of [NT_RELEASES.BSB, OT_RELEASES.BSB]) {
    const release = join(tree, "corpus", releaseId);
    for (const [book, chapters] of Object.entries(scriptureChapters(release))) {
      const numbers = typeof chapters === "number" ? Array.from({ length: chapters }, (_, i) => i + 1) : chapters;
      for (const chapter of numbers) {
        const { segments = [] } = JSON.parse(readFileSync(join(release, book, `${chapter}.json`), "utf8"));
        for (const segment of segments) {
          if (typeof segment.text !== "string" || segment.text.trim() === "") continue;
          hash.update(`${segment.sourceRef ?? segment.id}\t${segment.text}\n`);
          verses += 1;
        }
      }
    }
  }
  return verses > 0 ? hash.digest("hex") : null;
}

function buildProfile(tree) {
  const releases = releaseDirectories(tree);
  const present = new Set(releases);
  const files = SINGLE_FILES.filter((file) => existsSync(join(tree, file)));

  const scripture = {};
  for (const releaseId of [...Object.values(NT_RELEASES), ...Object.values(OT_RELEASES)]) {
    if (!present.has(`corpus/${releaseId}`)) continue;
    const dir = join(tree, "corpus", releaseId);
    scripture[releaseId] = { chapters: scriptureChapters(dir), search: existsSync(join(dir, "search.json")) };
  }

  const digests = {};
  for (const file of PINNED_DIGEST_FILES) {
    if (existsSync(join(tree, file))) digests[`/${file}`] = sha256(join(tree, file));
  }
  for (const dir of PINNED_DIGEST_DIRECTORIES) {
    if (!existsSync(join(tree, dir))) continue;
    for (const name of readdirSync(join(tree, dir)).sort()) {
      const file = join(tree, dir, name);
      if (statSync(file).isFile()) digests[`/${dir}/${name}`] = sha256(file);
    }
  }

  const counts = {};
  for (const source of RECORD_COUNTS) {
    const file = join(tree, source.file);
    if (existsSync(file)) counts[source.key] = source.read(JSON.parse(readFileSync(file, "utf8")));
  }

  Object.assign(counts, abbottSmithCounts(tree), hebrewCounts(tree), encyclopediaCounts(tree), parallelsCounts(tree), connectionCounts(tree), wordStudyCounts(tree), lxx2012Counts(tree), comparisonCounts(tree), septuagintCounts(tree));
  const greekAnalysis = greekAnalysisProfile(tree, scriptureChapters) ?? {};
  const facts = {};
  for (const part of [platesProfile(tree), reviewedConnectionsProfile(tree)]) {
    Object.assign(counts, part.counts);
    Object.assign(facts, part.facts);
  }

  const librarySearch = librarySearchProfile(tree);
  if (librarySearch) {
    if (!releases.includes(librarySearch.release)) releases.push(librarySearch.release);
    Object.assign(digests, librarySearch.digests);
    Object.assign(counts, librarySearch.counts);
  }

  const full = Object.values(NT_RELEASES).every((id) => id in scripture) && Object.values(OT_RELEASES).every((id) => id in scripture);
  const sourceBooks = hebrewSourceBooks(tree);
  const commentaries = commentaryProfile(tree, scriptureChapters);
  const publisherNoteBodies = pinnedNoteBodies(tree, NT_RELEASES);
  return { tree: full ? "full" : "partial", releases, files, scripture, digests, counts, greekAnalysis, sourceBooks, commentaries, facts, publisherNoteBodies, timedTextSha256: timedTextSha256(tree) };
}

const chapterTotal = (books) => Object.values(books).reduce((sum, chapters) => sum + (typeof chapters === "number" ? chapters : chapters.length), 0);

/** Differences between a full tree and the figures of the full release; empty when it conforms. */
export function conformanceProblems(profile, tree) {
  const problems = [];
  const expect = (what, actual, expected) => {
    if (actual !== expected) problems.push(`${what}: ${actual}, expected ${expected}`);
  };
  for (const [editionId, releaseId] of Object.entries(NT_RELEASES)) {
    const release = profile.scripture[releaseId];
    expect(`${releaseId} books`, Object.keys(release.chapters).length, FULL_RELEASE.ntBooks);
    expect(`${releaseId} chapters`, chapterTotal(release.chapters), FULL_RELEASE.ntChapters);
    expect(`${releaseId} search index`, release.search, ENGLISH.has(editionId));
  }
  for (const releaseId of Object.values(OT_RELEASES)) {
    const release = profile.scripture[releaseId];
    expect(`${releaseId} books`, Object.keys(release.chapters).length, FULL_RELEASE.otBooks);
    expect(`${releaseId} chapters`, chapterTotal(release.chapters), FULL_RELEASE.otChapters);
    expect(`${releaseId} search index`, release.search, true);
  }
  for (const source of RECORD_COUNTS) {
    for (const [field, expected] of Object.entries(source.full)) {
      expect(`${source.key} ${field}`, profile.counts[source.key]?.[field], expected);
    }
  }
  greekConformanceProblems(profile, tree, expect);
  hebrewConformanceProblems(profile, tree, expect);
  encyclopediaConformanceProblems(profile, expect);
  commentaryConformanceProblems(profile, expect);
  librarySearchConformanceProblems(tree, expect);
  parallelsConformanceProblems(profile, expect);
  wordStudyConformanceProblems(profile, expect);
  connectionConformanceProblems(profile, expect);
  platesConformanceProblems(profile, expect);
  reviewedConnectionsConformanceProblems(profile, expect);
  lxx2012ConformanceProblems(profile, expect);
  comparisonConformanceProblems(profile, expect);
  septuagintConformanceProblems(profile, expect);
  for (const file of PINNED_DIGEST_FILES) expect(`digest of /${file}`, `/${file}` in profile.digests, true);
  const dataFiles = subdirectories(tree).reduce((sum, dir) => sum + countFiles(join(tree, dir)), librarySearchBuiltFiles(tree));
  expect("data files", dataFiles, FULL_RELEASE.dataFiles);
  return problems;
}

function render(profile) {
  return [
    "// Generated by scripts/write-release-profile.mjs from the content tree in use; do not edit.",
    'import type { ReleaseProfile } from "./releaseProfileTypes";',
    "",
    `export const RELEASE_PROFILE: ReleaseProfile = ${JSON.stringify(profile)};`,
    "",
  ].join("\n");
}

function main() {
  const out = resolve(process.argv[2] ?? process.env.RELEASE_PROFILE_OUT ?? GENERATED_MODULE);
  const tree = contentDir();
  const profile = tree
    ? buildProfile(tree)
    : { tree: "partial", releases: [], files: [], scripture: {}, digests: {}, counts: {}, greekAnalysis: {}, timedTextSha256: null };
  if (!tree) console.warn("write-release-profile: no content tree found; writing an empty profile");
  if (tree && profile.tree === "full") {
    const problems = conformanceProblems(profile, tree);
    if (problems.length > 0) {
      console.error(`Content tree ${tree} does not conform to the full release:\n  ${problems.join("\n  ")}`);
      process.exit(1);
    }
  }
  const text = render(profile);
  mkdirSync(dirname(out), { recursive: true });
  if (!existsSync(out) || readFileSync(out, "utf8") !== text) writeFileSync(out, text);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();
