// The ordered word comparison against the npm package `diff` (diffArrays, a comparator with the same
// equality) on BSB words of the content tree. Run from ui/ by bench/connections/run.sh.
//   1. the connected pair whose two sides have the largest product of BSB word counts;
//   2. the cell limit: the first 2,000 words of Psalms against the first 2,000 of Matthew.
// Match counts are checked equal before any timing. Medians of alternating rounds; peak memory of one
// comparison in a child process of its own.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const repository = path.resolve(here, "../..");
const require = createRequire(path.join(repository, "ui/package.json"));
const { diffArrays } = require("diff");

const sameWord = (left, right) => left !== "" && left.normalize("NFC") === right.normalize("NFC");

// Node runs no TypeScript: the module is transpiled once into the scratch folder.
async function loadModule(scratch) {
  const ts = require("typescript");
  const source = readFileSync(path.join(repository, "ui/src/library/connections/orderedComparison.ts"), "utf8");
  const { outputText } = ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
  });
  const file = path.join(scratch, "orderedComparison.mjs");
  writeFileSync(file, outputText);
  return import(pathToFileURL(file).href);
}

const diffMatches = (a, b, comparator) =>
  diffArrays(a, b, { comparator }).reduce((sum, part) => (part.added || part.removed ? sum : sum + part.count), 0);

// --- Words of the BSB ------------------------------------------------------------------------

function bsbWords(contentDir) {
  const grid = JSON.parse(readFileSync(path.join(repository, "../shared/verse-grid.json"), "utf8")).books;
  const bookIndex = new Map(grid.map((book, index) => [book.code, index]));
  const chapters = new Map();
  const chapterFile = (book, chapter) => {
    const key = `${book}.${chapter}`;
    if (!chapters.has(key)) {
      const release = bookIndex.get(book) < 39 ? "bsb-ot-2026-10-07-v1" : "bsb-2026-09-05-m2-v1";
      chapters.set(key, JSON.parse(readFileSync(path.join(contentDir, "corpus", release, book, `${chapter}.json`), "utf8")));
    }
    return chapters.get(key);
  };
  const parse = (reference) => {
    const [book, chapter, verse] = reference.split(".");
    return { book, chapter: Number(chapter), verse: Number(verse) };
  };
  function* verses(range) {
    const start = parse(range.start);
    const end = parse(range.end);
    for (let b = bookIndex.get(start.book); b <= bookIndex.get(end.book); b++) {
      const book = grid[b];
      const firstChapter = b === bookIndex.get(start.book) ? start.chapter : 1;
      const lastChapter = b === bookIndex.get(end.book) ? end.chapter : book.verses.length;
      for (let c = firstChapter; c <= lastChapter; c++) {
        const firstVerse = b === bookIndex.get(start.book) && c === start.chapter ? start.verse : 1;
        const lastVerse = b === bookIndex.get(end.book) && c === end.chapter ? end.verse : book.verses[c - 1];
        for (let v = firstVerse; v <= lastVerse; v++) yield { book: book.code, chapter: c, id: `${book.code}.${c}.${v}` };
      }
    }
  }
  // Each segment once, in reading order, split at white space.
  const wordsOf = (ranges) => {
    const seen = new Set();
    const words = [];
    for (const range of ranges) {
      for (const verse of verses(range)) {
        for (const segment of chapterFile(verse.book, verse.chapter).segments) {
          if (segment.anchors.includes(verse.id) && !seen.has(segment.id)) {
            seen.add(segment.id);
            words.push(...segment.text.split(/\s+/).filter((word) => word !== ""));
          }
        }
      }
    }
    return words;
  };
  return { wordsOf, grid };
}

function largestConnectedPair(contentDir, wordsOf) {
  const inventories = [
    "bsb-testament-connections-2026-10-07-v1",
    "msb-testament-connections-2026-10-07-v1",
    "publisher-heading-connections-2026-10-07-v2",
  ].map((release) => path.join(contentDir, "connections", release, "index.json")).filter(existsSync);
  const counts = new Map();
  const count = (ranges) => {
    const key = JSON.stringify(ranges);
    if (!counts.has(key)) counts.set(key, wordsOf(ranges).length);
    return counts.get(key);
  };
  let best;
  for (const file of inventories) {
    for (const connection of JSON.parse(readFileSync(file, "utf8")).connections) {
      const product = count(connection.sourceRanges) * count(connection.targetRanges);
      if (!best || product > best.product) best = { connection, product };
    }
  }
  const show = (ranges) => ranges.map((r) => (r.start === r.end ? r.start : `${r.start}–${r.end}`)).join("; ");
  const { sourceRanges, targetRanges } = best.connection;
  return {
    name: `largest pair: ${show(sourceRanges)} ↔ ${show(targetRanges)}`,
    a: wordsOf(sourceRanges),
    b: wordsOf(targetRanges),
  };
}

