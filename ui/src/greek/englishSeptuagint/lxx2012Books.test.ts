import { describe, expect, test } from "vitest";
import { lxx2012DisplayName, passageGroups, readLxx2012Input, verseCovering } from "./lxx2012Books";
import type { Lxx2012BookRow, Lxx2012Chapter } from "./lxx2012Documents";

const row = (code: string, name: string, apocrypha = false): Lxx2012BookRow => ({ code, name, apocrypha, greekBook: "x", chapters: [1], verses: 1 });
const BOOKS = [row("GEN", "Genesis"), row("1SA", "Kings I"), row("PSA", "Psalms"), row("ISA", "Esias"), row("S3Y", "Song of the Three Children", true), row("TOB", "Tobit", true)];

describe("lxx2012DisplayName", () => {
  test.each([
    ["S3Y", "Song of the Three Children", "Prayer of Azariah and Song of the Three"],
    ["MAN", "Prayer of Manasses", "Prayer of Manasseh"],
    ["LJE", "Epistle of Jeremy", "Letter of Jeremiah"],
    ["1ES", "Esdras I", "1 Esdras"],
    ["1SA", "Kings I", "1 Samuel"],
    ["ISA", "Esias", "Isaiah"],
    ["TOB", "Tobit", "Tobit"],
    ["BEL", "Bel and the Dragon", "Bel and the Dragon"],
  ])("%s (%s) → %s", (code, name, shown) => {
    expect(lxx2012DisplayName(code, name)).toBe(shown);
  });

  test("the passage selector groups the Old Testament and the Apocrypha; Psalms says it holds Psalm 151", () => {
    expect(passageGroups(BOOKS).map((group) => [group.label, group.books.map((book) => book.name)])).toEqual([
      ["Old Testament", ["Genesis", "1 Samuel", "Psalms (including Psalm 151)", "Isaiah"]],
      ["Apocrypha", ["Prayer of Azariah and Song of the Three", "Tobit"]],
    ]);
  });
});

describe("readLxx2012Input", () => {
  test.each([
    ["Psalms 151", { kind: "reference", book: "PSA", chapter: 151 }],
    ["Kings I 3", { kind: "reference", book: "1SA", chapter: 3 }],
    ["1 Samuel 3:4", { kind: "reference", book: "1SA", chapter: 3, verse: 4 }],
    ["esias 53", { kind: "reference", book: "ISA", chapter: 53 }],
    ["gen. 1:1", { kind: "reference", book: "GEN", chapter: 1, verse: 1 }],
    ["PSA 23", { kind: "reference", book: "PSA", chapter: 23 }],
    ["Prayer of Azariah and Song of the Three 1", { kind: "reference", book: "S3Y", chapter: 1 }],
    ["grace", { kind: "search", query: "grace" }],
    ["  the seventy  ", { kind: "search", query: "the seventy" }],
    ["Exodus 1", { kind: "error", message: "That book is not included in this edition." }],
    ["Hezekiah 2", { kind: "error", message: "That book is not included in this edition." }],
  ])("%s", (input, expected) => {
    expect(readLxx2012Input(input, BOOKS)).toEqual(expected);
  });
});

describe("verseCovering", () => {
  const chapter: Lxx2012Chapter = {
    chapter: 37,
    headings: [],
    headingNotes: [],
    verses: [
      { verse: 1, endVerse: 2, label: "1-2", parts: [], notes: [], text: "", textState: "present" },
      { verse: 3, endVerse: 3, label: "3", parts: [], notes: [], text: "", textState: "present" },
    ],
  };
  test.each([
    [1, "1-2"],
    [2, "1-2"],
    [3, "3"],
    [4, undefined],
  ])("verse %i → %s", (verse, label) => {
    expect(verseCovering(chapter, verse)?.label).toBe(label);
  });
});
