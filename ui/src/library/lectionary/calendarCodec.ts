// The compact text the build puts into the script module: every text stored once in a string
// table and referred to by position, records as arrays in a fixed field order, range lists as
// "START-END;…" text. Decoding gives back exactly the validated file's values.
import type { ReferenceRange } from "../../scripture/references";
import {
  type CalendarTable,
  type LectionaryChoice,
  type LectionaryReading,
  type Observance,
} from "./calendarTypes";

const FORMAT = 1;

type EncodedChoice = [label: number, ranges: number, extendedRanges: number, partialVerses: 0 | 1, unresolved?: number];
type EncodedReading = [role: number, text: number, choices: EncodedChoice[]];
type EncodedObservance = [
  id: number,
  date: number,
  series: number,
  cycle: number | null,
  churchYear: number,
  season: number,
  title: number,
  dateLabel: number,
  alternative: 0 | 1,
  sourceUrl: number,
  sourceFile: number,
  sourceRow: number,
  readings: EncodedReading[],
];
type EncodedTable = [
  format: typeof FORMAT,
  schemaVersion: number,
  releaseId: string,
  coverageStart: string,
  coverageEnd: string,
  strings: string[],
  observances: EncodedObservance[],
];

function rangesText(ranges: readonly ReferenceRange[]): string {
  return ranges.map((range) => `${range.start}-${range.end}`).join(";");
}

function textRanges(text: string): ReferenceRange[] {
  if (text === "") return [];
  return text.split(";").map((pair) => {
    const [start = "", end = ""] = pair.split("-");
    return { start, end };
  });
}

/** The compact text of a validated table. */
export function encodeCalendar(table: CalendarTable): string {
  const strings: string[] = [];
  const positions = new Map<string, number>();
  const at = (text: string): number => {
    let position = positions.get(text);
    if (position === undefined) {
      position = strings.length;
      strings.push(text);
      positions.set(text, position);
    }
    return position;
  };
  const choice = (entry: LectionaryChoice): EncodedChoice => {
    const encoded: EncodedChoice = [
      at(entry.label),
      at(rangesText(entry.ranges)),
      at(rangesText(entry.extendedRanges)),
      entry.partialVerses ? 1 : 0,
    ];
    if (entry.unresolved !== undefined) encoded.push(at(entry.unresolved));
    return encoded;
  };
  const observances = table.observances.map(
    (observance): EncodedObservance => [
      at(observance.id),
      at(observance.date),
      at(observance.series),
      observance.cycle === null ? null : at(observance.cycle),
      at(observance.churchYear),
      at(observance.season),
      at(observance.title),
      at(observance.dateLabel),
      observance.alternative ? 1 : 0,
      at(observance.sourceUrl),
      at(observance.sourceFile),
      observance.sourceRow,
      observance.readings.map((reading): EncodedReading => [at(reading.role), at(reading.text), reading.choices.map(choice)]),
    ],
  );
  const encoded: EncodedTable = [
    FORMAT,
    table.schemaVersion,
    table.releaseId,
    table.coverage.start,
    table.coverage.end,
    strings,
    observances,
  ];
  return JSON.stringify(encoded);
}

/** The table of a compact text written by encodeCalendar. */
export function decodeCalendar(text: string): CalendarTable {
  const [format, schemaVersion, releaseId, start, end, strings, observances] = JSON.parse(text) as EncodedTable;
  if (format !== FORMAT) throw new Error(`Unknown calendar text format ${String(format)}`);
  const str = (position: number): string => strings[position] ?? "";
  const rangeCache = new Map<number, readonly ReferenceRange[]>();
  const ranges = (position: number): readonly ReferenceRange[] => {
    let list = rangeCache.get(position);
    if (list === undefined) {
      list = textRanges(str(position));
      rangeCache.set(position, list);
    }
    return list;
  };
  const choice = ([label, required, extended, partial, unresolved]: EncodedChoice): LectionaryChoice => ({
    label: str(label),
    ranges: ranges(required),
    extendedRanges: ranges(extended),
    partialVerses: partial === 1,
    ...(unresolved === undefined ? {} : { unresolved: str(unresolved) }),
  });
  return {
    schemaVersion: schemaVersion as CalendarTable["schemaVersion"],
    releaseId: releaseId as CalendarTable["releaseId"],
    coverage: { start, end },
    observances: observances.map(
      ([id, date, series, cycle, churchYear, season, title, dateLabel, alternative, sourceUrl, sourceFile, sourceRow, readings]): Observance => ({
        id: str(id),
        date: str(date),
        series: str(series) as Observance["series"],
        cycle: cycle === null ? null : (str(cycle) as Observance["cycle"]),
        churchYear: str(churchYear) as Observance["churchYear"],
        season: str(season) as Observance["season"],
        title: str(title),
        dateLabel: str(dateLabel),
        alternative: alternative === 1,
        sourceUrl: str(sourceUrl),
        sourceFile: str(sourceFile),
        sourceRow,
        readings: readings.map(
          ([role, printed, choices]): LectionaryReading => ({
            role: str(role) as LectionaryReading["role"],
            text: str(printed),
            choices: choices.map(choice),
          }),
        ),
      }),
    ),
  };
}
