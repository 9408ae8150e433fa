import { describe, expect, it } from "vitest";
import { englishDate, localToday, upcomingSunday } from "./calendarDates";

describe("upcomingSunday", () => {
  it.each([
    ["2025-11-26", "2025-11-30"], // a Wednesday
    ["2025-11-30", "2025-11-30"], // a Sunday
    ["2025-12-31", "2026-01-04"], // across the year
    ["2024-02-29", "2024-03-03"], // a leap day
  ])("%s gives %s", (date, sunday) => {
    expect(upcomingSunday(date)).toBe(sunday);
  });

  it.each(["", "2025-02-30", "25-11-30", "2025-11-30T00:00", "next Sunday"])("refuses %j", (text) => {
    expect(() => upcomingSunday(text)).toThrow("Choose a valid calendar date.");
  });
});

describe("dates", () => {
  it("reads today as the local calendar date", () => {
    expect(localToday(new Date(2025, 10, 26, 23, 59))).toBe("2025-11-26");
  });

  it("writes the coverage dates as the fixed texts do", () => {
    expect(englishDate("2024-12-01")).toBe("December 1, 2024");
  });
});
