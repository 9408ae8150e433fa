import { describe, expect, it } from "vitest";
import { fixtureTable } from "./calendarTestSupport";
import { observanceOnDate } from "./observances";
import {
  browseAddress,
  clearedSearchAddress,
  readLectionaryState,
  searchAddress,
  searchPageAddress,
  submittedSearchAddress,
} from "./lectionaryState";

const WEDNESDAY = "2025-11-26";
const YEARS = ["2024-25", "2025-26", "2026-27"];

describe("readLectionaryState", () => {
  it.each([
    ["", null, "three-year"],
    ["", "one-year", "one-year"],
    ["?series=one-year", "three-year", "one-year"],
    ["?series=three-year", "one-year", "three-year"],
    ["?series=weekly", "one-year", "three-year"],
  ])("query %j with stored %j reads the %s series", (query, stored, series) => {
    expect(readLectionaryState(query, stored, WEDNESDAY, YEARS).series).toBe(series);
  });

  it("reads the defaults", () => {
    expect(readLectionaryState("?view=lectionary", null, WEDNESDAY, YEARS)).toEqual({
      series: "three-year",
      date: "2025-11-30",
      observanceId: null,
      choices: [0, 0, 0, 0],
      extended: false,
      edition: "BSB",
      search: { query: null, filters: { series: undefined, cycle: undefined, churchYear: undefined }, page: 1 },
    });
  });

  it("reads odd values without failing", () => {
    const state = readLectionaryState(
      "?date=2025-02-30&readingChoices=1,x,,2&extended=yes&lectionaryEdition=N1904&searchSeries=one-year&searchCycle=A&searchYear=1999-00&searchPage=-2",
      null,
      WEDNESDAY,
      YEARS,
    );
    expect(state).toMatchObject({ date: "2025-11-30", choices: [1, 0, 0, 2], extended: false, edition: "BSB" });
    expect(state.search).toEqual({ query: null, filters: { series: "one-year", cycle: undefined, churchYear: undefined }, page: 1 });
    expect(readLectionaryState("?searchCycle=C&searchYear=2026-27&searchPage=3&lectionaryEdition=YLT", null, WEDNESDAY, YEARS)).toMatchObject({
      edition: "YLT",
      search: { filters: { cycle: "C", churchYear: "2026-27" }, page: 3 },
    });
  });
});

describe("browseAddress", () => {
  const table = fixtureTable();
  const query = "?view=lectionary&series=three-year&date=2025-12-25&observance=2025-26-three-year-series-a-calendar-computed:7&readingChoices=1,0,0,1&extended=1&lectionaryQuery=Luke+2";
  const state = readLectionaryState(query, null, WEDNESDAY, YEARS);
  const shown = observanceOnDate(table, state.series, state.date, state.observanceId);
  const params = (address: string) => Object.fromEntries(new URL(address, "http://x").searchParams);

  it.each([
    ["extended alone keeps the choices", { extended: false }, { observance: shown?.id, readingChoices: "1,0,0,1", extended: "0" }],
    ["an edition keeps the choices", { edition: "YLT" }, { observance: shown?.id, readingChoices: "1,0,0,1", lectionaryEdition: "YLT" }],
    ["a choice sets the list", { choices: [1, 0, 0, 0] }, { observance: shown?.id, readingChoices: "1,0,0,0" }],
    ["a series resets", { series: "one-year" as const }, { observance: undefined, readingChoices: "0,0,0,0", series: "one-year" }],
    ["a date resets", { date: "2025-12-21" }, { observance: undefined, readingChoices: "0,0,0,0", date: "2025-12-21" }],
    [
      "another observance resets",
      { observance: "2025-26-three-year-series-a-calendar-computed:8" },
      { observance: "2025-26-three-year-series-a-calendar-computed:8", readingChoices: "0,0,0,0" },
    ],
  ])("%s", (_, change, expected) => {
    const result = params(browseAddress(query, state, shown, change));
    const defined = Object.fromEntries(Object.entries(expected).filter(([, value]) => value !== undefined));
    expect(result).toMatchObject({ view: "lectionary", lectionaryQuery: "Luke 2", extended: "1", lectionaryEdition: "BSB", series: "three-year", date: "2025-12-25", ...defined });
    if (expected.observance === undefined) expect(result.observance).toBeUndefined();
  });
});

describe("search addresses", () => {
  const query = "?view=lectionary&date=2025-11-30&lectionaryQuery=Isaiah&searchSeries=three-year&searchCycle=A&searchYear=2025-26&searchPage=3";
  const params = (address: string) => Object.fromEntries(new URL(address, "http://x").searchParams);

  it("removes the page on every change of the search", () => {
    expect(params(searchAddress(query, { searchSeries: "one-year", searchCycle: "" }))).toEqual({
      view: "lectionary",
      date: "2025-11-30",
      lectionaryQuery: "Isaiah",
      searchSeries: "one-year",
      searchYear: "2025-26",
    });
  });

  it("clears the four search parameters", () => {
    expect(params(clearedSearchAddress(query))).toEqual({ view: "lectionary", date: "2025-11-30" });
  });

  it("sends the trimmed text, even when empty", () => {
    expect(params(submittedSearchAddress(query, "  Isa 53 ")).lectionaryQuery).toBe("Isa 53");
    expect(params(submittedSearchAddress(query, "   "))).toMatchObject({ lectionaryQuery: "", searchSeries: "three-year" });
    expect(params(submittedSearchAddress(query, "Isa")).searchPage).toBeUndefined();
  });

  it("moves to another page", () => {
    expect(params(searchPageAddress(query, 4)).searchPage).toBe("4");
  });
});
