import { describe, expect, test } from "vitest";
import { splitDirectionRuns, textDirection } from "./mixedDirection";

describe("textDirection", () => {
  test.each([
    ["בְּרֵאשִׁית", "rtl"],
    ["בָּרָא (1:1) אֱלֹהִים.", "rtl"],
    ["\uFB2A", "rtl"],
    ["ברא create", "ltr"],
    ["ברא λόγος", "ltr"],
    ["1:1 — 2:3", "ltr"],
    ["", "ltr"],
  ])("%s → %s", (text, direction) => {
    expect(textDirection(text)).toBe(direction);
  });
});

describe("splitDirectionRuns", () => {
  test.each<[string, string, Array<[string, "rtl" | "ltr"]>]>([
    ["plain text", "Grace upon grace", [["Grace upon grace", "ltr"]]],
    [
      "a run with blanks around it",
      "from אָב father",
      [["from ", "ltr"], ["אָב", "rtl"], [" father", "ltr"]],
    ],
    [
      "words joined by blanks, no-break and narrow no-break spaces",
      "see אֱלֹהִים\u00A0אֶת\u202Fהַשָּׁמַיִם\tוְאֵת, and",
      [["see ", "ltr"], ["אֱלֹהִים\u00A0אֶת\u202Fהַשָּׁמַיִם\tוְאֵת", "rtl"], [", and", "ltr"]],
    ],
    [
      "punctuation and digits split runs",
      "אב, 3 גד",
      [["אב", "rtl"], [", 3 ", "ltr"], ["גד", "rtl"]],
    ],
    [
      "formatting characters before runs and closers after",
      "x \u2067אב \u202Bגד\u202C\u2069 y",
      [["x ", "ltr"], ["\u2067אב \u202Bגד\u202C\u2069", "rtl"], [" y", "ltr"]],
    ],
    ["a trailing blank stays outside", "אב ", [["אב", "rtl"], [" ", "ltr"]]],
    ["presentation forms", "\uFB2Aב", [["\uFB2Aב", "rtl"]]],
  ])("%s", (_name, text, expected) => {
    const pieces = splitDirectionRuns(text);
    expect(pieces.map((piece) => [piece.text, piece.direction])).toEqual(expected);
    expect(pieces.map((piece) => piece.text).join("")).toBe(text);
    for (const piece of pieces) expect(text.slice(piece.start, piece.start + piece.text.length)).toBe(piece.text);
  });
});
