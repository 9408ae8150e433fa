// Hebrew source search over the served WLC and CVUL search files: the corpus's search against a
// plain includes loop over the same folded texts, prepared once. Queries alternate between the
// two; each sample repeats a query `repeat` times.
import { CORPUS_RELEASE_ID, type SourceEditionId } from "../../src/hebrew/corpusRelease";
import { createHebrewCorpus } from "../../src/hebrew/hebrewCorpus";
import { foldSearchText } from "../../src/hebrew/hebrewSearch";

export interface SearchQuery {
  readonly edition: SourceEditionId;
  readonly query: string;
}

export interface SearchBenchResult {
  /** Milliseconds of the first search of each edition (file load and folding included). */
  readonly first: Record<string, number>;
  readonly hits: number[];
  readonly sink: number;
  /** Per query, one sample per round: milliseconds per search. */
  readonly search: number[][];
  readonly peer: number[][];
  readonly verses: Record<string, number>;
}

declare global {
  interface Window {
    hebrewSearchBench?: (queries: readonly SearchQuery[], rounds: number, repeat: number) => Promise<SearchBenchResult>;
  }
}

async function peerTexts(edition: SourceEditionId): Promise<string[]> {
  const response = await fetch(`/corpus/${CORPUS_RELEASE_ID}/${edition}/search.json`);
  const document = (await response.json()) as { verses: Array<{ text: string }> };
  return document.verses.map((verse) => foldSearchText(verse.text));
}

function peerSearch(texts: readonly string[], foldedQuery: string): string[] {
  const hits: string[] = [];
  for (const text of texts) if (text.includes(foldedQuery)) hits.push(text);
  return hits;
}

window.hebrewSearchBench = async (queries, rounds, repeat) => {
  const corpus = createHebrewCorpus();
  const editions = [...new Set(queries.map((entry) => entry.edition))];
  const first: Record<string, number> = {};
  for (const edition of editions) {
    const start = performance.now();
    await corpus.search(edition, queries.find((entry) => entry.edition === edition)!.query);
    first[edition] = performance.now() - start;
  }
  const texts = new Map(await Promise.all(editions.map(async (edition) => [edition, await peerTexts(edition)] as const)));
  const folded = queries.map((entry) => foldSearchText(entry.query));
  const hits = await Promise.all(queries.map(async (entry, index) => {
    const found = (await corpus.search(entry.edition, entry.query)).length;
    if (found !== peerSearch(texts.get(entry.edition)!, folded[index]!).length) throw new Error(`${entry.query}: the two searches disagree`);
    return found;
  }));
  // Kept so that no loop's result goes unused.
  let sink = 0;
  const search = queries.map((): number[] => []);
  const peer = queries.map((): number[] => []);
  for (let round = 0; round < rounds; round += 1) {
    for (const [index, entry] of queries.entries()) {
      let start = performance.now();
      for (let count = 0; count < repeat; count += 1) sink += (await corpus.search(entry.edition, entry.query)).length;
      search[index]!.push((performance.now() - start) / repeat);
      start = performance.now();
      for (let count = 0; count < repeat; count += 1) sink += peerSearch(texts.get(entry.edition)!, folded[index]!).length;
      peer[index]!.push((performance.now() - start) / repeat);
    }
  }
  return { first, hits, sink, search, peer, verses: Object.fromEntries([...texts].map(([edition, list]) => [edition, list.length])) };
};
