// The lectionary view of the library: passage search and browsing by date over the built-in
// calendars. It reads its state from the query string the shell hands it and moves by the shell's
// in-page navigation; the table is decoded on the first draw after mount.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { readLectionarySeries, writeLectionarySeries } from "../../shell/storage";
import type { QueryViewProps } from "../embeddedViews";
import { localToday } from "./calendarDates";
import { lectionaryTable } from "./calendarTable";
import type { CalendarTable, Observance } from "./calendarTypes";
import { browseAddress, readLectionaryState, type BrowseChange, type LectionaryState } from "./lectionaryState";
import { churchYears, observanceOnDate } from "./observances";
import { BrowseByDate, SundayButtons } from "./BrowseByDate";
import { PassageSearch } from "./PassageSearch";
import "./lectionary.css";


interface ViewReading {
  state: LectionaryState;
  observance: Observance | undefined;
  seriesUnreadable: boolean;
}

function readView(table: CalendarTable, query: string): ViewReading {
  const stored = readLectionarySeries();
  const state = readLectionaryState(query, stored.readable ? stored.value : null, localToday(), churchYears(table));
  return {
    state,
    observance: observanceOnDate(table, state.series, state.date, state.observanceId),
    seriesUnreadable: !stored.readable,
  };
}

type FocusTarget = "browse" | "results";

export function LectionaryView({ query, navigate }: QueryViewProps): ReactNode {
  const [table, setTable] = useState<CalendarTable | null>(null);
  const [seriesNotSaved, setSeriesNotSaved] = useState(false);
  const browseHeading = useRef<HTMLHeadingElement | null>(null);
  const resultsHeading = useRef<HTMLHeadingElement | null>(null);
  const pendingFocus = useRef<FocusTarget | null>(null);

  useEffect(() => setTable(lectionaryTable()), []);
  const reading = useMemo(() => (table === null ? null : readView(table, query)), [table, query]);

  useEffect(() => {
    const target = pendingFocus.current;
    pendingFocus.current = null;
    if (target === "browse") browseHeading.current?.focus();
    if (target === "results") resultsHeading.current?.focus();
  }, [reading]);

  const change = useCallback(
    (next: BrowseChange) => {
      if (reading === null) return;
      const address = browseAddress(query, reading.state, reading.observance, next);
      setSeriesNotSaved(writeLectionarySeries(next.series ?? reading.state.series) !== "stored");
      navigate(address);
    },
    [navigate, query, reading],
  );
  const moveThenFocus = (target: FocusTarget) => (address: string) => {
    pendingFocus.current = target;
    navigate(address);
  };

  return (
    <div className="lectionary">
      <h1>Lectionary</h1>
      <p className="lectionary-lead">Read the appointed Scripture and prepare a study packet for a Sunday or festival.</p>
      {table === null || reading === null ? (
        <>
          <p role="status">Preparing the lectionary…</p>
          <SundayButtons />
        </>
      ) : (
        <>
          <PassageSearch
            table={table}
            query={query}
            state={reading.state}
            navigate={navigate}
            openMatch={moveThenFocus("browse")}
            resultsHeading={resultsHeading}
            turnPage={moveThenFocus("results")}
          />
          <BrowseByDate
            table={table}
            state={reading.state}
            observance={reading.observance}
            storageTrouble={reading.seriesUnreadable || seriesNotSaved}
            change={change}
            navigate={navigate}
            heading={browseHeading}
          />
        </>
      )}
    </div>
  );
}
