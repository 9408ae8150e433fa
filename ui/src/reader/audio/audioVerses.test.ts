import { expect, test } from "vitest";
import { CHAPTER } from "./audioTestData";
import { initialVerseId, verseAnchors, verseNumberOf } from "./audioVerses";

test.each<[string, string[], string | null]>([
  ["no selection", [], null],
  ["a selected verse", ["3JN.1.2", "3JN.1.3"], "3JN.1.2"],
  ["a verse inside a joined segment", ["3JN.1.15"], "3JN.1.14"],
  ["a verse of another chapter", ["JHN.3.16"], null],
  ["a verse the text does not carry", ["3JN.1.4", "3JN.1.9", "JHN.3.16"], "3JN.1.4"],
])("initial verse with %s", (_, selected, expected) => {
  expect(initialVerseId(CHAPTER, new Set(selected))).toBe(expected);
});

test("the anchors of a heard verse cover a joined segment", () => {
  expect([...verseAnchors(CHAPTER, "3JN.1.14")]).toEqual(["3JN.1.14", "3JN.1.15"]);
  expect([...verseAnchors(CHAPTER, null)]).toEqual([]);
});

test("a verse number is the last part of its id", () => {
  expect(verseNumberOf("3JN.1.14")).toBe("14");
});
