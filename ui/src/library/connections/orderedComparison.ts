/**
 * Ordered word comparison of two passages: one longest common subsequence.
 *
 *   export function compareOrdered(a: readonly string[], b: readonly string[]): OrderedComparison
 *   export type OrderedComparison =
 *     | { kind: "compared"; positionsA: number[]; positionsB: number[]; count: number }
 *     | { kind: "refused"; message: string }
 *   export const ORDERED_COMPARISON_CELL_LIMIT = 4_000_000
 *   export const SHORTER_PASSAGES_MESSAGE = "Choose shorter passages for ordered comparison."
 *
 * Words are equal when their NFC forms are; an empty word matches nothing, not even another empty
 * word. Positions are ascending indices into `a` and `b`; on ties the walk advances through `a`.
 */

export const ORDERED_COMPARISON_CELL_LIMIT = 4_000_000;
export const SHORTER_PASSAGES_MESSAGE = "Choose shorter passages for ordered comparison.";

export type OrderedComparison =
  | { kind: "compared"; positionsA: number[]; positionsB: number[]; count: number }
  | { kind: "refused"; message: string };

// Empty words get a code of their own per side, so the inner loop needs no emptiness test.
const EMPTY_IN_A = -1;
const EMPTY_IN_B = -2;

export function compareOrdered(a: readonly string[], b: readonly string[]): OrderedComparison {
  const rows = a.length;
  const columns = b.length;
  if (rows * columns > ORDERED_COMPARISON_CELL_LIMIT) {
    return { kind: "refused", message: SHORTER_PASSAGES_MESSAGE };
  }
  const codes = new Map<string, number>();
  const codesA = wordCodes(a, codes, EMPTY_IN_A);
  const codesB = wordCodes(b, codes, EMPTY_IN_B);
  const table = fillFromEnds(codesA, codesB);
  return walk(codesA, codesB, table);
}

/** Normalises each word once and numbers the distinct spellings shared across both sides. */
function wordCodes(words: readonly string[], codes: Map<string, number>, emptyCode: number): Int32Array {
  const out = new Int32Array(words.length);
  for (let index = 0; index < words.length; index++) {
    const word = words[index]!;
    if (word === "") {
      out[index] = emptyCode;
      continue;
    }
    const spelling = word.normalize("NFC");
    let code = codes.get(spelling);
    if (code === undefined) {
      code = codes.size;
      codes.set(spelling, code);
    }
    out[index] = code;
  }
  return out;
}

/**
 * L[i][j] = length of the longest common subsequence of a[i..] and b[j..], in one flat table of
 * (|a|+1) × (|b|+1) cells; the last row and column stay 0. A length never exceeds 2,000 under the
 * cell limit, so 16 bits suffice.
 */
function fillFromEnds(codesA: Int32Array, codesB: Int32Array): Uint16Array {
  const width = codesB.length + 1;
  const table = new Uint16Array((codesA.length + 1) * width);
  for (let i = codesA.length - 1; i >= 0; i--) {
    const row = i * width;
    const below = row + width;
    const codeA = codesA[i]!;
    for (let j = codesB.length - 1; j >= 0; j--) {
      if (codeA === codesB[j]) {
        table[row + j] = table[below + j + 1]! + 1;
      } else {
        const down = table[below + j]!;
        const right = table[row + j + 1]!;
        table[row + j] = down >= right ? down : right;
      }
    }
  }
  return table;
}

function walk(codesA: Int32Array, codesB: Int32Array, table: Uint16Array): OrderedComparison {
  const width = codesB.length + 1;
  const positionsA: number[] = [];
  const positionsB: number[] = [];
  let i = 0;
  let j = 0;
  while (i < codesA.length && j < codesB.length) {
    if (codesA[i] === codesB[j]) {
      positionsA.push(i);
      positionsB.push(j);
      i++;
      j++;
    } else if (table[(i + 1) * width + j]! >= table[i * width + j + 1]!) {
      i++;
    } else {
      j++;
    }
  }
  return { kind: "compared", positionsA, positionsB, count: positionsA.length };
}
