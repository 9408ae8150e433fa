import { describe, expect, test } from "vitest";
import { pageOf } from "../../library/paging";
import { letterFilter, readEncyclopediaQuery, requestedPage } from "./encyclopediaAddress";
import { entry, labels, twoWorks, work } from "./fixtures/catalogFixture";
import { INDEX_PAGE_SIZE, indexHeadings, subletters } from "./headingIndex";

const catalog = twoWorks();
const list = (work: string, letter: string | null, q: string) => labels(indexHeadings(catalog, { work, letter, q }));

describe("heading index", () => {
  test.each([
    ["numbered labels in number order", "isbe", "AB", "", ["Ab (2)", "Ab (10)", "Abaddon", "Abraham", "Absolution"]],
    ["both works by title, then work", "", "AB", "", ["Ab (2)", "Ab (10)", "Abaddon", "Abraham", "Absolution", "Absolution (1)"]],
    ["one letter, front matter never listed", "lutheran", "A", "", ["Absolution (1)", "Altar-Fellowship", "Altar-Fellowship (2)", "Augsburg Confession"]],
    ["query inside titles, exact match first", "", null, "aaron", ["Aaron", "Aaronites"]],
    ["exact match ahead of earlier titles", "", null, "ab", ["Ab (2)", "Ab (10)", "Abaddon", "Abraham", "Absolution", "Absolution (1)"]],
    ["exact match first even when it sorts later", "", null, "abraham", ["Abraham"]],
    ["accents and case ignored", "", null, "NOEMI", ["Noëmi"]],
    ["letter and query together", "isbe", "AA", "ron", ["Aaron", "Aaronites"]],
    ["no heading", "", "Z", "", []],
  ])("%s", (_name, workId, letter, q, expected) => {
    expect(list(workId, letter, q)).toEqual(expected);
  });

  test("an exact match is listed ahead of headings that sort before it", () => {
    const before = { releaseId: "r", works: [work("isbe", "I", "1915", [entry("isbe", "a", "Baal-Zebub"), entry("isbe", "b", "Baal")])] };
    expect(labels(indexHeadings(before, { work: "", letter: null, q: "baal" }))).toEqual(["Baal", "Baal-Zebub"]);
    const later = { releaseId: "r", works: [work("isbe", "I", "1915", [entry("isbe", "a", "Abel"), entry("isbe", "b", "Bel")])] };
    expect(labels(indexHeadings(later, { work: "", letter: null, q: "bel" }))).toEqual(["Bel", "Abel"]);
  });

  test("subletters are the distinct first two letters of the shown works' articles", () => {
    expect(subletters(catalog, "", "A")).toEqual(["AA", "AB", "AL", "AU"]);
    expect(subletters(catalog, "isbe", "AB")).toEqual(["AA", "AB"]);
  });
});

describe("letters and pages from the address", () => {
  test.each([
    ["", "A"],
    ["letter=all", null],
    ["letter=B", "B"],
    ["letter=AB", "AB"],
    ["letter=ab", "A"],
    ["letter=ABC", "A"],
    ["q=aaron", null],
    ["q=aaron&letter=A", "A"],
    ["entry=v1-aaron", null],
  ])("letter of %s is %s", (query, expected) => {
    expect(letterFilter(readEncyclopediaQuery(query))).toBe(expected);
  });

  const headings = Array.from({ length: 1024 }, (_, n) => n);
  test.each([
    ["", 1],
    ["page=0", 1],
    ["page=-1", 1],
    ["page=1.5", 1],
    ["page=x", 1],
    ["page=3", 3],
    ["page=11", 11],
    ["page=12", 11],
    ["page=99999999999999999999", 11],
  ])("%s shows page %i of 11", (query, page) => {
    const shown = pageOf(headings, requestedPage(readEncyclopediaQuery(query)), INDEX_PAGE_SIZE);
    expect([shown.page, shown.pageCount, shown.entries[0]]).toEqual([page, 11, (page - 1) * 100]);
  });
});
