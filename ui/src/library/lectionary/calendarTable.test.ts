import { describe, expect, it } from "vitest";
import { decodeCalendar, encodeCalendar } from "./calendarCodec";
import { lectionaryTable } from "./calendarTable";
import { fixtureTable, realTable } from "./calendarTestSupport";
import { calendarCounts } from "./calendarTypes";

describe("the compiled calendar table", () => {
  it("decodes to exactly the records of the file", () => {
    expect(lectionaryTable()).toEqual(realTable());
  });

  it("uses the observance and alternative counts of the file", () => {
    const file = realTable();
    expect(calendarCounts(lectionaryTable())).toEqual({
      observances: file.observances.length,
      alternatives: file.observances.filter((observance) => observance.alternative).length,
    });
  });

  it("is decoded once", () => {
    expect(lectionaryTable()).toBe(lectionaryTable());
  });

  it("keeps an unresolved reason and null cycles through the compact text", () => {
    const table = fixtureTable();
    expect(decodeCalendar(encodeCalendar(table))).toEqual(table);
  });
});
