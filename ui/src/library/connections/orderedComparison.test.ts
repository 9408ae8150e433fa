import { describe, expect, it } from "vitest";
import { compareOrdered, SHORTER_PASSAGES_MESSAGE, type OrderedComparison } from "./orderedComparison";

/** The rule written out plainly: nested arrays, spellings normalised at every comparison. */
function plainReference(a: readonly string[], b: readonly string[]): OrderedComparison {
  const same = (x: string, y: string) => x !== "" && x.normalize("NFC") === y.normalize("NFC");
  const table = Array.from({ length: a.length + 1 }, () => new Array<number>(b.length + 1).fill(0));
  for (let i = a.length - 1; i >= 0; i--) {
    for (let j = b.length - 1; j >= 0; j--) {
      table[i]![j] = same(a[i]!, b[j]!) ? 1 + table[i + 1]![j + 1]! : Math.max(table[i + 1]![j]!, table[i]![j + 1]!);
    }
  }
  const positionsA: number[] = [];
  const positionsB: number[] = [];
  let i = 0;
  let j = 0;
  while (i < a.length && j < b.length) {
    if (same(a[i]!, b[j]!)) {
      positionsA.push(i++);
      positionsB.push(j++);
    } else if (table[i + 1]![j]! >= table[i]![j + 1]!) {
      i++;
    } else {
      j++;
    }
  }
  return { kind: "compared", positionsA, positionsB, count: positionsA.length };
}

/** A small deterministic generator (mulberry32), so a failing case can be replayed. */
function randomSource(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const LOGOS = "λόγος";
const LOGOS_DECOMPOSED = LOGOS.normalize("NFD");
const VOCABULARY = [LOGOS, LOGOS_DECOMPOSED, "καί", "", "ὁ", "θεός", "ἐν"];

describe("compareOrdered", () => {
  it("agrees with the plain rule on random sequences", () => {
    const random = randomSource(19);
    const pick = (length: number) =>
      Array.from({ length }, () => VOCABULARY[Math.floor(random() * VOCABULARY.length)]!);
    for (let round = 0; round < 300; round++) {
      const a = pick(Math.floor(random() * 40));
      const b = pick(Math.floor(random() * 40));
      expect(compareOrdered(a, b), JSON.stringify({ a, b })).toEqual(plainReference(a, b));
    }
  });

  it.each<[string, string[], string[], number[], number[]]>([
    ["both sequences empty", [], [], [], []],
    ["first sequence empty", [], ["καί"], [], []],
    ["second sequence empty", ["καί"], [], [], []],
    ["empty words never match, even each other", ["", "καί", ""], ["", "", "καί"], [1], [2]],
    ["only empty words", ["", ""], ["", ""], [], []],
    ["composed matches decomposed", [LOGOS, "ὁ"], ["ἐν", LOGOS_DECOMPOSED], [0], [1]],
    ["decomposed on both sides", [LOGOS_DECOMPOSED], [LOGOS_DECOMPOSED], [0], [0]],
    ["accents still distinguish words", ["λογος"], [LOGOS], [], []],
    ["a tie advances the first sequence", ["ὁ", "θεός"], ["θεός", "ὁ"], [1], [0]],
    ["a tie of longer runs", ["ὁ", "θεός", "καί"], ["θεός", "ὁ", "ἐν"], [1], [0]],
    ["repeated words take the earliest pairs", ["καί", "καί"], ["καί", "ἐν", "καί", "καί"], [0, 1], [0, 2]],
  ])("%s", (_, a, b, positionsA, positionsB) => {
    expect(compareOrdered(a, b)).toEqual({ kind: "compared", positionsA, positionsB, count: positionsA.length });
  });

  const words = (length: number, period: number) => Array.from({ length }, (_, index) => `w${index % period}`);

  it.each([
    [2_001, 2_000],
    [2_000, 2_001],
  ])("refuses %i × %i words", (lengthA, lengthB) => {
    expect(compareOrdered(words(lengthA, 5), words(lengthB, 5))).toEqual({
      kind: "refused",
      message: SHORTER_PASSAGES_MESSAGE,
    });
  });

  it("computes 2,000 × 2,000 words, the limit itself", () => {
    const every = Array.from({ length: 2_000 }, (_, index) => index);
    expect(compareOrdered(words(2_000, 7), words(2_000, 7))).toEqual({
      kind: "compared",
      positionsA: every,
      positionsB: every,
      count: 2_000,
    });
  });
});
