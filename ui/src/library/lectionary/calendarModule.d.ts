// The module the build writes from the calendar file (scripts/lectionaryCalendarPlugin.ts).
declare module "virtual:lectionary-calendars" {
  /** The table as compact text (calendarCodec). */
  export const CALENDAR_TEXT: string;
  /** Counts the build read from the file. */
  export const CALENDAR_COUNTS: import("./calendarTypes").CalendarCounts;
}
