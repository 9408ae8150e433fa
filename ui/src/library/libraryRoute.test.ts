import { describe, expect, test } from "vitest";
import { collectionAddress, COLLECTIONS, UNKNOWN_COLLECTION } from "./collections";
import { buildLibraryAddress, DEFAULT_ROUTE, hebrewStudyAddress, readLibraryRoute, type LibraryRoute } from "./libraryRoute";

const route = (changes: Partial<LibraryRoute>): LibraryRoute => ({ ...DEFAULT_ROUTE, ...changes });

describe("readLibraryRoute", () => {
  test.each<[string, Partial<LibraryRoute>]>([
    ["", {}],
    ["?view=historical", {}],
    ["?view=", {}],
    ["?view=overview&q=x&page=4", {}],
    ["?article=abba", { view: "articles", article: "abba" }],
    ["?lemma=d05ef5ea7d214e09639c", { view: "lexicon", lemma: "d05ef5ea7d214e09639c" }],
    ["?hebrew=H1", { view: "hebrew" }],
    ["?q=%20grace%20&book=JHN", { view: "comparisons", q: " grace ", book: "JHN" }],
    ["?q=%20%20", {}],
    ["?kind=publisher-note", { view: "comparisons", kind: "publisher-note" }],
    ["?page=2", { view: "comparisons", page: 2 }],
    ["?page=02", {}],
    ["?view=lexicon&page=02", { view: "lexicon", page: 2 }],
    ["?view=lexicon&page=0", { view: "lexicon" }],
    ["?view=lexicon&page=-3", { view: "lexicon" }],
    ["?view=lexicon&page=2.5", { view: "lexicon" }],
    ["?view=lexicon&page=abc", { view: "lexicon" }],
    ["?view=lexicon&page=1e3", { view: "lexicon" }],
    ["?view=lexicon&page=9007199254740992", { view: "lexicon" }],
    ["?view=lexicon&page=9007199254740991", { view: "lexicon", page: 9007199254740991 }],
    [
      "?view=articles&q=a+b&category=Last+Things&article=x&lemma=y&kind=k&book=B",
      { view: "articles", q: "a b", category: "Last Things", article: "x", lemma: "y", kind: "k", book: "B" },
    ],
    ["?view=fulltext&collection=kd&q=grace", { view: "fulltext", q: "grace" }],
  ])("%s", (query, expected) => {
    expect(readLibraryRoute(query)).toEqual(route(expected));
  });
});

describe("buildLibraryAddress", () => {
  test.each<[Partial<LibraryRoute>, Partial<LibraryRoute>, string]>([
    [{ view: "lexicon", q: "x" }, { kind: "with-study" }, "/library?view=lexicon&q=x&kind=with-study"],
    [{ view: "lexicon", book: "JHN", category: "c", article: "a" }, {}, "/library?view=lexicon"],
    [{ view: "articles", book: "JHN", kind: "k", lemma: "l" }, { category: "Last Things" }, "/library?view=articles&category=Last+Things"],
    [{ view: "hebrew", article: "ebed", book: "GEN" }, {}, "/library?view=hebrew&article=ebed"],
    [
      { view: "comparisons", q: "ἀγάπη & love", page: 3 },
      { book: "JHN", kind: "comparison" },
      "/library?view=comparisons&q=%E1%BC%80%CE%B3%CE%AC%CF%80%CE%B7+%26+love&book=JHN&kind=comparison&page=3",
    ],
    [{ view: "articles", q: "grace", category: "c", page: 4 }, { view: "lexicon" }, "/library?view=lexicon"],
    [{ view: "articles", q: "grace" }, { view: "articles", page: 1 }, "/library?view=articles&q=grace"],
    [{ view: "lexicon", q: "grace", lemma: "abc" }, { view: "overview" }, "/library?view=overview"],
    [{ view: "lexicon", lemma: "abc", page: 2 }, { page: 1, lemma: "" }, "/library?view=lexicon"],
    [{ view: "lexicon" }, { page: 2, lemma: "abc" }, "/library?view=lexicon&page=2&lemma=abc"],
  ])("%j with %j", (current, changes, expected) => {
    expect(buildLibraryAddress(route(current), changes)).toBe(expected);
  });

  test("what it builds reads back as the same route", () => {
    const built = route({ view: "comparisons", q: "a+b c", book: "ROM", kind: "comparison", page: 7 });
    expect(readLibraryRoute(buildLibraryAddress(built).split("?")[1] ?? "")).toEqual(built);
  });
});

describe("collection addresses", () => {
  test("the twelve collections in selector order", () => {
    expect(COLLECTIONS.map((collection) => collection.id)).toEqual([
      "comparisons", "articles", "lexicon", "hebrew", "research", "connections",
      "parallels", "commentaries", "lectionary", "encyclopedias", "packets", "fulltext",
    ]);
  });

  test.each([
    ["overview", "/library?view=overview"],
    ["lexicon", "/library?view=lexicon"],
    ["fulltext", "/library?view=fulltext"],
  ])("%s", (id, address) => {
    expect(collectionAddress(id)).toBe(address);
  });

  test.each(["historical", "", "Lexicon"])("%j is unknown", (id) => {
    expect(() => collectionAddress(id)).toThrow(UNKNOWN_COLLECTION);
  });

  test.each([
    ["?view=lexicon&q=x&hebrewBook=GEN", "ebed", "/library?view=hebrew&q=x&hebrewBook=GEN&article=ebed"],
    ["q=x&article=old", "", "/library?q=x&view=hebrew"],
    ["", "a b", "/library?view=hebrew&article=a+b"],
  ])("Hebrew study address of %j and %j", (query, slug, address) => {
    expect(hebrewStudyAddress(query, slug)).toBe(address);
  });
});
