import { describe, expect, it } from "vitest";
import { referenceOrdinal } from "../../scripture/references";
import { fixtureJson, fixtureTable, realTable } from "./calendarTestSupport";
import type { CalendarTable } from "./calendarTypes";
import {
  mergeReadingRanges,
  packetAddress,
  resolveSelection,
  sameVerses,
  selectionFromQuery,
  type LectionarySelection,
} from "./lectionarySelection";

const ADVENT_1_A = "2025-26-three-year-series-a-calendar-computed:1";
// Easter Sunrise, One-Year 2025-26: its Psalm's second choice is named by title only.
const SUNRISE = "2025-26-one-year-series-calendar-computed:32";

const range = (start: string, end = start) => ({ start, end });

describe("mergeReadingRanges", () => {
  it.each([
    ["consecutive verses join", [range("MAT.21.1", "MAT.21.11"), range("MAT.21.12")], [range("MAT.21.1", "MAT.21.12")]],
    ["a chapter boundary joins", [range("ROM.14.1", "ROM.14.26"), range("ROM.15.1", "ROM.15.4")], [range("ROM.14.1", "ROM.15.4")]],
    ["two books never join", [range("MAT.1.1"), range("MAL.4.1", "MAL.4.6")], [range("MAL.4.1", "MAL.4.6"), range("MAT.1.1")]],
    ["overlaps merge after sorting", [range("ISA.2.3", "ISA.2.9"), range("ISA.2.1", "ISA.2.5")], [range("ISA.2.1", "ISA.2.9")]],
    ["a gap stays", [range("JHN.3.1", "JHN.3.5"), range("JHN.3.7")], [range("JHN.3.1", "JHN.3.5"), range("JHN.3.7")]],
  ])("%s", (_, given, merged) => {
    expect(mergeReadingRanges(given)).toEqual(merged);
  });
});

describe("resolveSelection", () => {
  const table = realTable();

  it("resolves the First Sunday in Advent 2025, Series A, with its optional verses", () => {
    const resolved = resolveSelection(table, { id: ADVENT_1_A, choices: [0, 0, 0, 1], extended: true });
    expect(resolved.observance.title).toBe("First Sunday in Advent");
    expect(resolved.readings.map((reading) => [reading.role, reading.choice.label])).toEqual([
      ["First Reading", "Isaiah 2:1-5"],
      ["Psalm", "Psalm 122 (antiphon: v. 6)"],
      ["Epistle", "Romans 13:(8-10) 11-14"],
      ["Gospel", "Matthew 24:36-44"],
    ]);
    expect(resolved.ranges).toEqual([
      range("PSA.122.1", "PSA.122.9"),
      range("ISA.2.1", "ISA.2.5"),
      range("MAT.24.36", "MAT.24.44"),
      range("ROM.13.8", "ROM.13.14"),
    ]);
  });

  it.each<[string, LectionarySelection, string]>([
    ["an unknown id", { id: "nowhere:1", choices: [0, 0, 0, 0], extended: false }, "This lectionary selection is unavailable."],
    ["a non-boolean extended", { id: ADVENT_1_A, choices: [0, 0, 0, 0], extended: "1" as never }, "This lectionary selection is unavailable."],
    ["three choices", { id: ADVENT_1_A, choices: [0, 0, 0], extended: false }, "This lectionary selection is unavailable."],
    ["a missing alternative", { id: ADVENT_1_A, choices: [0, 0, 0, 2], extended: false }, "Choose a linked Scripture reading for Gospel."],
    ["a non-integer choice", { id: ADVENT_1_A, choices: [0, Number.NaN, 0, 0], extended: false }, "Choose a linked Scripture reading for Psalm."],
    ["a fractional choice", { id: ADVENT_1_A, choices: [0.5, 0, 0, 0], extended: false }, "Choose a linked Scripture reading for First Reading."],
    ["the title-only Psalm", { id: SUNRISE, choices: [0, 1, 0, 0], extended: false }, "Choose a linked Scripture reading for Psalm."],
  ])("refuses %s", (_, selection, message) => {
    expect(() => resolveSelection(table, selection)).toThrow(message);
  });

  it("names the title-only Psalm The Song of Moses and Israel", () => {
    const psalm = table.observances.find((observance) => observance.id === SUNRISE)?.readings[1];
    expect(psalm?.choices[1]?.label).toBe("The Song of Moses and Israel");
    expect(psalm?.choices[1]?.unresolved).toBeTruthy();
  });

  it("keeps the largest selections of the file (by verses and by ranges) under the Sunday packet limit", () => {
    let largest = { verses: 0, ranges: 0 };
    for (const observance of table.observances) {
      const choices = observance.readings.map((reading) => reading.choices.map((_, index) => index));
      const combinations = choices.reduce<number[][]>((all, options) => all.flatMap((head) => options.map((option) => [...head, option])), [[]]);
      for (const combination of combinations) {
        try {
          const resolved = resolveSelection(table, { id: observance.id, choices: combination, extended: true });
          const verses = resolved.ranges.reduce((sum, r) => sum + countVerses(r.start, r.end), 0);
          largest = { verses: Math.max(largest.verses, verses), ranges: Math.max(largest.ranges, resolved.ranges.length) };
        } catch {
          // Unresolved alternatives cannot be chosen; they have their own test.
        }
      }
    }
    expect(largest).toEqual({ verses: 168, ranges: 7 });
  });

  it("refuses a selection over 400 verses with the Sunday packet limit message", () => {
    const json = fixtureJson();
    json.observances[0].readings[0].choices[0].ranges = [range("ISA.1.1", "ISA.20.6")];
    const table: CalendarTable = json;
    expect(() => resolveSelection(table, { id: ADVENT_1_A, choices: [0, 0, 0, 0], extended: false })).toThrow(
      "This selection exceeds the Sunday packet limit of 12 ranges / 400 verses. Choose a shorter appointed alternative.",
    );
  });

  it("refuses a selection over 12 ranges with the same message", () => {
    const json = fixtureJson();
    json.observances[0].readings[0].choices[0].ranges = Array.from({ length: 10 }, (_, index) => range(`ISA.${index + 1}.1`));
    expect(() => resolveSelection(json, { id: ADVENT_1_A, choices: [0, 0, 0, 0], extended: false })).toThrow(/12 ranges \/ 400 verses/);
  });
});

