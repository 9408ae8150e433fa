import { describe, expect, it } from "vitest";
import type { EditionManifest } from "./corpusDocuments";
import { neighbourSourceChapter, plainBookName, readPassageInput, sourceBookName, withScope } from "./sourceNavigation";
import { moveAddress, parseSourceReaderLocation, withParameters } from "./sourceReaderLocation";

const manifest = {
  editionId: "CVUL",
  books: [
    { code: "GEN", name: "Genesis", chapters: [1, 2], verses: 3 },
    { code: "EST", name: "Esther (with additions)", chapters: [1, 16], verses: 2 },
    { code: "XYZ", name: "Odd (appendix)", chapters: [1], verses: 1 },
  ],
} as unknown as EditionManifest;

describe("source navigation", () => {
  it.each([
    ["Ps 23", { kind: "error", message: "That book is not included in this edition." }],
    ["est 16", { kind: "reference", book: "EST", chapter: 16 }],
    ["Esther 1:3", { kind: "reference", book: "EST", chapter: 1, verse: 3 }],
    ["gen. 2", { kind: "reference", book: "GEN", chapter: 2 }],
    ["odd 1", { kind: "reference", book: "XYZ", chapter: 1 }],
    ["gratia", { kind: "search", query: "gratia" }],
    ["  תם  ", { kind: "search", query: "תם" }],
    ["23", { kind: "search", query: "23" }],
  ])("reads %j", (input, expected) => {
    expect(readPassageInput(input, manifest)).toEqual(expected);
  });

  it.each([
    ["GEN", 2, 1, { book: "EST", chapter: 1 }],
    ["EST", 1, 1, { book: "EST", chapter: 16 }],
    ["GEN", 1, -1, null],
    ["XYZ", 1, 1, null],
  ] as const)("steps from %s %i by %i", (book, chapter, step, expected) => {
    expect(neighbourSourceChapter(manifest, book, chapter, step)).toEqual(expected);
  });

  it("names books from the book table, else the manifest without its addition, else the code", () => {
    expect([sourceBookName("EST", manifest), sourceBookName("XYZ", manifest), sourceBookName("QQQ", manifest), plainBookName("Esther (with additions)")]).toEqual([
      "Esther",
      "Odd",
      "QQQ",
      "Esther",
    ]);
  });
});

describe("partial trees", () => {
  const partial = { ...manifest, sampleScope: { books: ["GEN"], note: "Sample content: only Genesis." } } as EditionManifest;
  it.each([
    [partial, "That book is not included in this edition.", "That book is not included in this edition. Only part of this edition is installed in this build. Sample content: only Genesis."],
    [partial, "This book is not included in the selected edition.", "This book is not included in the selected edition. Only part of this edition is installed in this build. Sample content: only Genesis."],
    [partial, "That source reference is not available in this edition.", "That source reference is not available in this edition. Only part of this edition is installed in this build. Sample content: only Genesis."],
    [partial, "Incomplete source book.", "Incomplete source book."],
    [manifest, "That book is not included in this edition.", "That book is not included in this edition."],
  ])("%#: %s", (edition, message, shown) => {
    expect(withScope(message, edition)).toBe(shown);
  });
});

describe("source reader location", () => {
  it.each([
    ["/read/PSA/3", "?translation=WLC&verses=2&word=19AxB&hebrewView=analysis", { edition: "WLC", book: "PSA", chapter: 3, verse: 2, word: "19AxB", analysis: true, parallel: false }],
    ["/read", "?translation=CVUL&panel=compare", { edition: "CVUL", book: "GEN", chapter: 1, analysis: false, parallel: true, panel: "compare" }],
    ["/read/psa/0", "?translation=BSB&verses=x&explorer=%2Flibrary%3Fview%3Dhebrew", { edition: "WLC", book: "GEN", chapter: 1, explorer: "/library?view=hebrew" }],
    ["/read/PSA/3", "?translation=WLC&explorer=https%3A%2F%2Fexample.org", { explorer: "" }],
  ])("%s%s", (pathname, search, expected) => {
    expect(parseSourceReaderLocation(pathname, search)).toMatchObject(expected);
  });

  it("keeps the open context and the analysis display on a move, and replaces parameters in place", () => {
    const location = parseSourceReaderLocation("/read/PSA/3", "?translation=WLC&parallel=1&hebrewView=analysis&word=x");
    expect(moveAddress(location, "PSA", 4, 2)).toBe("/read/PSA/4?translation=WLC&verses=2&parallel=1&hebrewView=analysis");
    expect(moveAddress({ ...location, edition: "CVUL" }, "PSA", 4)).toBe("/read/PSA/4?translation=CVUL&parallel=1");
    expect(withParameters("/read/PSA/3", "?translation=WLC&word=x", { word: null, hebrewView: "analysis" })).toBe("/read/PSA/3?translation=WLC&hebrewView=analysis");
  });
});
