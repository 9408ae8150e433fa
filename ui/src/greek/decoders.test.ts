import { describe, expect, it } from "vitest";
import { decodeEntities } from "./entities";
import { featureLabels } from "./featureLabels";
import { decodeMorphology } from "./morphology";
import { candidateNumbers, dictionaryNumber, sourceIdentifiers } from "./strongsNumbers";

describe("decodeMorphology", () => {
  it.each([
    ["V-2AAI-3S", "verb · second aorist · active · indicative · 3rd person · singular"],
    ["N-NSM", "noun · nominative · singular · masculine"],
    ["P-1NS", "personal pronoun · 1st person · nominative · singular"],
    ["A-ASF-C", "adjective · accusative · singular · feminine"],
    ["CONJ", "conjunction"],
    ["N-PRI", "noun · indeclinable (N-PRI)"],
    ["A-NUI", "adjective · indeclinable (A-NUI)"],
    ["S-1SASN", "possessive pronoun · additional analysis: S-1SASN"],
    ["V-APS2P", "verb · additional analysis: V-APS2P"],
    ["V-RAN-ATT", "verb · perfect · active · infinitive"],
    ["V-PAP-NSM", "verb · present · active · participle · nominative · singular · masculine"],
    ["V-2RAI-1P", "verb · second perfect · active · indicative · 1st person · plural"],
    ["V-XXM-2S", "verb · tense not stated · voice not stated · imperative · 2nd person · singular"],
    ["T-GPN", "article · genitive · plural · neuter"],
    ["D-NPF", "demonstrative pronoun · nominative · plural · feminine"],
    ["P-2GP", "personal pronoun · 2nd person · genitive · plural"],
    ["A-NSM-S", "adjective · nominative · singular · masculine"],
    ["ADV-I", "adverb · additional analysis: ADV-I"],
    ["PREP", "preposition"],
    ["HEB", "Hebrew"],
    ["Z-NSM", "Unrecognized analysis · nominative · singular · masculine"],
    ["", "Unrecognized analysis"],
  ])("%s gives %s", (code, label) => {
    expect(decodeMorphology(code)).toBe(label);
  });
});

describe("featureLabels", () => {
  it.each([
    ["", "Unspecified"],
    [null, "Unspecified"],
    [undefined, "Unspecified"],
    ["masc nom sg", "masculine · nominative · singular"],
    ["neut nom/voc/acc sg", "neuter · nom/voc/acc · singular"],
    ["aor  act\tind 3rd sg", "aorist · active · indicative · third person · singular"],
    ["ptc comp superl futperf", "ptc · comp · superl · futperf"],
    ["constructor", "constructor"],
  ])("%j gives %s", (features, label) => {
    expect(featureLabels(features)).toBe(label);
  });
});

describe("decodeEntities", () => {
  it.each([
    ["eim&#237;", "eimí"],
    ["&#x3b1;&#X3B2;", "αβ"],
    ["&AMP; &quot;&apos;&lt;&gt;", "& \"'<>"],
    ["&nbsp; &copy;", "&nbsp; &copy;"],
    ["a & b; &#xZZ;", "a & b; &#xZZ;"],
    ["&#x110000;", "&#x110000;"],
  ])("%s gives %s", (text, decoded) => {
    expect(decodeEntities(text)).toBe(decoded);
  });
});

describe("Strong's fields", () => {
  it.each([
    ["01768", 1768, ["1768"], ["G1768"]],
    ["1510&5719", 1510, ["1510", "5719"], ["G1510", "G5719"]],
    ["0", null, ["0"], ["G0"]],
    ["5625", null, ["5625"], ["G5625"]],
    ["G1003a", null, ["1003"], ["G1003a"]],
    ["", null, [], []],
  ])("%j: dictionary %s, Dodson candidates %j, Abbott-Smith numbers %j", (field, dictionary, candidates, identifiers) => {
    expect(dictionaryNumber(field)).toBe(dictionary);
    expect(candidateNumbers(field)).toEqual(candidates);
    expect(sourceIdentifiers(field)).toEqual(identifiers);
  });
});
