// Explore Hebrew's input, address changes and derived lines.
import { describe, expect, it } from "vitest";
import {
  anchorsLine,
  EXPLORE_HEBREW_TEXTS,
  exploreHebrewAddress,
  exploreHebrewHelp,
  exploreHebrewInput,
  hebrewMainViewAddress,
  missingNotice,
  verseHeading,
} from "./exploreHebrewRules";

const MAL = [{ start: "MAL.4.1", end: "MAL.4.6" }];
const token = (id: string) => ({ id, surface: "", sourceSurface: "", lemma: "", morph: "", language: "Hebrew" as const, keys: [], type: "" });

describe("Explore Hebrew rules", () => {
  it.each([
    ["ranges", null, null, { kind: "ranges", ranges: MAL }],
    ["a chosen Hebrew chapter", { code: "PSA" }, 119, { kind: "chapter", book: "PSA", chapter: 119 }],
    ["no chapter chosen", { code: "PSA" }, 0, null],
    ["the list still loading", { code: "PSA" }, null, null],
  ] as const)("loads %s", (_, source, chapter, expected) => {
    expect(exploreHebrewInput(MAL, source, chapter)).toEqual(expected);
  });

  it.each([
    ["?panel=hebrew", { token: "01abc" }, "?panel=hebrew&hebrewToken=01abc"],
    ["?panel=hebrew&hebrewToken=01abc", { token: null }, "?panel=hebrew"],
    ["?panel=hebrew&hebrewToken=x", { analysis: true }, "?panel=hebrew&hebrewToken=x&hebrewView=analysis"],
    ["?panel=hebrew&hebrewView=analysis&hebrewToken=x", { analysis: false }, "?panel=hebrew&hebrewToken=x"],
  ])("changes %s by %j", (search, change, expected) => {
    expect(exploreHebrewAddress("/read/MAL/4", search, change)).toBe(`/read/MAL/4${expected}`);
  });

  it("names the numbering by input", () => {
    expect(exploreHebrewHelp(true)).toBe(EXPLORE_HEBREW_TEXTS.help + EXPLORE_HEBREW_TEXTS.helpChapter);
    expect(exploreHebrewHelp(false)).toBe(EXPLORE_HEBREW_TEXTS.help + EXPLORE_HEBREW_TEXTS.helpRanges);
  });

  it.each([
    [[], false, null],
    [["MAL.4.1"], false, "English reading context: Malachi 4:1."],
    [["PSA.13.5", "PSA.13.6"], true, "English reading context: Psalms 13:5, Psalms 13:6 · Partial source relationship."],
  ])("anchors %j (partial %s)", (anchors, partial, expected) => {
    expect(anchorsLine({ anchors, partial })).toBe(expected);
  });

  it("headings, missing notice and the main view", () => {
    expect(verseHeading({ reference: "MAL.3.19" })).toBe("Malachi 3:19 (WLC)");
    expect(missingNotice([])).toBeNull();
    expect(missingNotice(["JHN.1.1", "JHN.1.2"])).toBe("No mapped Hebrew reading context for: John 1:1, John 1:2. This does not mean the text is absent.");
    const verses = [
      { reference: "MAL.3.19", tokens: [token("a")] },
      { reference: "MAL.3.20", tokens: [token("b")] },
    ];
    expect(hebrewMainViewAddress(verses, "b")).toBe("/read/MAL/3?translation=WLC&verses=20");
    expect(hebrewMainViewAddress(verses, null)).toBe("/read/MAL/3?translation=WLC&verses=19");
    expect(hebrewMainViewAddress(verses, "gone")).toBe("/read/MAL/3?translation=WLC&verses=19");
    expect(hebrewMainViewAddress([], null)).toBeNull();
  });
});