// --- Measuring -------------------------------------------------------------------------------

const median = (values) => {
  const sorted = [...values].sort((x, y) => x - y);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function time(run) {
  const start = process.hrtime.bigint();
  run();
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// Peak resident memory one comparison adds, in a fresh process that reads only the two word lists
// and the transpiled module (so no earlier peak hides it).
async function peakMemoryChild(which, wordsFile) {
  const { a, b } = JSON.parse(readFileSync(wordsFile, "utf8"));
  const { compareOrdered } = await import(pathToFileURL(path.join(path.dirname(wordsFile), "orderedComparison.mjs")).href);
  globalThis.gc();
  const before = process.resourceUsage().maxRSS;
  if (which === "module") compareOrdered(a, b);
  else diffMatches(a, b, sameWord);
  const after = process.resourceUsage().maxRSS;
  process.stdout.write(String((after - before) / 1024));
}

function peakMemory(which, wordsFile) {
  const output = execFileSync(process.execPath, ["--expose-gc", fileURLToPath(import.meta.url), "--peak", which, wordsFile], {
    cwd: process.cwd(),
    encoding: "utf8",
  });
  return Number(output);
}

async function main() {
  const contentDir = path.resolve(repository, process.env.CONTENT_DIR ?? "../shared/sample-content");
  const rounds = Number(process.env.ORLENTA_BENCH_ROUNDS ?? 11);
  const scratch = mkdtempSync(path.join(tmpdir(), "orlenta-connections-bench-"));
  try {
    const { compareOrdered } = await loadModule(scratch);
    const { wordsOf } = bsbWords(contentDir);
    const cases = [
      largestConnectedPair(contentDir, wordsOf),
      {
        name: "cell limit: Psalms ↔ Matthew, 2,000 words each",
        a: wordsOf([{ start: "PSA.1.1", end: "PSA.150.6" }]).slice(0, 2000),
        b: wordsOf([{ start: "MAT.1.1", end: "MAT.28.20" }]).slice(0, 2000),
      },
    ];
    const normalised = (words) => words.map((word) => word.normalize("NFC"));
    console.log(`content: ${contentDir}; rounds: ${rounds} (alternating, after one unmeasured run each)`);
    for (const { name, a, b } of cases) {
      const na = normalised(a);
      const nb = normalised(b);
      const plainEqual = (left, right) => left !== "" && left === right;
      const ours = compareOrdered(a, b);
      const theirs = diffMatches(a, b, sameWord);
      const theirsPlain = diffMatches(na, nb, plainEqual);
      if (ours.kind !== "compared" || ours.count !== theirs || theirs !== theirsPlain) {
        throw new Error(`${name}: match counts differ (module ${ours.count ?? ours.message}, diff ${theirs}, ${theirsPlain})`);
      }
      const timings = { module: [], diff: [], diffPlain: [] };
      for (let round = 0; round < rounds; round++) {
        timings.module.push(time(() => compareOrdered(a, b)));
        timings.diff.push(time(() => diffMatches(a, b, sameWord)));
        timings.diffPlain.push(time(() => diffMatches(na, nb, plainEqual)));
      }
      const wordsFile = path.join(scratch, "words.json");
      writeFileSync(wordsFile, JSON.stringify({ a, b }));
      const tableBytes = (a.length + 1) * (b.length + 1) * 2;
      const [moduleMs, diffMs, plainMs] = [timings.module, timings.diff, timings.diffPlain].map(median);
      console.log(`\n${name}: ${a.length} × ${b.length} words, ${ours.count} matched`);
      console.log(`  module            median ${moduleMs.toFixed(2)} ms, table ${(tableBytes / 1e6).toFixed(2)} MB, peak RSS +${peakMemory("module", wordsFile).toFixed(1)} MB`);
      console.log(`  diff (NFC comparator)  median ${diffMs.toFixed(2)} ms, peak RSS +${peakMemory("diff", wordsFile).toFixed(1)} MB`);
      console.log(`  diff (words normalised beforehand, ===)  median ${plainMs.toFixed(2)} ms`);
      console.log(`  ratio diff / module: ${(diffMs / moduleMs).toFixed(1)} (with normalised words: ${(plainMs / moduleMs).toFixed(1)})`);
    }
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

if (process.argv[2] === "--peak") await peakMemoryChild(process.argv[3], process.argv[4]);
else await main();
