// The built-in calendar table, decoded from the script module's compact text on first use.
import { CALENDAR_COUNTS, CALENDAR_TEXT } from "virtual:lectionary-calendars";
import { decodeCalendar } from "./calendarCodec";
import { calendarCounts, type CalendarTable } from "./calendarTypes";

let decoded: CalendarTable | undefined;

/** The table; the first call decodes it and checks it against the counts the build recorded. */
export function lectionaryTable(): CalendarTable {
  if (decoded === undefined) {
    const table = decodeCalendar(CALENDAR_TEXT);
    const counts = calendarCounts(table);
    if (counts.observances !== CALENDAR_COUNTS.observances || counts.alternatives !== CALENDAR_COUNTS.alternatives) {
      throw new Error("The built-in lectionary table does not match the counts recorded at build.");
    }
    decoded = table;
  }
  return decoded;
}
