import { describe, expect, it } from "vitest";
import { editionRecord } from "./catalog";
import { fixtureStore } from "./fixtures/chapterFixtures";
import { createPassageProvider, GREEK_SEARCH_MESSAGE } from "./passageProvider";
import { queryMatcher, settledPage } from "./textSearch";

const ntIndex = [
  { anchor: "JHN.1.14", book: "JHN", text: "The Word became flesh and made His dwelling among us." },
  { anchor: "JHN.1.1", book: "JHN", text: "In the beginning was the Word, and the Word was with God." },
  { anchor: "ROM.10.17", book: "ROM", text: "Consequently, faith comes by hearing, and hearing by the word of Christ." },
  { anchor: "JHN.17.17", book: "JHN", text: "Sanctify them by the truth; Your word is truth." },
  { anchor: "MAT.1.1", book: "MAT", text: "This is the record of the genealogy of Jesus Christ, the son of David." },
];
const otIndex = [
  { anchor: "PSA.33.6", book: "PSA", text: "By the word of the LORD the heavens were made." },
  { anchor: "GEN.1.1", book: "GEN", text: "In the beginning God created the heavens and the earth." },
];

function bsbSearch(nt: unknown = ntIndex, ot: unknown = otIndex) {
  const store = fixtureStore({
    "/corpus/bsb-2026-09-05-m2-v1/search.json": nt,
    "/corpus/bsb-ot-2026-10-07-v1/search.json": ot,
  });
  return { store, provider: createPassageProvider(editionRecord("BSB"), { fetch: store.fetch }) };
}

describe("queryMatcher", () => {
  it.each([
    ["word the", "In the beginning was the Word", true],
    ["Word the", "In the beginning was the Word", true],
    ["the wor", "In the beginning was the Word", false],
    ['"the Word"', "In the beginning was the Word", true],
    ['"Word the"', "In the beginning was the Word", false],
    ["“the word”", "was the Word, and", true],
    ["don't", "They don t know", true],
    ["dont", "They don't know", false],
    ["ÉGLISE", "une église", true],
  ])("%s in %s: %s", (query, text, expected) => {
    expect(queryMatcher(query)(text)).toBe(expected);
  });
});

describe("settledPage", () => {
  it.each<[unknown, number, number]>([
    [9, 25, 2],
    [2.7, 60, 2],
    [0, 25, 1],
    [-3, 25, 1],
    ["x", 25, 1],
    [Number.NaN, 25, 1],
    [3, 0, 1],
    ["2", 25, 2],
  ])("page %s of %s hits is %s", (asked, total, expected) => {
    expect(settledPage(asked, total)).toBe(expected);
  });
});

describe("searchText", () => {
  it("finds whole words in any order across both testaments, in canonical order", async () => {
    const { provider } = bsbSearch();
    const result = await provider.searchText("word the", "", 1);
    expect(result.hits.map((hit) => hit.anchor)).toEqual(["PSA.33.6", "JHN.1.1", "JHN.1.14", "JHN.17.17", "ROM.10.17"]);
    expect(result).toMatchObject({ total: 5, page: 1 });
  });

  it("finds only the phrase in quotation marks", async () => {
    const { provider } = bsbSearch();
    const result = await provider.searchText('"the Word"', "", 1);
    expect(result.hits.map((hit) => hit.anchor)).toEqual(["PSA.33.6", "JHN.1.1", "JHN.1.14", "ROM.10.17"]);
  });

  it.each([
    ["OT", ["PSA.33.6"]],
    ["NT", ["JHN.1.1", "JHN.1.14", "JHN.17.17", "ROM.10.17"]],
    ["ROM", ["ROM.10.17"]],
    ["GEN", []],
  ])("applies the book filter %s", async (filter, anchors) => {
    const { provider } = bsbSearch();
    expect((await provider.searchText("word", filter, 1)).hits.map((hit) => hit.anchor)).toEqual(anchors);
  });

  it.each(["'", "  ", "", "“”"])("returns nothing for %j without loading the index", async (query) => {
    const { provider, store } = bsbSearch();
    expect(await provider.searchText(query, "", 3)).toEqual({ hits: [], total: 0, page: 1 });
    expect(store.requests).toEqual([]);
  });

  it("settles page 9 of 25 hits on page 2 with 5 hits, loading the index once", async () => {
    const entries = Array.from({ length: 25 }, (_, i) => ({ anchor: `MAT.5.${i + 1}`, book: "MAT", text: `Blessed are they ${i}` }));
    const { provider, store } = bsbSearch(entries, []);
    const result = await provider.searchText("blessed", "", 9);
    expect(result.hits.map((hit) => hit.anchor)).toEqual(["MAT.5.21", "MAT.5.22", "MAT.5.23", "MAT.5.24", "MAT.5.25"]);
    expect(result).toMatchObject({ total: 25, page: 2 });
    await provider.searchText("they", "", 1);
    expect(store.requests).toHaveLength(2);
  });

  it("refuses a Greek edition", async () => {
    const provider = createPassageProvider(editionRecord("RP2018"), { fetch: fixtureStore({}).fetch });
    await expect(provider.searchText("λόγος", "", 1)).rejects.toMatchObject({ code: "unsupported-capability", message: GREEK_SEARCH_MESSAGE });
  });

  it("forgets a broken index so the next search reads again", async () => {
    const { provider, store } = bsbSearch([{ anchor: "JHN.99.1", book: "JHN", text: "x" }]);
    await expect(provider.searchText("word", "", 1)).rejects.toMatchObject({ code: "unavailable-data" });
    store.files["/corpus/bsb-2026-09-05-m2-v1/search.json"] = ntIndex;
    expect((await provider.searchText("word", "", 1)).total).toBe(5);
  });
});
