import { describe, expect, it } from "vitest";
import { analysisFigures, analysisRelease } from "./analysisRelease";
import { analysisProfile } from "./fixtures/analysisFixtures";
import { glossSourceWords } from "./glossSourceWords";

describe("gloss-source words", () => {
  it.each([
    ["berean", " · Berean contextual glosses", "Berean contextual gloss", "Nestle 1904 Greek with Berean contextual glosses in Greek word order."],
    ["macula-greek", " · MACULA Greek contextual glosses", "MACULA Greek contextual gloss", "Nestle 1904 Greek with MACULA Greek contextual glosses in Greek word order."],
  ] as const)("names %s as the profile records it", (source, introduction, glossLabel, note) => {
    const base = analysisProfile({ MRK: 16 });
    const profile = { ...base, greekAnalysis: { "nestle-analysis-1.3-m3-v1": { ...base.greekAnalysis!["nestle-analysis-1.3-m3-v1"]!, glossSource: source } } };
    const words = glossSourceWords(profile);
    expect([words.introduction, words.glossLabel]).toEqual([introduction, glossLabel]);
    expect(words.note).toBe(`${note} These glosses are translation aids, not word-by-word links to BSB.`);
    expect(words.analysisCredit).toMatch(/^Source-backed word analysis: /);
    expect(words.attribution?.href ?? null).toBe(source === "macula-greek" ? "https://github.com/Clear-Bible/macula-greek/" : null);
  });
});

describe("analysis release record", () => {
  it("pins the identifiers and reads chapters and figures from the profile", () => {
    const release = analysisRelease(analysisProfile({ MRK: [16], JHN: 21 }));
    expect([release.releaseId, release.textReleaseId, release.editionId]).toEqual(["nestle-analysis-1.3-m3-v1", "n1904-2026-09-05-m2-v1", "N1904"]);
    expect([release.hasChapter("MRK", 16), release.hasChapter("MRK", 15), release.hasChapter("JHN", 21), release.hasChapter("ACT", 1)]).toEqual([true, false, true, false]);
    expect(analysisFigures(analysisProfile({}))).toEqual({ matchedVerses: 7, tokens: 35 });
  });

  it("holds nothing when the release is not packaged", () => {
    const profile = { ...analysisProfile({ MRK: 16 }), releases: [] };
    expect(analysisRelease(profile).hasChapter("MRK", 16)).toBe(false);
    expect(analysisFigures(profile)).toBeNull();
  });
});
