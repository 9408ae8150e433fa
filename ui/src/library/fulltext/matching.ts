// Matching one collection: walk the blocks of the rarest term, keep a block where every group
// occurs as consecutive positions, and score each document by its title and its phrases.
import type { Postings } from "./postings";
import { EMPTY_POSTINGS } from "./postings";
import type { QueryGroups } from "./queryParser";
import { distinctTerms } from "./queryParser";
import type { CollectionFile } from "./searchTypes";
import { tokenValues } from "./tokenizer";

export interface CollectionHit {
  readonly document: number;
  score: 0 | 50 | 100;
  /** Block numbers within the document, ascending. */
  readonly matches: number[];
}

function includesSorted(list: readonly number[], value: number): boolean {
  let low = 0;
  let high = list.length - 1;
  while (low <= high) {
    const middle = (low + high) >>> 1;
    const here = list[middle]!;
    if (here === value) return true;
    if (here < value) low = middle + 1;
    else high = middle - 1;
  }
  return false;
}

/** Whether the terms occur at consecutive positions p, p + 1, … of one block. */
function occursInBlock(terms: readonly string[], block: number, postings: ReadonlyMap<string, Postings>): boolean {
  const lists = terms.map((term) => postings.get(term)?.get(block));
  const first = lists[0];
  if (first === undefined || lists.some((list) => list === undefined)) return false;
  return first.some((start) => lists.every((list, i) => i === 0 || includesSorted(list!, start + i)));
}

/** Whether the values occur as consecutive tokens of the sequence. */
export function occursInSequence(values: readonly string[], sequence: readonly string[]): boolean {
  if (values.length === 0) return false;
  for (let start = 0; start + values.length <= sequence.length; start += 1) {
    if (values.every((value, i) => sequence[start + i] === value)) return true;
  }
  return false;
}

/** The term found in the fewest blocks; the earlier one on a tie. */
export function rarestTerm(terms: readonly string[], postings: ReadonlyMap<string, Postings>): string | undefined {
  let rarest: string | undefined;
  let fewest = Infinity;
  for (const term of terms) {
    const blocks = postings.get(term)?.size ?? 0;
    if (blocks < fewest) {
      fewest = blocks;
      rarest = term;
    }
  }
  return rarest;
}

export function matchCollection(
  collection: CollectionFile,
  groups: QueryGroups,
  postings: ReadonlyMap<string, Postings>,
  book: string,
): CollectionHit[] {
  const rarest = rarestTerm(distinctTerms(groups), postings);
  if (rarest === undefined) return [];
  const wholeQuery = groups.flat();
  const hits = new Map<number, CollectionHit>();
  const ordered: CollectionHit[] = [];
  const blocks = [...(postings.get(rarest) ?? EMPTY_POSTINGS).keys()].sort((a, b) => a - b);
  for (const block of blocks) {
    const documentNumber = collection.blockDocument[block]!;
    const document = collection.documents[documentNumber]!;
    if (book !== "" && document.book !== book) continue;
    if (!groups.every((group) => occursInBlock(group, block, postings))) continue;
    let hit = hits.get(documentNumber);
    if (hit === undefined) {
      const title = tokenValues(document.title);
      hit = { document: documentNumber, score: groups.every((group) => occursInSequence(group, title)) ? 100 : 0, matches: [] };
      hits.set(documentNumber, hit);
      ordered.push(hit);
    }
    if (wholeQuery.length > 1 && hit.score < 50 && occursInBlock(wholeQuery, block, postings)) hit.score = 50;
    hit.matches.push(collection.blockInDocument[block]!);
  }
  return ordered;
}
