// The Gospel parallels view of the library: find the passage groups of a Gospel reference or browse
// them by heading, and read one group's accounts side by side. Its state lives in the query string
// the shell hands it; every change moves by the shell's in-page navigation.
import { useEffect, useMemo, useState, type FormEvent, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import type { QueryViewProps } from "../embeddedViews";
import { pageOf } from "../paging";
import { ParallelGroupList } from "./ParallelGroupList";
import { groupRecords, visibleGroups, type ParallelGroup } from "./parallelGroups";
import { loadParallelsIndex, type ParallelRecord } from "./parallelsIndex";
import { ParallelReadingSection } from "./ParallelReadingSection";
import { PARALLEL_EDITIONS, parallelsStateAddress, queryRanges, readParallelsState, type ParallelsState } from "./parallelsState";
import { PARALLELS_TEXTS } from "./parallelsTexts";
import { useContentLoad } from "./useContentLoad";
import "./parallels.css";

export const GROUPS_PER_PAGE = 20;

interface LoadedIndex {
  readonly records: readonly ParallelRecord[];
  readonly groups: readonly ParallelGroup[];
}

async function loadIndex(signal: AbortSignal): Promise<LoadedIndex> {
  const records = await loadParallelsIndex({ signal });
  return { records, groups: groupRecords(records) };
}

function ReferenceForm({ state, go }: { state: ParallelsState; go: (change: Partial<ParallelsState>) => void }): ReactNode {
  const [box, setBox] = useState(state.passage);
  useEffect(() => setBox(state.passage), [state.passage]);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    go({ passage: box.trim(), parallel: "", page: 1 });
  };
  return (
    <form className="parallels-form" onSubmit={submit}>
      <label className="parallels-field">
        Gospel reference or range
        <input type="text" value={box} placeholder="Matthew 3:13–17" onChange={(event) => setBox(event.target.value)} />
      </label>
      <button type="submit">Find parallels</button>
      <button type="button" onClick={() => go({ passage: "", q: "", parallel: "", page: 1 })}>
        Browse all parallels
      </button>
      <label className="parallels-field">
        Filter headings
        <input
          type="search"
          value={state.q}
          placeholder="Baptism, feeding, resurrection…"
          onChange={(event) => go({ q: event.target.value, parallel: "", page: 1 })}
        />
      </label>
      <label className="parallels-field">
        Reading edition
        <select value={state.edition} onChange={(event) => go({ edition: event.target.value })}>
          {PARALLEL_EDITIONS.map((edition) => (
            <option key={edition.editionId} value={edition.editionId}>
              {edition.name}
            </option>
          ))}
        </select>
      </label>
    </form>
  );
}

function Pager({ page, pageCount, go }: { page: number; pageCount: number; go: (change: Partial<ParallelsState>) => void }): ReactNode {
  return (
    <nav className="parallels-pager" aria-label="Gospel parallel pages">
      <button type="button" disabled={page <= 1} onClick={() => go({ page: page - 1, parallel: "" })}>
        Previous parallels
      </button>
      <button type="button" disabled={page >= pageCount} onClick={() => go({ page: page + 1, parallel: "" })}>
        Next parallels
      </button>
    </nav>
  );
}

function About(): ReactNode {
  return (
    <details className="parallels-about">
      <summary>About Gospel parallels</summary>
      <p>{PARALLELS_TEXTS.about}</p>
      <p>
        <AppLink href="/about/sources">Sources &amp; Editions →</AppLink>
      </p>
    </details>
  );
}

export function ParallelsView({ query, navigate }: QueryViewProps): ReactNode {
  const state = useMemo(() => readParallelsState(query), [query]);
  const go = (change: Partial<ParallelsState>) => navigate(parallelsStateAddress({ ...state, ...change }));
  const index = useContentLoad(loadIndex, "index");
  const selection = useMemo(() => queryRanges(state.passage), [state.passage]);
  const loaded = index.status === "ready" ? index.value : null;
  const visible = useMemo(
    () => (loaded === null || selection.error !== null ? null : visibleGroups(loaded.groups, selection.ranges, state.q)),
    [loaded, selection, state.q],
  );
  const open = loaded === null || state.parallel === "" ? undefined : loaded.records.find((record) => record.id === state.parallel);
  const alert = index.status === "failed" ? index.message : selection.error;
  const shown = visible === null ? null : pageOf(visible, state.page, GROUPS_PER_PAGE);

  return (
    <div className="parallels">
      <p className="library-eyebrow">GOSPEL PARALLELS</p>
      <h1>Read the Gospel accounts together</h1>
      <p>{PARALLELS_TEXTS.lead}</p>
      <ReferenceForm state={state} go={go} />
      {alert !== null && (
        <p className="library-alert" role="alert">
          {alert}
        </p>
      )}
      {index.status !== "ready" && index.status !== "failed" && <p role="status">Loading Gospel parallels…</p>}
      {visible !== null && shown !== null && (
        <>
          <p role="status">
            {visible.length} matching parallel groups · page {shown.page} of {shown.pageCount}
          </p>
          {visible.length === 0 && <p>{PARALLELS_TEXTS.noneVisible}</p>}
        </>
      )}
      {loaded !== null && state.parallel !== "" && open === undefined && (
        <p className="library-alert" role="alert">
          {PARALLELS_TEXTS.unknownParallel}
        </p>
      )}
      {loaded !== null && open !== undefined && (
        <ParallelReadingSection
          key={open.id}
          record={open}
          citations={loaded.groups.find((group) => group.records.includes(open))?.records ?? [open]}
          edition={state.edition}
          onClose={() => go({ parallel: "" })}
        />
      )}
      {shown !== null && (
        <ParallelGroupList groups={shown.entries} state={state} onOpen={(id) => go({ parallel: id })} />
      )}
      {visible !== null && shown !== null && visible.length > GROUPS_PER_PAGE && <Pager page={shown.page} pageCount={shown.pageCount} go={go} />}
      <About />
    </div>
  );
}
