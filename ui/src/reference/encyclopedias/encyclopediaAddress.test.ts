import { describe, expect, test } from "vitest";
import { backAddress, catalogLetter, encyclopediaAddress, entryAddress, fullTextAddress, plainEntryAddress, readEncyclopediaQuery } from "./encyclopediaAddress";

describe("encyclopedia addresses", () => {
  test("parameters come in their fixed order, empty ones left out, form-encoded", () => {
    const current = readEncyclopediaQuery("browseWork=all&page=2&letter=AB&q=son+of&entry=v1-ab-1&work=isbe&other=1");
    expect(encyclopediaAddress(current)).toBe("/library?view=encyclopedias&work=isbe&entry=v1-ab-1&q=son+of&letter=AB&page=2&browseWork=all");
    expect(encyclopediaAddress(current, { entry: "", q: "", page: "" })).toBe("/library?view=encyclopedias&work=isbe&letter=AB&browseWork=all");
    expect(encyclopediaAddress(readEncyclopediaQuery(""), { entry: "a&b c" })).toBe("/library?view=encyclopedias&entry=a%26b+c");
  });

  test.each([
    ["work=isbe&entry=v1-aaron&letter=AA&page=2&browseWork=all", "/library?view=encyclopedias&letter=AA&page=2"],
    ["work=isbe&entry=v1-aaron&q=aar&browseWork=lutheran", "/library?view=encyclopedias&work=lutheran&q=aar"],
    ["work=isbe&entry=v1-aaron&browseWork=isbe", "/library?view=encyclopedias&work=isbe"],
    ["work=isbe&entry=v1-aaron", "/library?view=encyclopedias&work=isbe"],
  ])("the way back from %s", (query, expected) => {
    expect(backAddress(readEncyclopediaQuery(query))).toBe(expected);
  });

  test("entry links and the full-text link", () => {
    const index = readEncyclopediaQuery("letter=AB&page=2");
    expect(entryAddress(index, "isbe", "v1-aaron")).toBe("/library?view=encyclopedias&work=isbe&entry=v1-aaron&letter=AB&page=2&browseWork=all");
    expect(backAddress(readEncyclopediaQuery(entryAddress(index, "isbe", "v1-aaron")))).toBe("/library?view=encyclopedias&letter=AB&page=2");
    const isbe = readEncyclopediaQuery("work=isbe&q=aar");
    expect(entryAddress(isbe, "isbe", "v1-aaron")).toBe("/library?view=encyclopedias&work=isbe&entry=v1-aaron&q=aar&browseWork=isbe");
    expect(backAddress(readEncyclopediaQuery(entryAddress(isbe, "isbe", "v1-aaron")))).toBe("/library?view=encyclopedias&work=isbe&q=aar");
    expect(plainEntryAddress("lutheran", "altar/fellowship")).toBe("/library?view=encyclopedias&work=lutheran&entry=altar%2Ffellowship");
    expect(fullTextAddress("", "")).toBe("/library?view=fulltext");
    expect(fullTextAddress("isbe", "son of")).toBe("/library?view=fulltext&collection=isbe&q=son+of");
  });

  test.each([
    ["", "A"],
    ["letter=AB", "A"],
    ["letter=all", null],
    ["q=ab", null],
    ["letter=B&q=ab", null],
    ["entry=v1-aaron&letter=B", null],
  ])("the catalog for %s is letter %s", (query, expected) => {
    expect(catalogLetter(readEncyclopediaQuery(query))).toBe(expected);
  });
});
