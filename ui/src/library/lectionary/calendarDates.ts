// Calendar dates as ISO text (YYYY-MM-DD), computed at noon UTC so that no time zone moves a day.
import { LECTIONARY_MESSAGES, LectionaryError } from "./lectionaryError";

const ISO_DATE = /^(\d{4})-(\d{2})-(\d{2})$/;
const DAY_MS = 86_400_000;

/** Noon UTC of the date, or undefined when the text is not a real calendar date. */
export function isoDateNoon(text: string): Date | undefined {
  const match = ISO_DATE.exec(text);
  if (match === null) return undefined;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  const date = new Date(Date.UTC(year, month - 1, day, 12));
  const real = date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
  return real ? date : undefined;
}

export function isIsoDate(text: string): boolean {
  return isoDateNoon(text) !== undefined;
}

function isoText(date: Date): string {
  return date.toISOString().slice(0, 10);
}

/** The date `days` later (earlier when negative); the text must be a valid date. */
export function addDays(iso: string, days: number): string {
  const date = isoDateNoon(iso);
  if (date === undefined) throw new LectionaryError(LECTIONARY_MESSAGES.invalidDate);
  return isoText(new Date(date.getTime() + days * DAY_MS));
}

/** 0 for Sunday to 6 for Saturday, or undefined for an invalid date. */
export function weekday(iso: string): number | undefined {
  return isoDateNoon(iso)?.getUTCDay();
}

export function isSunday(iso: string): boolean {
  return weekday(iso) === 0;
}

/** The date itself when a Sunday, else the next Sunday; "Choose a valid calendar date." otherwise. */
export function upcomingSunday(iso: string): string {
  const day = weekday(iso);
  if (day === undefined) throw new LectionaryError(LECTIONARY_MESSAGES.invalidDate);
  return addDays(iso, (7 - day) % 7);
}

/** Today's local calendar date. */
export function localToday(now: Date = new Date()): string {
  const pad = (value: number) => String(value).padStart(2, "0");
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

/** The date with weekday, day, month and year in the user's locale. */
export function longDate(iso: string, locale?: string): string {
  const date = isoDateNoon(iso);
  if (date === undefined) return iso;
  return new Intl.DateTimeFormat(locale, {
    weekday: "long",
    day: "numeric",
    month: "long",
    year: "numeric",
    timeZone: "UTC",
  }).format(date);
}

/** "December 1, 2024": how the fixed texts write the coverage dates. */
export function englishDate(iso: string): string {
  const date = isoDateNoon(iso);
  if (date === undefined) return iso;
  return new Intl.DateTimeFormat("en-US", { day: "numeric", month: "long", year: "numeric", timeZone: "UTC" }).format(date);
}
