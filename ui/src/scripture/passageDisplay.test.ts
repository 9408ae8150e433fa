import { describe, expect, it } from "vitest";
import { displayPassage, displayReference, joinedText, quotation } from "./passageDisplay";
import { parsePassage } from "./referenceParse";

const range = (start: string, end = start) => ({ start, end });

describe("displayReference", () => {
  it.each([
    ["JHN.3.16", "John 3:16"],
    ["1CO.13.4", "1 Corinthians 13:4"],
    ["SNG.2.1", "Song of Solomon 2:1"],
    ["JHN.03.016", "John 3:16"],
    ["jhn.3.16", "jhn.3.16"],
    ["JHN.3.37", "JHN.3.37"],
    ["John 3:16", "John 3:16"],
    ["", ""],
  ])("%j is %j", (reference, expected) => {
    expect(displayReference(reference)).toBe(expected);
  });
});

describe("displayPassage", () => {
  it.each([
    [[range("JHN.3.16")], "John 3:16"],
    [[range("JHN.3.1", "JHN.3.36")], "John 3:1–36"],
    [[range("JHN.3.16", "JHN.3.18")], "John 3:16–18"],
    [[range("JHN.3.16", "JHN.4.2")], "John 3:16–4:2"],
    [[range("JHN.3.36"), range("JHN.4.1")], "John 3:36–4:1"],
    [[range("JHN.3.16"), range("JHN.3.17")], "John 3:16–17"],
    [[range("MAL.4.6", "MAT.1.1")], "Malachi 4:6–Matthew 1:1"],
    [[range("MAL.4.6"), range("MAT.1.1")], "Malachi 4:6–Matthew 1:1"],
    [[range("JHN.3.16"), range("JHN.3.18")], "John 3:16; John 3:18"],
    [[range("ROM.1.1"), range("JHN.3.16")], "John 3:16; Romans 1:1"],
    [[range("JHN.3.16", "JHN.3.18"), range("JHN.3.17", "JHN.3.20"), range("JHN.3.16")], "John 3:16–20"],
    [[range("JUD.1.25"), range("REV.1.1", "REV.1.3"), range("GEN.1.1")], "Genesis 1:1; Jude 1:25–Revelation 1:3"],
    [[], ""],
  ])("%j is %j", (ranges, expected) => {
    expect(displayPassage(ranges)).toBe(expected);
  });

  it.each([
    ["John 3:16; John 3:17", "John 3:16–17"],
    ["John 3", "John 3:1–36"],
    ["Jude", "Jude 1:1–25"],
    ["Malachi 4:6-Matthew 1:1", "Malachi 4:6–Matthew 1:1"],
  ])("parsed %j displays as %j", (text, expected) => {
    expect(displayPassage(parsePassage(text))).toBe(expected);
  });

  it("rejects a range that ends before it begins", () => {
    expect(() => displayPassage([range("JHN.3.17", "JHN.3.16")])).toThrow("A passage must end after it begins.");
  });
});

describe("quotation", () => {
  it("adds the merged reference and edition on their own paragraph", () => {
    expect(quotation("For God so loved the world…", [range("JHN.3.16")], "Berean Standard Bible")).toBe(
      "For God so loved the world…\n\nJohn 3:16 — Berean Standard Bible",
    );
    expect(quotation("a b", [range("JHN.3.17"), range("JHN.3.16")], "BSB")).toBe("a b\n\nJohn 3:16–17 — BSB");
  });
});

describe("joinedText", () => {
  it.each([
    [["In the beginning", "was the Word."], "In the beginning was the Word."],
    [["  one ", "", "   ", "\ttwo\n"], "one two"],
    [[], ""],
  ])("%j", (texts, expected) => {
    expect(joinedText(texts.map((text) => ({ text })))).toBe(expected);
  });
});
