import { describe, expect, it } from "vitest";
import { addDays, isSunday } from "./calendarDates";
import { fixtureTable, realTable } from "./calendarTestSupport";
import { SERIES } from "./calendarTypes";
import { adjacentSunday, isObservedDate, observanceOnDate, seriesLabel } from "./observances";

describe("observances of the fixture", () => {
  const table = fixtureTable();

  it("labels the series", () => {
    expect(seriesLabel({ series: "one-year", cycle: null })).toBe("One-Year");
    expect(seriesLabel({ series: "three-year", cycle: "A" })).toBe("Three-Year · Series A");
  });

  it.each([
    [undefined, "The Nativity of Our Lord (Day)"],
    ["2025-26-three-year-series-a-calendar-computed:8", "The Nativity of Our Lord (Dawn)"],
    ["2025-26-one-year-series-calendar-computed:8", "The Nativity of Our Lord (Day)"],
    ["nonsense", "The Nativity of Our Lord (Day)"],
  ])("on Christmas Day with id %s shows %s", (id, title) => {
    expect(observanceOnDate(table, "three-year", "2025-12-25", id)?.title).toBe(title);
  });

  it("finds nothing on a date without readings", () => {
    expect(observanceOnDate(table, "three-year", "2025-12-01")).toBeUndefined();
  });

  it.each([
    ["2025-11-30", "forward", "2025-12-07"],
    ["2025-11-30", "backward", undefined],
    ["2025-12-21", "forward", undefined],
    ["2025-12-25", "backward", "2025-12-21"],
    ["2025-11-01", "forward", "2025-11-30"],
    ["2026-03-01", "backward", "2025-12-21"],
  ] as const)("from %s %s is %s", (date, direction, sunday) => {
    expect(adjacentSunday(table, "three-year", date, direction)).toBe(sunday);
  });

  it("marks observed dates in any case", () => {
    expect(isObservedDate({ dateLabel: "Oct 26\n(observed)" })).toBe(true);
    expect(isObservedDate({ dateLabel: "" })).toBe(false);
  });
});

describe("observances of the real file", () => {
  const table = realTable();

  it.each(SERIES)("the %s series has a Sunday every week from 2024-12-01 to 2027-11-21", (series) => {
    const sundays = [...new Set(table.observances.filter((o) => o.series === series && isSunday(o.date)).map((o) => o.date))].sort();
    expect(sundays).toHaveLength(156);
    expect(sundays[0]).toBe("2024-12-01");
    expect(sundays.at(-1)).toBe("2027-11-21");
    sundays.slice(1).forEach((sunday, index) => expect(sunday).toBe(addDays(sundays[index] ?? "", 7)));
    expect(adjacentSunday(table, series, "2024-12-01", "backward")).toBeUndefined();
    expect(adjacentSunday(table, series, "2027-11-21", "forward")).toBeUndefined();
    expect(adjacentSunday(table, series, "2027-11-25", "backward")).toBe("2027-11-21");
  });

  it("lists every alternative after a regular observance of its date and series", () => {
    table.observances.forEach((observance, index) => {
      if (!observance.alternative) return;
      const first = observanceOnDate(table, observance.series, observance.date);
      expect(first?.alternative).toBe(false);
      expect(table.observances.indexOf(first!)).toBeLessThan(index);
    });
  });
});
