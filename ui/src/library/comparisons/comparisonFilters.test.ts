import { describe, expect, it } from "vitest";
import type { ComparisonUnit } from "../libraryIndex";
import { bookOptions, cardFooter, countLine, filterComparisons } from "./comparisonFilters";

const unit = (id: string, start: string, presentation: string, publisherNoteCount = 0): ComparisonUnit => ({
  id,
  title: `Unit ${id}`,
  ranges: [{ start, end: start }],
  presentation,
  publisherNoteCount,
  relatedUnits: [],
  summary: "",
  searchText: "",
});

const units = [unit("a", "MRK.16.9", "comparison"), unit("b", "JHN.1.18", "publisher-note", 2), unit("c", "JHN.5.4", "comparison")];

describe("comparisons collection", () => {
  it.each([
    ["", "", ["a", "b", "c"]],
    ["JHN", "", ["b", "c"]],
    ["JHN", "comparison", ["c"]],
    ["", "publisher-note", ["b"]],
    ["ROM", "", []],
  ])("book %s, kind %s", (book, kind, expected) => {
    expect(filterComparisons(units, book, kind).map((entry) => entry.id)).toEqual(expected);
  });

  it("offers the covered books in canon order and a routed book without units", () => {
    expect(bookOptions(new Set(["JHN", "MRK"]), "ROM")).toEqual([
      { value: "", label: "All covered NT books" },
      { value: "MRK", label: "Mark" },
      { value: "JHN", label: "John" },
      { value: "ROM", label: "Romans · no commentary in this collection" },
    ]);
  });

  it("counts and describes", () => {
    expect([countLine(1), countLine(0), countLine(24)]).toEqual(["1 comparison", "0 comparisons", "24 comparisons"]);
    expect(cardFooter(units[1]!)).toBe("Seven named editions · Calvenor explanation · 2 pinned publisher notes");
    expect(cardFooter(units[0]!)).toBe("Seven named editions · Calvenor explanation");
  });
});
