import { describe, expect, it } from "vitest";
import { REFERENCE_MESSAGES, parseReference } from "./referenceCore";
import { parseEndpoint, parsePassage } from "./referenceParse";
import { referenceFailure as failure } from "./referenceTestSupport";

const M = REFERENCE_MESSAGES;


const range = (start: string, end = start) => ({ start, end });

describe("parseEndpoint", () => {
  it.each([
    ["jhn.03.016", undefined, range("JHN.3.16")],
    ["JHN.3.16", undefined, range("JHN.3.16")],
    ["1co.13.004", undefined, range("1CO.13.4")],
    ["4:2", "JHN.3.16", range("JHN.4.2")],
    ["18", "JHN.3.16", range("JHN.3.18")],
    ["Jude", undefined, range("JUD.1.1", "JUD.1.25")],
    ["jude", undefined, range("JUD.1.1", "JUD.1.25")],
    ["Philemon", undefined, range("PHM.1.1", "PHM.1.25")],
    ["Obadiah", undefined, range("OBA.1.1", "OBA.1.21")],
    ["3 John", undefined, range("3JN.1.1", "3JN.1.15")],
    ["Jude 5", undefined, range("JUD.1.5")],
    ["Jude 1:5", undefined, range("JUD.1.5")],
    ["Phlm 1", undefined, range("PHM.1.1")],
    ["Phi 3", undefined, range("PHP.3.1", "PHP.3.21")],
    ["John 3", undefined, range("JHN.3.1", "JHN.3.36")],
    ["John 3:16", undefined, range("JHN.3.16")],
    ["john  03:016", undefined, range("JHN.3.16")],
    ["1 cor. 13:4", undefined, range("1CO.13.4")],
    ["1 John 3", undefined, range("1JN.3.1", "1JN.3.24")],
    ["Song of Solomon 2:1", undefined, range("SNG.2.1")],
    ["Psalm 119:176", undefined, range("PSA.119.176")],
    ["  Romans 3:23  ", undefined, range("ROM.3.23")],
    ["Acts 1:3", "ROM.3.23", range("ACT.1.3")],
    ["Romans 4", "ROM.3.23", range("ROM.4.1", "ROM.4.25")],
  ])("%j with context %s", (text, context, expected) => {
    expect(parseEndpoint(text, context)).toEqual(expected);
  });

  it.each([
    ["John", undefined, M.enterBookAndChapter],
    ["3:16", undefined, M.enterBookAndChapter],
    ["16", undefined, M.enterBookAndChapter],
    ["John3:16", undefined, M.enterBookAndChapter],
    ["John 3:16a", undefined, M.enterBookAndChapter],
    ["", undefined, M.enterBookAndChapter],
    ["Jhon 3", undefined, M.chooseBook],
    ["Gospel of John 3", undefined, M.chooseBook],
    ["John 3:37", undefined, M.outsideRegistry],
    ["John 3:0", undefined, M.outsideRegistry],
    ["Jude 26", undefined, M.outsideRegistry],
    ["xyz.1.1", undefined, M.outsideRegistry],
    ["jhn.22.1", undefined, M.outsideRegistry],
    ["37", "JHN.3.16", M.outsideRegistry],
    ["22:1", "JHN.3.16", M.outsideRegistry],
    ["John 22", undefined, M.unknownChapter],
    ["John 0", undefined, M.unknownChapter],
  ])("rejects %j with context %s", (text, context, message) => {
    expect(failure(() => parseEndpoint(text, context))).toBe(message);
  });

  it("leaves jhn.03.016 to parseReference only in upper-case canonical form", () => {
    expect(failure(() => parseReference("jhn.03.016"))).toBe(M.notCanonical);
  });
});

describe("parsePassage", () => {
  it.each([
    ["John 3:16", [range("JHN.3.16")]],
    ["John 3", [range("JHN.3.1", "JHN.3.36")]],
    ["Jude", [range("JUD.1.1", "JUD.1.25")]],
    ["Jude 5", [range("JUD.1.5")]],
    ["Jude 3-5", [range("JUD.1.3", "JUD.1.5")]],
    ["Phi 3", [range("PHP.3.1", "PHP.3.21")]],
    ["John 3-5", [range("JHN.3.1", "JHN.5.47")]],
    ["John 3–5", [range("JHN.3.1", "JHN.5.47")]],
    ["Romans 3:23-26", [range("ROM.3.23", "ROM.3.26")]],
    ["Romans 3:23–26", [range("ROM.3.23", "ROM.3.26")]],
    ["John 3:16-4:2", [range("JHN.3.16", "JHN.4.2")]],
    ["John 3-4:2", [range("JHN.3.1", "JHN.4.2")]],
    ["John 3:16 - 18", [range("JHN.3.16", "JHN.3.18")]],
    ["John 3:16 – 18", [range("JHN.3.16", "JHN.3.18")]],
    ["Acts 1:3-Romans 4", [range("ACT.1.3", "ROM.4.25")]],
    ["Malachi 4:6-Matthew 1:1", [range("MAL.4.6", "MAT.1.1")]],
    ["JHN.3.16-JHN.3.18", [range("JHN.3.16", "JHN.3.18")]],
    ["JHN.3.16-18", [range("JHN.3.16", "JHN.3.18")]],
    ["JHN.3.16", [range("JHN.3.16")]],
    ["JHN.3.16-JHN.3.18;ROM.1.1", [range("JHN.3.16", "JHN.3.18"), range("ROM.1.1")]],
    ["John 3:16; John 3:17", [range("JHN.3.16"), range("JHN.3.17")]],
    [" John 3:16 ;  Romans 4 ", [range("JHN.3.16"), range("ROM.4.1", "ROM.4.25")]],
  ])("%j", (text, expected) => {
    expect(parsePassage(text)).toEqual(expected);
  });

  it.each([
    ["", M.startAndEnd],
    ["   ", M.startAndEnd],
    ["John 3:16;", M.startAndEnd],
    [";John 3:16", M.startAndEnd],
    ["John 3:16; ;John 3:18", M.startAndEnd],
    ["John 3:16-18-20", M.startAndEnd],
    ["John 3:16-", M.startAndEnd],
    ["-John 3:16", M.startAndEnd],
    ["John 3:16-18; John 3:17", M.orderedRanges],
    ["John 3:16-18; John 3:18", M.orderedRanges],
    ["John 3:16; John 3:16", M.orderedRanges],
    ["Romans 1:1; John 3:16", M.orderedRanges],
    ["John 3:18-16", M.endBeforeStart],
    ["John 4-3", M.endBeforeStart],
    ["Matthew 1:1-Malachi 4:6", M.endBeforeStart],
    ["Romans 3:23-Acts 1:3", M.endBeforeStart],
    ["John", M.enterBookAndChapter],
    ["3:16", M.enterBookAndChapter],
    ["John 3:16; 4:2", M.enterBookAndChapter],
    ["Jhon 3:16", M.chooseBook],
    ["John 3:16-40", M.outsideRegistry],
    ["John 3-22", M.unknownChapter],
  ])("rejects %j", (text, message) => {
    expect(failure(() => parsePassage(text))).toBe(message);
  });
});
