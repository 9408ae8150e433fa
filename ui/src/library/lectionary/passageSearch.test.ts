import { describe, expect, it } from "vitest";
import { referenceOrdinal } from "../../scripture/references";
import { realTable } from "./calendarTestSupport";
import { readLectionaryState, matchAddress } from "./lectionaryState";
import { passageSearch, searchPage, searchRanges, type SearchResult } from "./passageSearch";

const table = realTable();

// Every (observance, reading, choice) whose verses with the optional ones touch the book, by a plain scan.
function bruteForceBook(code: string): string[] {
  const found: string[] = [];
  for (const observance of table.observances) {
    observance.readings.forEach((reading, readingIndex) =>
      reading.choices.forEach((choice, choiceIndex) => {
        if (choice.extendedRanges.some((r) => r.start.startsWith(`${code}.`) || r.end.startsWith(`${code}.`))) {
          found.push(`${observance.id}/${readingIndex}/${choiceIndex}`);
        }
      }),
    );
  }
  return found.sort();
}

const matchKeys = (results: readonly SearchResult[]) =>
  results.flatMap((result) => result.matches.map((m) => `${result.observance.id}/${m.readingIndex}/${m.choiceIndex}`)).sort();

describe("passageSearch", () => {
  it("finds Romans 13:9 on the First Sunday in Advent 2025, Series A, in the optional verses only", () => {
    const results = passageSearch(table, "Romans 13:9");
    const advent = results.find((result) => result.observance.date === "2025-11-30" && result.observance.series === "three-year");
    expect(advent?.observance.cycle).toBe("A");
    expect(advent?.matches).toHaveLength(1);
    const match = advent!.matches[0]!;
    expect(match).toMatchObject({ role: "Epistle", readingIndex: 2, choiceIndex: 0, optionalOnly: true });

    const state = readLectionaryState("?view=lectionary&lectionaryQuery=Romans+13%3A9", null, "2025-11-26", []);
    const address = new URL(matchAddress("?view=lectionary&lectionaryQuery=Romans+13%3A9", state, advent!.observance, match), "http://x");
    expect(Object.fromEntries(address.searchParams)).toEqual({
      view: "lectionary",
      lectionaryQuery: "Romans 13:9",
      series: "three-year",
      date: "2025-11-30",
      observance: "2025-26-three-year-series-a-calendar-computed:1",
      lectionaryEdition: "BSB",
      readingChoices: "0,0,0,0",
      extended: "1",
    });
  });

  it("finds for Isaiah exactly what a plain scan of the file finds", () => {
    expect(matchKeys(passageSearch(table, "Isaiah"))).toEqual(bruteForceBook("ISA"));
    expect(matchKeys(passageSearch(table, "isa."))).toEqual(bruteForceBook("ISA"));
  });

  it("reads Isa 53:5 through the abbreviation and marks required verses", () => {
    const results = passageSearch(table, "Isa 53:5");
    expect(results.length).toBeGreaterThan(0);
    const verse = referenceOrdinal("ISA.53.5");
    for (const result of results) {
      for (const match of result.matches) {
        const inRequired = match.choice.ranges.some((r) => referenceOrdinal(r.start) <= verse && verse <= referenceOrdinal(r.end));
        expect(match.optionalOnly).toBe(!inRequired);
      }
    }
  });

  it("orders by date, then One-Year before Three-Year, keeping table order within one", () => {
    const results = passageSearch(table, "Luke 2");
    const keys = results.map((r) => `${r.observance.date} ${r.observance.series}`);
    expect(keys).toEqual([...keys].sort());
    const christmas = results.filter((r) => r.observance.date === "2025-12-25" && r.observance.series === "three-year");
    expect(christmas.map((r) => r.observance.id)).toEqual(
      table.observances.filter((o) => christmas.some((r) => r.observance === o)).map((o) => o.id),
    );
  });

  it("never finds the Psalm named only by title", () => {
    const labels = passageSearch(table, "Exodus 15").flatMap((r) => r.matches.map((m) => m.choice.label));
    expect(labels.length).toBeGreaterThan(0);
    expect(labels).not.toContain("The Song of Moses and Israel");
  });

  it.each([
    [{ series: "one-year" as const }, (r: SearchResult) => r.observance.series === "one-year"],
    [{ cycle: "B" as const }, (r: SearchResult) => r.observance.cycle === "B"],
    [{ series: "one-year" as const, cycle: "B" as const }, (r: SearchResult) => r.observance.series === "one-year"],
    [{ churchYear: "2026-27" }, (r: SearchResult) => r.observance.churchYear === "2026-27"],
  ])("filters by %o", (filters, keeps) => {
    const all = passageSearch(table, "Psalms");
    const filtered = passageSearch(table, "Psalms", filters);
    expect(filtered.length).toBeGreaterThan(0);
    expect(filtered).toEqual(all.filter(keeps));
  });

  it.each([
    ["   ", "Enter a book, chapter, or verse, such as Isaiah, Isaiah 53, or Isaiah 53:5."],
    ["Hezekiah 3", "Choose one of the 66 Bible books."],
    ["Isaiah 99", "Unknown chapter."],
    ["John three", "Enter a book and chapter, or a passage such as Romans 3:23–26."],
    ["John 3:16-18-20", "Use a start and end for each range."],
  ])("shows the message for %j", (query, message) => {
    expect(() => passageSearch(table, query)).toThrow(message);
  });

  it("reads a one-chapter book and a whole book as whole ranges", () => {
    expect(searchRanges(" Jude ")).toEqual([{ start: "JUD.1.1", end: "JUD.1.25" }]);
    expect(searchRanges("Psalm")).toEqual([{ start: "PSA.1.1", end: "PSA.150.6" }]);
  });
});

describe("searchPage", () => {
  const results = passageSearch(table, "Psalms");

  it.each([
    [1, 1],
    [3, 3],
    [0, 1],
    [10_000, Math.ceil(results.length / 10)],
  ])("page %i shows page %i", (requested, page) => {
    const shown = searchPage(results, requested);
    expect(shown.page).toBe(page);
    expect(shown.pages).toBe(Math.ceil(results.length / 10));
    expect(shown.items).toEqual(results.slice((page - 1) * 10, page * 10));
  });

  it("has one page without results", () => {
    expect(searchPage([], 4)).toEqual({ page: 1, pages: 1, items: [] });
  });
});
