import { describe, expect, it } from "vitest";
import { parseReaderAddress } from "./readerAddress";
import { readingPlan } from "./readingPlan";

const plan = (path: string, search = "") => readingPlan(parseReaderAddress(path, search), search);

describe("reading plan", () => {
  it("reads John 1 for the start address", () => {
    expect(plan("/")).toMatchObject({
      ranges: [{ start: "JHN.1.1", end: "JHN.1.51" }],
      selectionAsked: false,
      recentUrl: "/read/JHN/1",
      label: "John 1:1–51",
    });
    expect(plan("/").selected.size).toBe(0);
  });

  it("selects the verses of a chapter", () => {
    const result = plan("/read/JHN/3", "?verses=16-18");
    expect(result).toMatchObject({ ranges: [{ start: "JHN.3.16", end: "JHN.3.18" }], selectionAsked: true, recentUrl: "/read/JHN/3?verses=16-18", label: "John 3:16–18" });
    expect([...result.selected]).toEqual(["JHN.3.16", "JHN.3.17", "JHN.3.18"]);
  });

  it("prefers the passage to the verses", () => {
    const result = plan("/read/ROM/14", "?translation=BSB&passage=ROM.14.23-ROM.14.26&verses=1");
    expect(result.ranges).toEqual([{ start: "ROM.14.23", end: "ROM.14.26" }]);
    expect(result.label).toBe("Romans 14:23–26");
  });

  it.each([
    ["/read/JHN/22", "", "Unknown chapter."],
    ["/read/jhn/1", "", "That reading link is not valid."],
    ["/elsewhere", "", "That reading link is not valid."],
    ["/read/JHN/3", "?verses=18-16", "A passage must end after it begins."],
    ["/read/JHN/3", "?passage=JHN.3.16;", "Use a start and end for each range."],
  ])("%s%s fails with %s", (path, search, message) => {
    expect(() => plan(path, search)).toThrow(message);
  });
});
