// The rules of the paired Greek comparison: shared lemmas, the ordered comparison and its summary.
import type { AnalysisSegment, GreekToken } from "../../greek/greekToken";
import { compareOrdered } from "./orderedComparison";

export type OrderedBy = "off" | "surface" | "lemma";
export const MISSING_GREEK = "Ordered comparison is unavailable while either passage has missing Greek data.";
export const SIDE_GREEK_FAILED = "Greek data could not be loaded for this side. This is not textual absence.";

/** A side's Greek: its segments, or the failure sentence (an empty list of segments). */
export interface GreekSide {
  readonly oldTestament: boolean;
  readonly segments: readonly AnalysisSegment[];
  readonly failure: string | null;
}

export const sideTokens = (greekSide: GreekSide): GreekToken[] => greekSide.segments.flatMap((segment) => segment.tokens);

const lemmaSet = (greekSide: GreekSide): Set<string> => new Set(sideTokens(greekSide).map((token) => token.lemma.normalize("NFC")).filter((lemma) => lemma !== ""));

/** Lemmas (NFC) present on both sides. */
export function sharedLemmas(a: GreekSide, b: GreekSide): Set<string> {
  const other = lemmaSet(b);
  return new Set([...lemmaSet(a)].filter((lemma) => other.has(lemma)));
}

export type OrderedResult =
  | { readonly kind: "refused"; readonly message: string }
  | { readonly kind: "compared"; readonly matched: ReadonlySet<string>; readonly summary: string };

const isMissing = (greekSide: GreekSide): boolean => greekSide.failure !== null || greekSide.segments.some((segment) => segment.status === "unavailable");

/** The ordered comparison of the two sides' tokens in reading order: matched token ids and the summary. */
export function orderedComparison(a: GreekSide, b: GreekSide, by: Exclude<OrderedBy, "off">): OrderedResult {
  if (isMissing(a) || isMissing(b)) return { kind: "refused", message: MISSING_GREEK };
  const tokensA = sideTokens(a);
  const tokensB = sideTokens(b);
  const word = (token: GreekToken) => (by === "surface" ? token.surface : token.lemma);
  const result = compareOrdered(tokensA.map(word), tokensB.map(word));
  if (result.kind === "refused") return result;
  const matched = new Set([...result.positionsA.map((i) => tokensA[i]!.id), ...result.positionsB.map((j) => tokensB[j]!.id)]);
  const nt = a.oldTestament ? tokensB.length : tokensA.length;
  const ot = a.oldTestament ? tokensA.length : tokensB.length;
  const summary =
    `${result.count} ordered matching ${by === "lemma" ? "lemmas" : "word forms"} across ${nt} NT tokens and ${ot} OT tokens. ` +
    "Underlining marks one longest common subsequence using exact NFC spelling. Repeated words may admit other equally long matches. " +
    "This mechanical comparison does not establish quotation, translation alignment, or literary dependence.";
  return { kind: "compared", matched, summary };
}

const METHOD_TEXTS: Readonly<Record<string, string>> = {
  hand: "Hand-derived correspondence in the pinned source mapping",
  identity: "Same verse numbering in the pinned source mapping",
  tvtms: "Versification correspondence from the pinned TVTMS mapping",
  block: "Chapter-block correspondence in the pinned source mapping",
};

/** The verse correspondence sentence of a segment's alignment. */
export function correspondenceText(method: string, flag: string | null): string {
  return (METHOD_TEXTS[method] ?? "Source method: " + method) + (flag ? " · " + flag : "") + ". This maps references, not Greek words.";
}
