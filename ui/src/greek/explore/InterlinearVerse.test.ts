import { describe, expect, it } from "vitest";
import { fixtureTokens } from "../fixtures/analysisFixtures";
import type { GreekToken } from "../greekToken";
import { grammarRow, interlinearLabel } from "./InterlinearVerse";
import { correspondence, sourceVerseNumber } from "./septuagintForm";

const token = (overrides: Partial<GreekToken>): GreekToken => ({ ...fixtureTokens("JHN.1.1", "λόγος")[0]!, ...overrides });

describe("interlinear rows", () => {
  it.each<[string, Partial<GreekToken>, string, string]>([
    ["same codes", { functional: "N-NSM", form: "N-NSM" }, "N-NSM", "Function: noun · nominative · singular · masculine; form: noun · nominative · singular · masculine"],
    ["form differs", { functional: "V-PAI-3S", form: "V-PAI-3P" }, "V-PAI-3S / V-PAI-3P", "Function: verb · present · active · indicative · 3rd person · singular; form: verb · present · active · indicative · 3rd person · plural"],
    ["no functional code", { functional: "", form: "" }, "—", "Function: Unrecognized analysis; form: Unrecognized analysis"],
    ["Septuagint", { functional: "noun", form: "fem dat sg", analysisReleaseId: "lxx" }, "noun / fem dat sg", "Function: noun; form: feminine · dative · singular"],
  ])("grammar with %s", (_case, overrides, text, title) => {
    expect(grammarRow(token(overrides))).toEqual({ text, title });
  });

  it("labels a word block with its gloss or the missing-gloss words", () => {
    expect(interlinearLabel(token({ gloss: "word" }), "JHN.1.1", 5)).toBe("λόγος, word, JHN.1.1, word 5");
    expect(interlinearLabel(token({ gloss: null }), "JHN.1.1", 5)).toBe("λόγος, Gloss unavailable, JHN.1.1, word 5");
  });
});

describe("Septuagint correspondence", () => {
  const segment = { sourceRef: "genesis/1:1", anchors: ["GEN.1.1", "GEN.1.2"], text: "", status: "available" as const, tokens: [] };
  it.each([
    ["no alignment", {}, "Corresponds to Genesis 1:1, Genesis 1:2 · source mapping."],
    ["a method", { alignment: { method: "identity" } }, "Corresponds to Genesis 1:1, Genesis 1:2 · identity."],
    ["glosses not aligned", { alignment: { method: "block" }, glossAligned: false }, "Corresponds to Genesis 1:1, Genesis 1:2 · block. Gloss alignment unavailable for this source verse."],
  ])("with %s", (_case, extra, text) => {
    expect(correspondence({ ...segment, ...extra })).toBe(text);
  });
  it.each([
    ["genesis/1:1", "1"],
    ["1-kings/2:35a", "35a"],
  ])("source verse number of %s", (ref, number) => {
    expect(sourceVerseNumber(ref)).toBe(number);
  });
});
