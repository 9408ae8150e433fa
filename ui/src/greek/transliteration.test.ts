import { describe, expect, it } from "vitest";
import { transliterateGreek } from "./transliteration";

describe("transliterateGreek", () => {
  it.each([
    ["ἄγγελος", "angelos"],
    ["ἐγκαίνια", "enkainia"],
    ["Ἰησοῦς", "Iēsous"],
    ["ῥῆμα", "rhēma"],
    ["αἱ", "hai"],
    ["Αἱ", "Hai"],
    ["υἱός", "huios"],
    ["οὗτος", "houtos"],
    ["ἁμαρτία", "hamartia"],
    ["Ἁβραάμ", "Habraam"],
    ["λόγος", "logos"],
    ["Χριστός", "Christos"],
    ["ψυχή", "psychē"],
    ["ἔλεγξις", "elenxis"],
    ["ἐγκ", "egk"],
    ["γκα", "gka"],
    ["εὐαγγέλιον", "euangelion"],
    ["Μωϋσῆς", "Mōysēs"],
    ["café", "cafe\u0301"],
    ["τῷ", "tō"],
    ["ϹΩΤΗΡ", "SŌTĒR"],
    ["λόγος, ἀλλά.", "logos, alla."],
    ["Abc 12", "Abc 12"],
    ["", ""],
  ])("%s → %s", (greek, latin) => {
    expect(transliterateGreek(greek)).toBe(latin);
  });
});
