// Explorer search over the sample's complete lemma index with its dictionary rows and 250
// synthetic studies, against its peer: a plain `includes` scan over the same row texts folded
// once beforehand. The two alternate within each round; medians per query. The first search,
// which folds every row, is timed apart.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { performance } from "node:perf_hooks";
import { test } from "vitest";
import type { HebrewStudyArticle, LemmaIndexRow } from "../../ui/src/hebrew/corpusDocuments";
import { ExplorerIndex, foldExplorerText } from "../../ui/src/hebrew/explorer/explorerSearch";
import type { LexiconIndexRow } from "../../ui/src/hebrew/hebrewLexicon";

const TREE = process.env.CONTENT_DIR ?? join(__dirname, "../../../shared/sample-content");
const ROUNDS = Number(process.env.ORLENTA_BENCH_ROUNDS ?? 21);
const CALLS = 20;
const QUERIES = [
  ["English gloss word", "shepherd"],
  ["unpointed Hebrew", "בית"],
  ["pointed Hebrew", "בְּרֵאשִׁית"],
  ["lemma key", "H7225"],
  ["miss", "zzqx"],
] as const;

const read = (path: string) => JSON.parse(readFileSync(join(TREE, path), "utf8")) as Record<string, unknown>;
const lemmas = read("corpus/original-languages-2026-10-09-v1/hebrew-index.json").lemmas as LemmaIndexRow[];
const dictionary = read("lexical/hebrew-lexicon-2026-10-14-v1/index.json").entries as LexiconIndexRow[];
const studies: HebrewStudyArticle[] = Array.from({ length: 250 }, (_, n) => ({
  slug: `study-${n}`,
  keys: [lemmas[(n * 37) % lemmas.length]!.key],
  transliteration: `ḥeseḏ ${n}`,
  headword: "חֶסֶד",
  description: `A synthetic word study number ${n} on covenant faithfulness and mercy.`,
  author: "A. Writer",
}));

// The peer's texts: the same words per row, joined and folded once.
const byKey = new Map(dictionary.map((row) => [row.key, row]));
const studyWords = new Map<string, string[]>();
for (const study of studies) for (const key of study.keys) studyWords.set(key, [...(studyWords.get(key) ?? []), study.slug, study.transliteration!, study.description!, study.headword!]);
const peerTexts = lemmas.map((lemma) => {
  const entry = byKey.get(lemma.key);
  const words = [lemma.key, lemma.form, ...(entry ? [entry.headword, entry.transliteration, entry.gloss] : []), ...(studyWords.get(lemma.key) ?? [])];
  return foldExplorerText(words.join(" "));
});

function peer(query: string): LemmaIndexRow[] {
  const folded = foldExplorerText(query.trim());
  const hits: LemmaIndexRow[] = [];
  for (let i = 0; i < peerTexts.length; i++) if (peerTexts[i]!.includes(folded)) hits.push(lemmas[i]!);
  return hits;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;
let sink = 0;

function timed(run: () => number): number {
  const start = performance.now();
  for (let i = 0; i < CALLS; i++) sink += run();
  return (performance.now() - start) / CALLS;
}

test("explorer search against the includes scan", () => {
  const firstStart = performance.now();
  const explorer = new ExplorerIndex(lemmas, studies, dictionary);
  sink += explorer.search(QUERIES[0][1]).length;
  const first = performance.now() - firstStart;

  for (const [, query] of QUERIES) {
    if (explorer.search(query).length !== peer(query).length) throw new Error(`results differ for ${query}`);
  }
  const samples = QUERIES.map(() => ({ explorer: [] as number[], peer: [] as number[] }));
  for (let round = 0; round < ROUNDS; round++) {
    QUERIES.forEach(([, query], q) => {
      const pair = [() => samples[q]!.explorer.push(timed(() => explorer.search(query).length)), () => samples[q]!.peer.push(timed(() => peer(query).length))];
      if (round % 2 === 1) pair.reverse();
      pair.forEach((run) => run());
    });
  }
  console.log(`rows ${lemmas.length}, dictionary rows ${dictionary.length}, studies ${studies.length}; first search (folds every row) ${first.toFixed(1)} ms`);
  QUERIES.forEach(([label, query], q) => {
    const mine = median(samples[q]!.explorer);
    const theirs = median(samples[q]!.peer);
    console.log(`${label} "${query}": ${explorer.search(query).length} rows, explorer ${mine.toFixed(3)} ms, includes ${theirs.toFixed(3)} ms, ratio ${(mine / theirs).toFixed(2)}`);
  });
  console.log(`sink ${sink}`);
});
