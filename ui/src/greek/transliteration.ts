// Reading transliteration of Greek after the ALA-LC Greek table: accents, smooth breathing and iota
// subscript are dropped, a written rough breathing is kept, and a missing one is never supplied.

import { memoizedByText } from "./textMemo";

const LETTERS: Readonly<Record<string, string>> = {
  α: "a", β: "b", γ: "g", δ: "d", ε: "e", ζ: "z", η: "\u0113", θ: "th", ι: "i", κ: "k", λ: "l", μ: "m",
  ν: "n", ξ: "x", ο: "o", π: "p", ρ: "r", σ: "s", ς: "s", ϲ: "s", τ: "t", υ: "y", φ: "ph", χ: "ch",
  ψ: "ps", ω: "\u014D",
};

const DIAERESIS = "\u0308";
const ROUGH_BREATHING = "\u0314";
const DIPHTHONGS: ReadonlySet<string> = new Set(["αι", "ει", "οι", "υι", "αυ", "ευ", "ηυ", "ου", "ωυ"]);
const VOWELS_BEFORE_U: ReadonlySet<string> = new Set(["α", "ε", "η", "ο", "ω"]);
const NASAL_GAMMA_BEFORE: ReadonlySet<string> = new Set(["γ", "ξ", "χ"]);

interface Cluster {
  /** The cluster as written, decomposed: one base code point and its combining marks. */
  readonly text: string;
  /** Lower case of the first code point. */
  readonly base: string;
  readonly marks: string;
  readonly upper: boolean;
}

function clusters(text: string): Cluster[] {
  const found = text.normalize("NFD").match(/\P{M}\p{M}*|\p{M}+/gu) ?? [];
  return found.map((cluster) => {
    const first = String.fromCodePoint(cluster.codePointAt(0) ?? 0);
    return {
      text: cluster,
      base: first.toLowerCase(),
      marks: cluster.slice(first.length),
      upper: /\p{Lu}/u.test(first),
    };
  });
}

function transliterateCluster(all: readonly Cluster[], cluster: Cluster, index: number): string {
  const letter = LETTERS[cluster.base];
  if (letter === undefined) return cluster.text;
  const previous = all[index - 1];
  const next = all[index + 1];
  const hasDiaeresis = cluster.marks.includes(DIAERESIS);
  let result = letter;

  if (cluster.base === "γ" && next !== undefined) {
    if (NASAL_GAMMA_BEFORE.has(next.base)) result = "n";
    else if (next.base === "κ" && index > 0 && index + 2 < all.length) result = "n";
  }
  if (
    cluster.base === "υ" &&
    !hasDiaeresis &&
    ((previous !== undefined && VOWELS_BEFORE_U.has(previous.base)) ||
      (next !== undefined && next.base === "ι" && !next.marks.includes(DIAERESIS)))
  ) {
    result = "u";
  }
  if (cluster.marks.includes(ROUGH_BREATHING)) {
    const secondOfDiphthong = previous !== undefined && DIPHTHONGS.has(previous.base + cluster.base) && !hasDiaeresis;
    if (cluster.base === "ρ") result += "h";
    else if (!secondOfDiphthong) result = "h" + result;
  }
  // A breathing written on the second vowel of a diphthong is spoken before the whole diphthong.
  if (
    next !== undefined &&
    DIPHTHONGS.has(cluster.base + next.base) &&
    !next.marks.includes(DIAERESIS) &&
    next.marks.includes(ROUGH_BREATHING)
  ) {
    result = "h" + result;
  }
  return cluster.upper ? result.charAt(0).toUpperCase() + result.slice(1) : result;
}

function transliterate(text: string): string {
  const all = clusters(text);
  return all.map((cluster, index) => transliterateCluster(all, cluster, index)).join("");
}

/** Latin reading transliteration of a Greek word or phrase; other characters pass through. */
export const transliterateGreek: (text: string) => string = memoizedByText(transliterate);
