// The build step that compiles the lectionary calendar file into the interface. The file is
// LECTIONARY_CALENDARS when set (relative to the working directory), else
// ../shared/lectionary/calendars.json beside the repository. It is checked before anything is
// built; a fault stops the build with the file, the observance and the reason.
import { readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import type { Plugin } from "vite";
import { encodeCalendar } from "../src/library/lectionary/calendarCodec";
import { calendarCounts } from "../src/library/lectionary/calendarTypes";
import { checkQuotedTexts, validateCalendarTable } from "../src/library/lectionary/calendarValidation";

export const CALENDAR_MODULE_ID = "virtual:lectionary-calendars";
const RESOLVED_ID = `\0${CALENDAR_MODULE_ID}`;

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), "../..");

export function calendarFile(env: NodeJS.ProcessEnv = process.env): string {
  const given = env.LECTIONARY_CALENDARS;
  return given ? resolve(process.cwd(), given) : resolve(repoRoot, "../shared/lectionary/calendars.json");
}

/** The script module for a calendar file; throws "<file>: <observance id>: <reason>" for a faulty file. */
export function compileCalendarModule(file: string): string {
  let value: unknown;
  try {
    value = JSON.parse(readFileSync(file, "utf8"));
  } catch (error) {
    throw new Error(`${file}: the calendar file cannot be read as JSON (${(error as Error).message})`);
  }
  try {
    const table = validateCalendarTable(value);
    checkQuotedTexts(table);
    return (
      `export const CALENDAR_TEXT = ${JSON.stringify(encodeCalendar(table))};\n` +
      `export const CALENDAR_COUNTS = ${JSON.stringify(calendarCounts(table))};\n`
    );
  } catch (error) {
    throw new Error(`${file}: ${(error as Error).message}`);
  }
}

export function lectionaryCalendarPlugin(file: string = calendarFile()): Plugin {
  let compiled: string | undefined;
  const compile = (): string => (compiled ??= compileCalendarModule(file));
  let building = false;
  return {
    name: "orlenta-lectionary-calendars",
    configResolved(config) {
      building = config.command === "build";
    },
    // A production build checks the file even before the view asks for it.
    buildStart() {
      if (building) {
        this.addWatchFile(file);
        compile();
      }
    },
    resolveId(id) {
      return id === CALENDAR_MODULE_ID ? RESOLVED_ID : undefined;
    },
    load(id) {
      if (id !== RESOLVED_ID) return undefined;
      this.addWatchFile(file);
      return compile();
    },
  };
}
