import { describe, expect, it } from "vitest";
import { senseClass } from "./senseClass";

describe("senseClass", () => {
  it.each([
    ["1. act as kinsman", "dictionary-sense"],
    ["99.", "dictionary-sense"],
    ["12.\tpass.", "dictionary-sense"],
    ["1 act as kinsman", null],
    ["01. a leading zero", null],
    ["100. three digits", null],
    ["1.5 a decimal", null],
    ["(a) king of Judah", "dictionary-subpoint"],
    ["(b)", "dictionary-subpoint"],
    ["(ab) two letters", null],
    ["(A) capital", null],
    ["גָּאַל vb. redeem", null],
  ])("%s", (paragraph, expected) => {
    expect(senseClass(paragraph)).toBe(expected);
  });
});
