import { describe, expect, test } from "vitest";
import { compactVerse, GENESIS, JOSHUA, TOBIT, type FixtureVerse } from "./fixtures/septuagintTree";
import { returnAddress, readResearchParameters } from "./researchAddress";
import { clampPage, prepareBook, searchBooks, type SearchOptions } from "./researchSearch";

const book = (id: string, verses: readonly FixtureVerse[]) => prepareBook(id, verses.map((verse, index) => compactVerse(verse, index)));
const BOOKS = [book("genesis", GENESIS), book("joshua", JOSHUA), book("tobit", TOBIT)];
const options = (change: Partial<SearchOptions>): SearchOptions => ({ query: "", mode: "text", pos: "", form: "", fold: false, sourceOnly: false, page: 1, ...change });
const refs = (change: Partial<SearchOptions>) => searchBooks(BOOKS, options(change)).hits.map((hit) => hit.verse.sourceRef);

describe("research search", () => {
  test.each([
    ["quoted phrase only in order", { query: '"ἐν ἀρχῇ"' }, ["genesis/1:1", "genesis/1:2"]],
    ["the same words unquoted anywhere", { query: "ἐν ἀρχῇ" }, ["genesis/1:1", "genesis/1:2", "genesis/1:3a"]],
    ["upper case and final sigma", { query: "ΛΟΓΟΣ" }, ["genesis/1:3a"]],
    ["accents matter without folding", { query: "θεος" }, []],
    ["accent folding", { query: "θεος", fold: true }, ["genesis/1:1", "genesis/1:3"]],
    ["gen sg, not masc gen pl", { mode: "morphology", form: "gen sg" }, ["genesis/1:3a", "joshua/0:1"]],
    ["nom inside nom/voc/acc", { mode: "morphology", form: "nom", pos: "noun" }, ["genesis/1:1", "genesis/1:2", "genesis/1:3", "tobit/1:1"]],
    ["exact NFC lemma, in decomposed input", { mode: "lemma", query: "θεός".normalize("NFD") }, ["genesis/1:1", "genesis/1:3", "joshua/0:1"]],
    ["lemma identity is not folded", { mode: "lemma", query: "θεος" }, []],
    ["source-only verses", { query: "ἐν", sourceOnly: true }, ["genesis/1:3a"]],
    ["phrase whose window passes the filter", { query: '"ἐν ἀρχῇ"', form: "dat" }, ["genesis/1:1", "genesis/1:2"]],
  ] as [string, Partial<SearchOptions>, string[]][])("%s", (_name, change, expected) => {
    expect(refs(change)).toEqual(expected);
  });

  test("marks matched positions only when something was asked", () => {
    const phrase = searchBooks(BOOKS, options({ query: '"ἐν ἀρχῇ"' })).hits[1];
    expect(phrase?.positions).toEqual([4, 5]);
    const browse = searchBooks(BOOKS, options({}));
    expect(browse.total).toBe(7);
    expect(browse.hits.every((hit) => hit.positions.length === 0)).toBe(true);
  });

  test.each([
    [0, 45, 1, 3],
    [2.7, 45, 2, 3],
    [9, 45, 3, 3],
    [Number.NaN, 45, 1, 3],
    [5, 0, 1, 1],
  ])("page %s of %s hits is page %s of %s", (requested, total, page, pages) => {
    expect(clampPage(requested, total)).toEqual({ page, pages });
  });
});

describe("research address", () => {
  test.each([
    ["", "genesis", "text"],
    ["?book=", "", "text"],
    ["?book=tobit&mode=x", "tobit", "text"],
    ["?mode=lemma", "genesis", "lemma"],
  ])("%s searches book %j in mode %s", (search, bookId, mode) => {
    const parameters = readResearchParameters(search);
    expect([parameters.book, parameters.mode]).toEqual([bookId, mode]);
  });

  test.each([
    [null, "/greek"],
    ["/greek?q=%CE%B8&mode=lemma&verse=x&token=y", "/greek?q=%CE%B8&mode=lemma"],
    ["/library?view=research&book=&page=2&from=z", "/library?view=research&book=&page=2"],
    ["/library?view=lexicon", "/greek"],
    ["/read/GEN/1", "/greek"],
    ["https://example.com/greek", "/greek"],
    ["//example.com/greek", "/greek"],
    ["javascript:alert(1)", "/greek"],
  ])("from %j returns to %s", (from, expected) => {
    expect(returnAddress(from)).toBe(expected);
  });
});
