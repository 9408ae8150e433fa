import { describe, expect, it } from "vitest";
import { GOSPEL_ONLY_MESSAGE, parallelsStateAddress, queryRanges, readParallelsState } from "./parallelsState";

describe("readParallelsState", () => {
  it.each([
    ["no parameters", "", { passage: "", q: "", parallel: "", edition: "BSB", page: 1 }],
    [
      "every parameter",
      "?view=parallels&passage=MAT.3.13-MAT.3.17&q=baptism&parallel=9f2e8eb749c2bf81b10d73b8&parallelEdition=YLT&page=3",
      { passage: "MAT.3.13-MAT.3.17", q: "baptism", parallel: "9f2e8eb749c2bf81b10d73b8", edition: "YLT", page: 3 },
    ],
    ["a Greek edition reads as BSB", "parallelEdition=N1904", { edition: "BSB" }],
    ["an edition outside the catalog reads as BSB", "parallelEdition=KJV", { edition: "BSB" }],
    ["an English edition this build lacks is kept", "parallelEdition=BLB", { edition: "BLB" }],
    ["page 0 reads as 1", "page=0", { page: 1 }],
    ["a page that is not a whole number reads as 1", "page=2.5", { page: 1 }],
  ])("%s", (_, query, expected) => {
    expect(readParallelsState(query)).toMatchObject(expected);
  });
});

describe("parallelsStateAddress", () => {
  const state = { passage: "", q: "", parallel: "", edition: "BSB", page: 1 };

  it.each([
    ["only the edition", state, "/library?view=parallels&parallelEdition=BSB"],
    [
      "every parameter in its order, form-encoded",
      { passage: "Matthew 3:13–17; MRK.1.9", q: "feeding & healing", parallel: "abc", edition: "YLT", page: 2 },
      "/library?view=parallels&passage=Matthew+3%3A13%E2%80%9317%3B+MRK.1.9&q=feeding+%26+healing&parallel=abc&parallelEdition=YLT&page=2",
    ],
    ["page 1 is left out", { ...state, q: "fig" }, "/library?view=parallels&q=fig&parallelEdition=BSB"],
  ])("%s", (_, given, address) => {
    expect(parallelsStateAddress(given)).toBe(address);
  });
});

describe("queryRanges", () => {
  it.each([
    ["an empty text asks for nothing", "", { ranges: [], error: null }],
    ["spaces alone are parsed, and refused", "  ", { ranges: [], error: "Use a start and end for each range." }],
    [
      "Gospel ranges",
      "MAT.3.13-MAT.3.17;Luke 3:21–22",
      { ranges: [{ start: "MAT.3.13", end: "MAT.3.17" }, { start: "LUK.3.21", end: "LUK.3.22" }], error: null },
    ],
    ["a passage in Acts", "ACT.1.1", { ranges: [], error: GOSPEL_ONLY_MESSAGE }],
    ["a range ending outside the Gospels", "JHN.21.25-ACT.1.2", { ranges: [], error: GOSPEL_ONLY_MESSAGE }],
    ["one Gospel range among others", "MAT.1.1;ROM.1.1", { ranges: [], error: GOSPEL_ONLY_MESSAGE }],
    ["the reference rules' own sentence", "Hezekiah 1", { ranges: [], error: "Choose one of the 66 Bible books." }],
    ["reversed ranges", "MAT.3.17-MAT.3.13", { ranges: [], error: "A passage must end after it begins." }],
  ])("%s", (_, passage, expected) => {
    expect(queryRanges(passage)).toEqual(expected);
  });
});