function countVerses(start: string, end: string): number {
  return referenceOrdinal(end) - referenceOrdinal(start) + 1;
}

describe("packetAddress and selectionFromQuery", () => {
  const table = fixtureTable();

  it("writes the packet address of a selection", () => {
    expect(packetAddress(table, { id: ADVENT_1_A, choices: [0, 0, 0, 1], extended: true }, "YLT")).toBe(
      `/library?view=packets&lectionary=${ADVENT_1_A}&readingChoices=0,0,0,1&extended=1&packetEdition=YLT`,
    );
    expect(packetAddress(table, { id: ADVENT_1_A, choices: [0, 0, 0, 0], extended: false })).toMatch(/&extended=0&packetEdition=BSB$/);
  });

  it("fails the packet address of a selection that does not resolve", () => {
    expect(() => packetAddress(table, { id: ADVENT_1_A, choices: [0, 0, 0, 5], extended: false })).toThrow(
      "Choose a linked Scripture reading for Gospel.",
    );
  });

  it.each([
    ["?view=packets", null],
    [`?lectionary=${ADVENT_1_A}`, { id: ADVENT_1_A, choices: [0, 0, 0, 0], extended: false }],
    [`?lectionary=${ADVENT_1_A}&readingChoices=0,0,0,1&extended=1`, { id: ADVENT_1_A, choices: [0, 0, 0, 1], extended: true }],
    [`?lectionary=${ADVENT_1_A}&extended=true`, { id: ADVENT_1_A, choices: [0, 0, 0, 0], extended: false }],
  ])("reads %s", (query, selection) => {
    expect(selectionFromQuery(table, query)?.selection ?? null).toEqual(selection);
  });

  it.each([
    [`?lectionary=${ADVENT_1_A}&readingChoices=0,x,0,0`, "Choose a linked Scripture reading for Psalm."],
    [`?lectionary=${ADVENT_1_A}&readingChoices=0,-1,0,0`, "Choose a linked Scripture reading for Psalm."],
    [`?lectionary=${ADVENT_1_A}&readingChoices=0,0`, "This lectionary selection is unavailable."],
    ["?lectionary=", "This lectionary selection is unavailable."],
  ])("raises the failure of %s", (query, message) => {
    expect(() => selectionFromQuery(table, query)).toThrow(message);
  });
});

describe("sameVerses", () => {
  const table = fixtureTable();
  const selection = { id: ADVENT_1_A, choices: [0, 0, 0, 0], extended: false };
  const merged = resolveSelection(table, selection).ranges;

  it("accepts the merged ranges, and the same verses written otherwise", () => {
    expect(sameVerses(table, merged, selection)).toBe(true);
    const split = merged.flatMap((r) => (r.start === "ROM.13.11" ? [range("ROM.13.11", "ROM.13.12"), range("ROM.13.12", "ROM.13.14")] : [r]));
    expect(sameVerses(table, split, selection)).toBe(true);
  });

  it("refuses other verses or another order", () => {
    expect(sameVerses(table, merged.slice(1), selection)).toBe(false);
    expect(sameVerses(table, [...merged].reverse(), selection)).toBe(false);
  });
});
