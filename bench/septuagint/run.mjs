// Research search (the interface's own module) against a plain `includes` scan of the same verse
// texts lower-cased once. The synthetic release has the full shape: 59 books, 30,603 verses,
// 623,440 tokens, its words taken in order from the Nestle 1904 chapters of the content tree, with
// invented lemmas, parts of speech and forms. Loading (building the books) and normalising (preparing
// them) are timed apart from the queries. Run from ui/ by bench/septuagint/run.sh.
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { performance } from "node:perf_hooks";

const here = path.dirname(fileURLToPath(import.meta.url));
const repository = path.resolve(here, "../..");
const require = createRequire(path.join(repository, "ui/package.json"));
const ROUNDS = Number(process.env.ORLENTA_BENCH_ROUNDS ?? 11);
const BOOKS = 59;
const VERSES = 30603;
const TOKENS = 623440;

async function loadSearch(scratch) {
  const ts = require("typescript");
  const source = readFileSync(path.join(repository, "ui/src/greek/septuagint/researchSearch.ts"), "utf8");
  const { outputText } = ts.transpileModule(source, { compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 } });
  const file = path.join(scratch, "researchSearch.mjs");
  writeFileSync(file, outputText);
  return import(pathToFileURL(file).href);
}

function nestleWords() {
  const tree = path.resolve(process.cwd(), process.env.CONTENT_DIR ?? path.join(repository, "../shared/sample-content"));
  const release = path.join(tree, "corpus/n1904-2026-09-05-m2-v1");
  if (!existsSync(release)) throw new Error(`no Nestle 1904 release in ${tree}`);
  const words = [];
  for (const book of readdirSync(release).sort()) {
    if (!/^[A-Z0-9]{3}$/.test(book)) continue;
    for (const name of readdirSync(path.join(release, book))) {
      for (const segment of JSON.parse(readFileSync(path.join(release, book, name), "utf8")).segments ?? []) {
        for (const word of String(segment.text ?? "").split(/\s+/)) {
          const bare = word.replace(/[^\p{L}\p{M}]/gu, "");
          if (bare !== "") words.push(bare);
        }
      }
    }
  }
  return words;
}

const POSITIONS = ["noun", "verb", "art", "prep", "conj", "adj", "pron", "adv"];
const FORMS = ["masc nom sg", "masc gen sg", "fem dat sg", "neut acc pl", "aor act ind 3rd sg", "pres act ptc masc nom/voc sg", "masc gen pl", ""];
const hash = (text) => [...text].reduce((sum, char) => (sum * 31 + char.codePointAt(0)) >>> 0, 7);
// Invented lemma: the unaccented lower-case word cut to five letters, so many surfaces share one.
const lemmaOf = (word) => word.normalize("NFD").replace(/\p{M}/gu, "").toLowerCase().slice(0, 5);

function syntheticBooks(words) {
  const books = [];
  let next = 0;
  let verse = 0;
  for (let b = 0; b < BOOKS; b += 1) {
    const id = `book-${b + 1}`;
    const count = Math.floor(((b + 1) * VERSES) / BOOKS) - Math.floor((b * VERSES) / BOOKS);
    const verses = [];
    for (let v = 0; v < count; v += 1, verse += 1) {
      const length = Math.floor(((verse + 1) * TOKENS) / VERSES) - Math.floor((verse * TOKENS) / VERSES);
      const surfaces = Array.from({ length }, () => words[next++ % words.length]);
      const text = surfaces.join(" ");
      let at = 0;
      const tokens = surfaces.map((surface, index) => {
        const start = at;
        at += surface.length + 1;
        const h = hash(surface);
        return [surface, lemmaOf(surface), POSITIONS[h % POSITIONS.length], FORMS[(h >>> 3) % FORMS.length], start, start + surface.length, `lxx-${verse}-${index}`];
      });
      verses.push({ sourceRef: `${id}/1:${v + 1}`, sourceLabel: `${id} 1:${v + 1}`, sourceBook: id, anchors: v % 4 === 0 ? [] : ["GEN.1.1"], text, chapterPath: null, ordinal: v, tokens });
    }
    books.push({ id, verses });
  }
  return books;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const scratch = mkdtempSync(path.join(tmpdir(), "septuagint-bench-"));
  try {
    const { prepareBook, searchBooks } = await loadSearch(scratch);
    let started = performance.now();
    const books = syntheticBooks(nestleWords());
    const loading = performance.now() - started;
    const tokens = books.reduce((sum, book) => sum + book.verses.reduce((s, verse) => s + verse.tokens.length, 0), 0);
    const verses = books.reduce((sum, book) => sum + book.verses.length, 0);
    if (tokens !== TOKENS || verses !== VERSES) throw new Error(`shape ${verses} verses, ${tokens} tokens`);
    started = performance.now();
    const prepared = books.map((book) => prepareBook(book.id, book.verses));
    const normalising = performance.now() - started;
    const texts = books.flatMap((book) => book.verses.map((verse) => verse.text.toLowerCase()));

    const base = { mode: "text", pos: "", form: "", fold: false, sourceOnly: false, page: 1 };
    const queries = [
      ["text", { ...base, query: "λόγος" }, "λόγος"],
      ["quoted phrase", { ...base, query: '"ἐν ἀρχῇ"' }, "ἐν ἀρχῇ"],
      ["accent-folded", { ...base, query: "θεος", fold: true }, "θεος"],
      ["lemma", { ...base, mode: "lemma", query: "θεου" }, "θεου"],
      ["form filter", { ...base, mode: "morphology", query: "", form: "gen sg" }, "gen sg"],
    ];
    console.log(`synthetic release: ${BOOKS} books, ${verses} verses, ${tokens} tokens; loading ${loading.toFixed(0)} ms, normalising ${normalising.toFixed(0)} ms`);
    for (const [name, options, peerQuery] of queries) {
      const ours = [];
      const peer = [];
      let hits = 0;
      let peerHits = 0;
      for (let round = 0; round < ROUNDS; round += 1) {
        let t = performance.now();
        hits = searchBooks(prepared, options).total;
        ours.push(performance.now() - t);
        t = performance.now();
        const wanted = peerQuery.toLowerCase();
        peerHits = texts.filter((text) => text.includes(wanted)).length;
        peer.push(performance.now() - t);
      }
      const ratio = median(ours) / median(peer);
      console.log(`${name.padEnd(14)} ours ${median(ours).toFixed(2)} ms (${hits} verses)  includes ${median(peer).toFixed(2)} ms (${peerHits})  ratio ${ratio.toFixed(2)}`);
    }
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

await main();
