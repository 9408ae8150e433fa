import { describe, expect, test } from "vitest";
import { editionChoiceAddress, keepStudyAddress, parseLxx2012Location } from "./lxx2012Location";

describe("parseLxx2012Location", () => {
  test.each([
    ["/read/GEN/37", "?translation=LXX2012&verses=2", { book: "GEN", chapter: 37, verse: 2 }],
    ["/read/S3Y/1", "?translation=LXX2012", { book: "S3Y", chapter: 1, verse: 0 }],
    ["/read/gen/1", "?translation=LXX2012", { book: "GEN", chapter: 1, verse: 0 }],
    ["/read/PSA/0", "?translation=LXX2012&verses=x", { book: "GEN", chapter: 1, verse: 0 }],
    ["/read/PSA/151", "?translation=LXX2012&verses=0", { book: "PSA", chapter: 151, verse: 0 }],
  ])("%s%s", (pathname, search, location) => {
    expect(parseLxx2012Location(pathname, search)).toEqual(location);
  });
});

describe("keepStudyAddress", () => {
  test.each([
    ["no study", "?translation=LXX2012", "GEN", 2, 0, "/read/GEN/2?translation=LXX2012"],
    ["Greek study", "?translation=LXX2012&panel=greek&token=x", "GEN", 2, 0, "/read/GEN/2?translation=LXX2012&panel=greek"],
    ["parallel opens Greek", "?translation=LXX2012&parallel=1", "RUT", 1, 0, "/read/RUT/1?translation=LXX2012&panel=greek"],
    ["Hebrew in the same book", "?translation=LXX2012&panel=hebrew&hebrewChapter=4", "GEN", 3, 5, "/read/GEN/3?translation=LXX2012&verses=5&panel=hebrew&hebrewChapter=4"],
    ["Hebrew into another book", "?translation=LXX2012&panel=hebrew&hebrewChapter=4", "RUT", 1, 0, "/read/RUT/1?translation=LXX2012&panel=hebrew"],
    ["another panel is not a study", "?translation=LXX2012&panel=compare", "GEN", 2, 0, "/read/GEN/2?translation=LXX2012"],
  ])("%s", (_case, search, book, chapter, verse, address) => {
    expect(keepStudyAddress("/read/GEN/1", search, book, chapter, verse)).toBe(address);
  });
});

describe("editionChoiceAddress", () => {
  test.each([
    ["BSB", "RUT", null, "/read/RUT/1?translation=BSB"],
    ["BSB", "TOB", null, "/read/GEN/1?translation=BSB"],
    ["WLC", "PSA", ["GEN", "PSA"], "/read/PSA/1?translation=WLC"],
    ["WLC", "S3Y", ["GEN", "PSA"], "/read/GEN/1?translation=WLC"],
    ["CVUL", "TOB", ["GEN", "TOB"], "/read/TOB/1?translation=CVUL"],
  ])("%s from %s", (target, book, books, address) => {
    expect(editionChoiceAddress(target, book, books)).toBe(address);
  });
});
