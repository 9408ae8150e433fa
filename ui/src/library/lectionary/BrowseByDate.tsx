// "Browse by date": the four controls, the three Sunday buttons, the storage status and the
// observance of the date (or the no-readings text).
import { useId, type ReactNode, type RefObject } from "react";
import { STORAGE_MESSAGES } from "../../shell/storage";
import { localToday, upcomingSunday } from "./calendarDates";
import type { CalendarTable, LectionarySeries, Observance } from "./calendarTypes";
import { LECTIONARY_EDITIONS, type BrowseChange, type LectionaryState } from "./lectionaryState";
import { BUNDLED_CALENDARS_TEXT, NO_READINGS_TEXT } from "./lectionaryTexts";
import { ObservanceDetails } from "./ObservanceDetails";
import { adjacentSunday, churchYears, cycleOfYear, observancesOfYear } from "./observances";

export interface BrowseByDateProps {
  table: CalendarTable;
  state: LectionaryState;
  observance: Observance | undefined;
  storageTrouble: boolean;
  change: (change: BrowseChange) => void;
  navigate: (address: string) => void;
  heading: RefObject<HTMLHeadingElement | null>;
}

export function BrowseByDate({ table, state, observance, storageTrouble, change, navigate, heading }: BrowseByDateProps): ReactNode {
  const ids = useId();
  const previous = adjacentSunday(table, state.series, state.date, "backward");
  const next = adjacentSunday(table, state.series, state.date, "forward");
  return (
    <section className="lectionary-browse" aria-labelledby={`${ids}-heading`}>
      <h2 id={`${ids}-heading`} ref={heading} tabIndex={-1}>
        Browse by date
      </h2>
      <div className="lectionary-controls">
        <label className="lectionary-field">
          Lectionary series
          <select value={state.series} onChange={(event) => change({ series: event.target.value as LectionarySeries })}>
            <option value="three-year">Three-Year</option>
            <option value="one-year">One-Year</option>
          </select>
        </label>
        <label className="lectionary-field">
          Calendar date
          <input
            type="date"
            value={state.date}
            min={table.coverage.start}
            max={table.coverage.end}
            onChange={(event) => {
              if (event.target.value !== "") change({ date: event.target.value });
            }}
          />
        </label>
        <label className="lectionary-field">
          Church year
          <select
            value={observance?.churchYear ?? ""}
            onChange={(event) => {
              const first = observancesOfYear(table, state.series, event.target.value)[0];
              if (first !== undefined) change({ date: first.date });
            }}
          >
            <option value="" disabled>
              Choose a year
            </option>
            {churchYears(table).map((year) => (
              <option key={year} value={year}>
                {year}
                {state.series === "three-year" && ` · Series ${cycleOfYear(table, year) ?? ""}`}
              </option>
            ))}
          </select>
        </label>
        <label className="lectionary-field">
          Bible edition
          <select value={state.edition} onChange={(event) => change({ edition: event.target.value })}>
            {LECTIONARY_EDITIONS.map((edition) => (
              <option key={edition.editionId} value={edition.editionId}>
                {edition.name}
              </option>
            ))}
          </select>
        </label>
      </div>
      <SundayButtons
        previous={previous}
        next={next}
        change={change}
      />
      {storageTrouble && (
        <p className="lectionary-status" role="status">
          {STORAGE_MESSAGES.lectionarySeries}
        </p>
      )}
      {observance === undefined ? (
        <p className="lectionary-status" role="status">
          {NO_READINGS_TEXT}
        </p>
      ) : (
        <ObservanceDetails table={table} observance={observance} state={state} change={change} navigate={navigate} />
      )}
      <p className="lectionary-note">{BUNDLED_CALENDARS_TEXT}</p>
    </section>
  );
}

interface SundayButtonsProps {
  previous?: string | undefined;
  next?: string | undefined;
  /** Absent until the view has read its state: every button is disabled. */
  change?: (change: BrowseChange) => void;
}

export function SundayButtons({ previous, next, change }: SundayButtonsProps): ReactNode {
  return (
    <div className="lectionary-sundays">
      <button type="button" disabled={change === undefined || previous === undefined} onClick={() => previous && change?.({ date: previous })}>
        ← Previous Sunday
      </button>
      <button type="button" disabled={change === undefined} onClick={() => change?.({ date: upcomingSunday(localToday()) })}>
        Upcoming Sunday
      </button>
      <button type="button" disabled={change === undefined || next === undefined} onClick={() => next && change?.({ date: next })}>
        Next Sunday →
      </button>
    </div>
  );
}
