import { describe, expect, it } from "vitest";
import {
  REFERENCE_MESSAGES,
  compareReferences,
  expandRange,
  neighbourChapter,
  parseReference,
  wholeChapter,
} from "./referenceCore";
import { referenceFailure as failure } from "./referenceTestSupport";

const M = REFERENCE_MESSAGES;


describe("parseReference", () => {
  it.each([
    ["JHN.3.16", "JHN", 3, 16],
    ["JHN.03.016", "JHN", 3, 16],
    ["1CO.13.4", "1CO", 13, 4],
    ["PSA.119.176", "PSA", 119, 176],
    ["3JN.1.15", "3JN", 1, 15],
    ["ROM.14.26", "ROM", 14, 26],
  ])("%s is %s %i:%i", (text, code, chapter, verse) => {
    const parsed = parseReference(text);
    expect([parsed.book.code, parsed.chapter, parsed.verse]).toEqual([code, chapter, verse]);
  });

  it.each([
    ["jhn.03.016", M.notCanonical],
    ["Jhn.3.16", M.notCanonical],
    ["John 3:16", M.notCanonical],
    ["JHN.3", M.notCanonical],
    [" JHN.3.16", M.notCanonical],
    ["JHN.3.16a", M.notCanonical],
    ["JHN.-3.16", M.notCanonical],
    ["", M.notCanonical],
    ["XYZ.1.1", M.outsideRegistry],
    ["JHN.22.1", M.outsideRegistry],
    ["JHN.3.37", M.outsideRegistry],
    ["JHN.0.1", M.outsideRegistry],
    ["JHN.3.0", M.outsideRegistry],
    ["MAL.5.1", M.outsideRegistry],
    ["JHN.3.99999999999999999999999", M.outsideRegistry],
  ])("rejects %j", (text, message) => {
    expect(failure(() => parseReference(text))).toBe(message);
  });
});

describe("compareReferences", () => {
  it.each([
    ["JHN.3.16", "JHN.3.16", 0],
    ["JHN.3.16", "JHN.3.17", -1],
    ["JHN.4.1", "JHN.3.36", 1],
    ["MAL.4.6", "MAT.1.1", -1],
    ["REV.22.21", "GEN.1.1", 1],
    ["JHN.03.016", "JHN.3.16", 0],
  ])("%s against %s has sign %i", (a, b, sign) => {
    expect(Math.sign(compareReferences(a, b))).toBe(sign);
  });

  it("sorts in canonical order, book before chapter before verse", () => {
    const sorted = ["REV.1.1", "JHN.10.1", "JHN.3.16", "GEN.50.1", "MAT.1.1", "JHN.3.2"].sort(compareReferences);
    expect(sorted).toEqual(["GEN.50.1", "MAT.1.1", "JHN.3.2", "JHN.3.16", "JHN.10.1", "REV.1.1"]);
  });

  it("rejects a text that is not a Reference", () => {
    expect(failure(() => compareReferences("John 3:16", "JHN.3.16"))).toBe(M.notCanonical);
  });
});

describe("expandRange", () => {
  it.each([
    [{ start: "JHN.3.16", end: "JHN.3.16" }, ["JHN.3.16"]],
    [{ start: "JHN.3.35", end: "JHN.4.2" }, ["JHN.3.35", "JHN.3.36", "JHN.4.1", "JHN.4.2"]],
    [{ start: "MAL.4.5", end: "MAT.1.2" }, ["MAL.4.5", "MAL.4.6", "MAT.1.1", "MAT.1.2"]],
    [{ start: "JHN.03.01", end: "JHN.3.2" }, ["JHN.3.1", "JHN.3.2"]],
  ])("%j", (range, verses) => {
    expect(expandRange(range)).toEqual(verses);
  });

  it("covers the whole grid", () => {
    const all = expandRange({ start: "GEN.1.1", end: "REV.22.21" });
    expect(all).toHaveLength(31107);
    expect(all.slice(23144, 23146)).toEqual(["MAL.4.6", "MAT.1.1"]);
  });

  it("rejects a range that ends before it begins", () => {
    expect(failure(() => expandRange({ start: "JHN.3.17", end: "JHN.3.16" }))).toBe(M.endBeforeStart);
  });
});

describe("wholeChapter", () => {
  it.each([
    ["JHN", 3, { start: "JHN.3.1", end: "JHN.3.36" }],
    ["JUD", 1, { start: "JUD.1.1", end: "JUD.1.25" }],
    ["PSA", 119, { start: "PSA.119.1", end: "PSA.119.176" }],
  ] as const)("%s %i", (code, chapter, range) => {
    expect(wholeChapter(code, chapter)).toEqual(range);
  });

  it.each([
    ["JHN", 22],
    ["JHN", 0],
    ["JHN", 1.5],
    ["XYZ", 1],
    ["jhn", 3],
  ])("%s %s is an unknown chapter", (code, chapter) => {
    expect(failure(() => wholeChapter(code, chapter))).toBe(M.unknownChapter);
  });
});

describe("neighbourChapter", () => {
  it.each([
    ["JHN", 3, 1, { code: "JHN", chapter: 4 }],
    ["JHN", 3, -1, { code: "JHN", chapter: 2 }],
    ["MAL", 4, 1, { code: "MAT", chapter: 1 }],
    ["MAT", 1, -1, { code: "MAL", chapter: 4 }],
    ["JUD", 1, 1, { code: "REV", chapter: 1 }],
    ["JUD", 1, -1, { code: "3JN", chapter: 1 }],
    ["EXO", 1, -1, { code: "GEN", chapter: 50 }],
    ["REV", 22, 1, null],
    ["GEN", 1, -1, null],
  ] as const)("%s %i step %i", (code, chapter, step, expected) => {
    expect(neighbourChapter(code, chapter, step)).toEqual(expected);
  });

  it("rejects a chapter that does not exist", () => {
    expect(failure(() => neighbourChapter("MAL", 5, 1))).toBe(M.unknownChapter);
  });
});
