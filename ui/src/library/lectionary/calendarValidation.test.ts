import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { compileCalendarModule } from "../../../scripts/lectionaryCalendarPlugin";
import { FIXTURE_FILE, fixtureJson, realTable } from "./calendarTestSupport";
import { CalendarFileError, checkQuotedTexts, cycleSummary, validateCalendarTable } from "./calendarValidation";

const FIRST = "2025-26-three-year-series-a-calendar-computed:1";
const SECOND = "2025-26-three-year-series-a-calendar-computed:2";
const DAWN = "2025-26-three-year-series-a-calendar-computed:8";

// Each case corrupts a copy of the fixture; the check must name the observance and the reason.
const CORRUPTIONS: { name: string; corrupt: (table: any) => void; id: string | undefined; reason: RegExp }[] = [
  { name: "wrong release", corrupt: (t) => (t.releaseId = "lcms-calendars-2025-01-01-v1"), id: undefined, reason: /releaseId/ },
  { name: "wrong schema", corrupt: (t) => (t.schemaVersion = 2), id: undefined, reason: /schemaVersion 2/ },
  { name: "three readings", corrupt: (t) => t.observances[1].readings.pop(), id: SECOND, reason: /exactly 4/ },
  {
    name: "roles out of order",
    corrupt: (t) => t.observances[0].readings.reverse(),
    id: FIRST,
    reason: /reading 1 is Gospel where First Reading belongs/,
  },
  {
    name: "a range outside the grid",
    corrupt: (t) => (t.observances[0].readings[2].choices[0].ranges[0].end = "ROM.13.99"),
    id: FIRST,
    reason: /ROM\.13\.99, which is not a verse of the grid/,
  },
  {
    name: "overlapping ranges",
    corrupt: (t) =>
      (t.observances[0].readings[0].choices[0].extendedRanges = [
        { start: "ISA.2.1", end: "ISA.2.4" },
        { start: "ISA.2.3", end: "ISA.2.5" },
      ]),
    id: FIRST,
    reason: /overlapping or unordered ranges at ISA\.2\.3/,
  },
  {
    name: "extendedRanges not covering ranges",
    corrupt: (t) => (t.observances[0].readings[2].choices[0].extendedRanges = [{ start: "ROM.13.8", end: "ROM.13.12" }]),
    id: FIRST,
    reason: /do not cover its ranges/,
  },
  {
    name: "unresolved with ranges",
    corrupt: (t) => (t.observances[0].readings[1].choices[0].unresolved = "Named by title only."),
    id: FIRST,
    reason: /unresolved but has ranges/,
  },
  {
    name: "empty lists without a reason",
    corrupt: (t) => {
      const choice = t.observances[0].readings[1].choices[0];
      choice.ranges = [];
      choice.extendedRanges = [];
    },
    id: FIRST,
    reason: /no ranges and no unresolved reason/,
  },
  {
    name: "a date outside the coverage",
    corrupt: (t) => (t.observances[1].date = "2025-11-29"),
    id: SECOND,
    reason: /outside the coverage/,
  },
  {
    name: "dates out of order",
    corrupt: (t) => {
      t.coverage.start = "2025-11-29";
      t.observances[2].date = "2025-12-06";
    },
    id: "2025-26-three-year-series-a-calendar-computed:3",
    reason: /comes before 2025-12-07, out of date order/,
  },
  { name: "four choices", corrupt: (t) => t.observances[0].readings[3].choices.push(...t.observances[0].readings[3].choices), id: FIRST, reason: /1 to 3 choices/ },
  { name: "wrong cycle", corrupt: (t) => (t.observances[0].cycle = "C"), id: FIRST, reason: /cycle C/ },
  { name: "unknown season", corrupt: (t) => (t.observances[0].season = "SUMMER"), id: FIRST, reason: /season SUMMER/ },
  { name: "rows not counting up", corrupt: (t) => (t.observances[1].id = "2025-26-three-year-series-a-calendar-computed:5"), id: "2025-26-three-year-series-a-calendar-computed:5", reason: /row 5 follows row 1/ },
  {
    name: "documents out of order",
    corrupt: (t) => t.observances.push(...t.observances.splice(0, 8)),
    id: FIRST,
    reason: /out of document order/,
  },
  {
    name: "an alternative without its regular observance",
    corrupt: (t) => (t.observances[5].alternative = true),
    id: "2025-26-three-year-series-a-calendar-computed:6",
    reason: /follows no regular observance/,
  },
  { name: "a missing field", corrupt: (t) => delete t.observances[7].sourceRow, id: DAWN, reason: /lacks sourceRow/ },
  {
    name: "a Sunday without an observance",
    corrupt: (t) => (t.coverage.end = "2025-12-28"),
    id: undefined,
    reason: /no observance on Sunday 2025-12-28/,
  },
];

describe("validateCalendarTable", () => {
  it("passes the fixture and the real file", () => {
    expect(() => validateCalendarTable(fixtureJson())).not.toThrow();
    expect(() => validateCalendarTable(structuredClone(realTable()))).not.toThrow();
    expect(() => checkQuotedTexts(realTable())).not.toThrow();
  });

  it.each(CORRUPTIONS)("refuses $name", ({ corrupt, id, reason }) => {
    const table = fixtureJson();
    corrupt(table);
    let failure: unknown;
    try {
      validateCalendarTable(table);
    } catch (error) {
      failure = error;
    }
    expect(failure).toBeInstanceOf(CalendarFileError);
    expect((failure as CalendarFileError).observanceId).toBe(id);
    expect((failure as CalendarFileError).reason).toMatch(reason);
  });
});

describe("checkQuotedTexts", () => {
  it("reads the cycles of the file", () => {
    expect(cycleSummary(realTable())).toBe("2024–25 (C), 2025–26 (A), and 2026–27 (B)");
  });

  it("refuses a file whose coverage the fixed texts do not quote", () => {
    const table = { ...realTable(), coverage: { start: "2024-12-01", end: "2027-11-28" } };
    expect(() => checkQuotedTexts(table)).toThrow(/does not say "cover December 1, 2024 through November 28, 2027\."/);
  });
});

describe("compileCalendarModule", () => {
  const folder = mkdtempSync(join(tmpdir(), "orlenta-calendar-"));
  afterAll(() => rmSync(folder, { recursive: true, force: true }));

  it("fails with the file, the observance id and the reason", () => {
    const table = fixtureJson();
    table.observances[1].readings.pop();
    const file = join(folder, "three-readings.json");
    writeFileSync(file, JSON.stringify(table));
    expect(() => compileCalendarModule(file)).toThrow(
      `${file}: 2025-26-three-year-series-a-calendar-computed:2: readings must be exactly 4: First Reading, Psalm, Epistle, Gospel`,
    );
  });

  it("fails on a file that is not JSON", () => {
    const file = join(folder, "broken.json");
    writeFileSync(file, "{");
    expect(() => compileCalendarModule(file)).toThrow(`${file}: the calendar file cannot be read as JSON`);
  });

  it("refuses the fixture for its coverage, which the fixed texts do not quote", () => {
    expect(() => compileCalendarModule(FIXTURE_FILE)).toThrow(/does not say "cover November 30, 2025 through December 25, 2025\."/);
  });
});
