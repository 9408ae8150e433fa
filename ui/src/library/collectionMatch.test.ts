import { describe, expect, test } from "vitest";
import { filterByQuery, normaliseForMatch, prepareCollections } from "./collectionMatch";
import { libraryIndex, study, unit, word } from "./libraryFixtures";

const abbaWord = word("ἀββά", {
  occurrenceCount: 3,
  definitions: [{ strongs: "5", brief: "Father", sourceId: "ἀββά | 0005" }],
});
const abbaStudy = study("abba", { title: "Abba (ἀββά)", headword: "ἀββά", transliteration: "abba", tags: ["prayer", "sonship"] });
const collections = prepareCollections(
  libraryIndex({
    comparisons: [
      unit("c-rom", "ROM.8.15", { title: "Adoption", summary: "The *Spirit* of adoption", searchText: "huiothesia" }),
      unit("c-mrk", "MRK.14.36", { ranges: [{ start: "MRK.14.36", end: "MRK.14.37" }], title: "Gethsemane" }),
    ],
    articles: [abbaStudy, study("agape", { title: "Agapē", headword: "ἀγάπη", gloss: "love", category: "The Christian Life" })],
    words: [abbaWord, word("Ἀβραάμ", { occurrenceCount: 73, definitions: [{ strongs: "11", brief: "Abraham", sourceId: "Ἀβραάμ | 0011" }] })],
  }),
);

describe("normaliseForMatch", () => {
  test.each([
    ["Ἀββα", "αββα"],
    ["ἀββά", "αββα"],
    ["Agapē", "agape"],
    ["ABBA", "abba"],
  ])("%s → %s", (text, expected) => {
    expect(normaliseForMatch(text)).toBe(expected);
  });
});

describe("the match rule", () => {
  test.each<[string, string, string[]]>([
    ["lemmas", "Ἀββα", ["ἀββά"]],
    ["lemmas", "ABBA", ["ἀββά"]],
    ["lemmas", "   ", ["ἀββά", "Ἀβραάμ"]],
    ["lemmas", "", ["ἀββά", "Ἀβραάμ"]],
    ["lemmas", "11", ["Ἀβραάμ"]],
    ["lemmas", " 73 ", ["Ἀβραάμ"]],
    ["lemmas", "father", ["ἀββά"]],
    ["lemmas", "abraam", ["Ἀβραάμ"]],
    ["lemmas", "0005", []],
    ["studies", "Ἀββα", ["abba"]],
    ["studies", "ABBA", ["abba"]],
    ["studies", "prayer sonship", ["abba"]],
    ["studies", "christian life", ["agape"]],
    ["studies", "agape", ["agape"]],
    ["comparisons", "romans 8:15", ["c-rom"]],
    ["comparisons", "Mark 14:36–37", ["c-mrk"]],
    ["comparisons", "huiothesia", ["c-rom"]],
    ["comparisons", "spirit", ["c-rom"]],
  ])("%s matching %j", (collection, query, expected) => {
    const found =
      collection === "lemmas"
        ? filterByQuery(collections.words, query).map((entry) => entry.lemma)
        : collection === "studies"
          ? filterByQuery(collections.articles, query).map((entry) => entry.slug)
          : filterByQuery(collections.comparisons, query).map((entry) => entry.id);
    expect(found).toEqual(expected);
  });
});

describe("orders", () => {
  test("comparison units by canonical book order, then chapter and verse, numerically", () => {
    const prepared = prepareCollections(
      libraryIndex({
        comparisons: [
          unit("1co", "1CO.1.1"),
          unit("jhn10", "JHN.10.1"),
          unit("psa", "PSA.119.2"),
          unit("jhn2", "JHN.2.12"),
          unit("jhn2b", "JHN.2.3"),
          unit("gen", "GEN.50.26"),
        ],
      }),
    );
    expect(prepared.comparisons.map((item) => item.entry.id)).toEqual(["gen", "psa", "jhn2b", "jhn2", "jhn10", "1co"]);
    expect([...prepared.coveredBooks]).toEqual(["1CO", "JHN", "PSA", "GEN"]);
  });

  test("lemmas in Greek collation, accents and case secondary", () => {
    const prepared = prepareCollections(
      libraryIndex({ words: ["ὠδή", "βάπτισμα", "Ἀβραάμ", "ἄβυσσος", "ἀββά", "ζωή", "ἀγάπη", "Ἀαρών"].map((lemma) => word(lemma)) }),
    );
    expect(prepared.words.map((item) => item.entry.lemma)).toEqual([
      "Ἀαρών", "ἀββά", "Ἀβραάμ", "ἄβυσσος", "ἀγάπη", "βάπτισμα", "ζωή", "ὠδή",
    ]);
  });

  test("word studies by transliteration", () => {
    const prepared = prepareCollections(
      libraryIndex({ articles: ["zoe", "Agapē", "charis", "abba", "ekklēsia"].map((name) => study(name, { transliteration: name })) }),
    );
    expect(prepared.articles.map((item) => item.entry.slug)).toEqual(["abba", "Agapē", "charis", "ekklēsia", "zoe"]);
  });
});
