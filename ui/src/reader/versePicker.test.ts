import { describe, expect, it } from "vitest";
import { chooseFrom, chooseThrough, openVersePick, verseNumbers } from "./versePicker";

const at = (book: string, chapter: number, verse: number) => ({ book, chapter, verse });

describe("verse picker", () => {
  it.each([
    ["no selection", null, { from: 1, through: 1 }],
    ["within the chapter", { start: at("JHN", 3, 16), end: at("JHN", 3, 18) }, { from: 16, through: 18 }],
    ["into the next chapter", { start: at("JHN", 3, 30), end: at("JHN", 4, 2) }, { from: 30, through: 36 }],
  ])("opens with %s", (_, selection, expected) => {
    expect(openVersePick(selection, 36)).toEqual(expected);
  });

  it("raises Through to at least From", () => {
    expect(chooseFrom({ from: 2, through: 5 }, 9)).toEqual({ from: 9, through: 9 });
    expect(chooseFrom({ from: 2, through: 5 }, 3)).toEqual({ from: 3, through: 5 });
    expect(chooseThrough({ from: 4, through: 5 }, 2)).toEqual({ from: 4, through: 4 });
  });

  it("lists verse numbers", () => {
    expect(verseNumbers(3, 6)).toEqual([3, 4, 5, 6]);
    expect(verseNumbers(5, 4)).toEqual([]);
  });
});
