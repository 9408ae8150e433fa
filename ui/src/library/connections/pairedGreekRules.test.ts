import { describe, expect, it } from "vitest";
import type { AnalysisSegment, GreekToken } from "../../greek/greekToken";
import { MISSING_GREEK, orderedComparison, sharedLemmas, type GreekSide } from "./pairedGreekRules";

const token = (id: string, surface: string, lemma: string, septuagint: boolean): GreekToken => ({
  id,
  surface,
  start: 0,
  end: 0,
  sourceText: surface,
  sourceId: id,
  lemma,
  lemmaId: septuagint ? `lxx-${lemma}` : lemma,
  functional: "N-NSM",
  form: "",
  strongs: "",
  gloss: null,
  glossSourceId: null,
  ...(septuagint ? { analysisReleaseId: "lxx-rahlfs-1935-2026-10-07-v3" } : {}),
});

// Words as "surface/lemma"; a segment marked unavailable when its list is null.
function greekSide(oldTestament: boolean, words: string[] | null): GreekSide {
  const tokens = (words ?? []).map((word, index) => {
    const [surface, lemma] = word.split("/");
    return token(`${oldTestament ? "o" : "n"}${index}`, surface!, lemma ?? "", oldTestament);
  });
  const segment: AnalysisSegment = { sourceRef: oldTestament ? "DEU.30.14" : "ROM.10.8", anchors: [], text: "", status: words === null ? "unavailable" : "available", tokens };
  return { oldTestament, segments: [segment], failure: null };
}

// ῥῆμα composed (U+1FC6) and decomposed (η + U+0342).
const composed = "ῥῆμα";
const decomposed = "ῥη\u0342μα";

describe("paired Greek rules", () => {
  it.each([
    ["shared lemmas in NFC, empty lemmas never", ["ἐγγύς/ἐγγύς", `${composed}/${composed}`, "καί/"], ["ἐγγύς/ἐγγύς", `x/${decomposed}`, "καί/"], [composed, "ἐγγύς"]],
    ["nothing shared", ["a/α"], ["b/β"], []],
  ])("%s", (_name, nt, ot, shared) => {
    expect([...sharedLemmas(greekSide(true, ot), greekSide(false, nt))].sort()).toEqual([...shared].sort());
  });

  it("compares by form or lemma and counts each Testament's tokens in the summary", () => {
    const ot = greekSide(true, ["ἐγγύς/ἐγγύς", `${composed}/${composed}`, "σου/σύ", "στόματι/στόμα"]);
    const nt = greekSide(false, ["ἐγγύς/ἐγγύς", "σου/σύ", `${decomposed}/${composed}`, "ἐστιν/εἰμί", "στόματί/στόμα"]);
    const byForm = orderedComparison(ot, nt, "surface");
    const byLemma = orderedComparison(ot, nt, "lemma");
    expect(byForm.kind === "compared" && [...byForm.matched].sort()).toEqual(["n0", "n1", "o0", "o2"]);
    expect(byLemma.kind === "compared" && byLemma.summary).toMatch(/^3 ordered matching lemmas across 5 NT tokens and 4 OT tokens\. Underlining marks/);
    expect(byForm.kind === "compared" && byForm.summary).toMatch(/^2 ordered matching word forms across 5 NT tokens and 4 OT tokens\./);
  });

  it.each([
    ["an unavailable segment", greekSide(true, null)],
    ["a side that failed", { oldTestament: true, segments: [], failure: "Septuagint word analysis is not installed in this build." }],
  ])("refuses with %s", (_name, ot) => {
    expect(orderedComparison(ot, greekSide(false, ["a/α"]), "lemma")).toEqual({ kind: "refused", message: MISSING_GREEK });
  });
});
