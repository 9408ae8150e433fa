// Passage search for "Psalms" over the whole calendar table against its peer: a bare loop that
// only tests range overlap on every choice of the table (spans worked out beforehand).
import { readFileSync } from "node:fs";
import { bench, describe } from "vitest";
import { calendarFile } from "../../ui/scripts/lectionaryCalendarPlugin";
import type { CalendarTable } from "../../ui/src/library/lectionary/calendarTypes";
import { passageSearch } from "../../ui/src/library/lectionary/passageSearch";
import { referenceOrdinal } from "../../ui/src/scripture/references";

const table = JSON.parse(readFileSync(calendarFile(), "utf8")) as CalendarTable;
const QUERY = { first: referenceOrdinal("PSA.1.1"), last: referenceOrdinal("PSA.150.6") };
const choiceSpans = table.observances.flatMap((observance) =>
  observance.readings.flatMap((reading) =>
    reading.choices.map((choice) => choice.extendedRanges.map((r) => ({ first: referenceOrdinal(r.start), last: referenceOrdinal(r.end) }))),
  ),
);
let sink = 0;
const OPTIONS = { time: 4000, warmupTime: 1000 };

describe("passage search for Psalms", () => {
  bench("passageSearch", () => {
    sink += passageSearch(table, "Psalms").length;
  }, OPTIONS);

  bench("peer: overlap test on every choice", () => {
    let hits = 0;
    for (const spans of choiceSpans) {
      for (const span of spans) {
        if (span.first <= QUERY.last && QUERY.first <= span.last) {
          hits += 1;
          break;
        }
      }
    }
    sink += hits;
  }, OPTIONS);
});

export { sink };
