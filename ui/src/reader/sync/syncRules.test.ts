import { describe, expect, it } from "vitest";
import { currentItem, editionsInViewLabel, scrollDelta, sharesEntry, unmatchedNumbersStatus } from "./syncRules";

const viewport = { top: 0, bottom: 500 };
const items = (...tops: number[]) => tops.map((top) => ({ top, bottom: top + 20 }));

describe("current item at a reading line", () => {
  it.each([
    ["the last item whose top reached the line", items(10, 80, 140), 100, false, 1],
    ["an item 2 px below the line still counts", items(10, 102, 140), 100, false, 1],
    ["3 px below does not", items(10, 103, 140), 100, false, 0],
    ["strict passes over an item ending above the line", items(10, 60, 140), 100, true, 2],
    ["not strict keeps it", items(10, 60, 140), 100, false, 1],
    ["nothing reached: the first item whose top is in view", items(-300, 200, 300), 100, false, 1],
    ["above the viewport does not count as visible", items(-300, -250, 600), 100, false, -1],
    ["no items", [], 100, false, -1],
  ])("%s", (_case, list, line, strict, expected) => {
    expect(currentItem(list, line, viewport, strict)).toBe(expected);
  });
});

describe("editions in view", () => {
  const block = (name: string, top: number, bottom: number) => ({ name, top, bottom });
  it.each([
    ["the block across the line", [block("BSB", 50, 200), block("YLT", 200, 400)], "BSB"],
    ["blocks side by side at the same top", [block("BSB", 150, 300), block("RP2018", 151, 280), block("YLT", 300, 500)], "BSB · RP2018"],
    ["a block 3 px lower is left out", [block("BSB", 150, 300), block("YLT", 153, 280)], "BSB"],
    ["a block ending above the line is left out", [block("BSB", 0, 100), block("YLT", 130, 400)], "YLT"],
    ["a name once", [block("BSB", 90, 200), block("BSB", 95, 200)], "BSB"],
    ["nothing in view", [block("BSB", 600, 700)], ""],
  ])("%s", (_case, blocks, expected) => {
    expect(editionsInViewLabel(blocks, 124, 500)).toBe(expected);
  });
});

describe("matching and status", () => {
  it.each([
    ["ROM.16.25 ROM.16.26", "ROM.14.24 ROM.16.25", true],
    ["3:24", "3:25", false],
    ["", "3:25", false],
    [null, "3:25", false],
  ])("%s shares with %s: %s", (a, b, shares) => {
    expect(sharesEntry(a, b)).toBe(shares);
  });

  it("names every unmatched number", () => {
    expect(unmatchedNumbersStatus("3:25")).toBe("No matching verse number (3:25) in the other pane. Its position is unchanged.");
    expect(unmatchedNumbersStatus("9:1 9:2")).toBe("No matching verse number (9:1, 9:2) in the other pane. Its position is unchanged.");
  });

  it.each([
    [300, 124, 176],
    [124.5, 124, 0],
    [100, 124, -24],
  ])("scrolling %d to the line at %d moves %d", (top, line, delta) => {
    expect(scrollDelta(top, line)).toBe(delta);
  });
});
