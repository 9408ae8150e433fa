// The study panel's NT/OT connections: the list for the passage, the chosen pair's passages,
// swap and the details. Its parameters replace the current history entry.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { isEditionPackaged } from "../../scripture/editionAvailability";
import { navigateWithinStudies } from "../../greek/panel/studyTrailNavigation";
import { editionsForPassage, findEdition } from "../../scripture/catalog";
import { displayPassage, type ReferenceRange } from "../../scripture/references";
import { connectionReadingAddress, displayModeParam, replaceParams, type DisplayMode, type GreekView } from "./connectionAddress";
import type { ConnectionRecord } from "./connectionRecords";
import { KIND_FILTERS, pairKey, visiblePairs, type ConnectionPair, type KindFilter } from "./connectionPairs";
import { CONNECTION_TEXTS, KIND_FILTER_LABELS } from "./connectionTexts";
import { ConnectedPassages } from "./ConnectedPassages";
import { ConnectionList } from "./ConnectionList";
import { byTestament, rangesInOldTestament, type DisplaySide } from "./displaySides";
import { displayOf, initialDisplay, manualSides, publisherDisplay, selectConnection, type Display } from "./panelSelection";
import { classifier, reviewedConnections, REVIEWED_FAILED, REVIEWED_NONE, REVIEWED_NOT_INSTALLED, type ReviewedLayer } from "./reviewedConnections";
import { useConnectionsLoad, useReviewedLayer } from "./useConnectionsData";
import "./connections.css";

/** The reader's edition when it is English, else BSB. */
export const readingEditionFor = (editionId: string): string => (findEdition(editionId)?.language === "en" ? editionId : "BSB");

const canShow = (editionId: string | null, ranges: readonly ReferenceRange[]): editionId is string =>
  editionId !== null && isEditionPackaged(editionId) && editionsForPassage(ranges).some((edition) => edition.editionId === editionId);

function ReviewedStatus({ layer }: { layer: ReviewedLayer }): ReactNode {
  switch (layer.status) {
    case "failed":
      return (
        <p role="alert" className="study-alert">
          {REVIEWED_FAILED}
        </p>
      );
    case "not-installed":
      return <p className="notice">{REVIEWED_NOT_INSTALLED}</p>;
    case "loaded":
      return layer.records.count === 0 ? <p className="notice">{REVIEWED_NONE}</p> : null;
    default:
      return null;
  }
}

export interface ConnectionsPanelProps {
  readonly ranges: readonly ReferenceRange[];
  readonly editionId: string;
  readonly onLoaded?: () => void;
}

export function ConnectionsPanel({ ranges, editionId, onLoaded }: ConnectionsPanelProps): ReactNode {
  const load = useConnectionsLoad();
  const layer = useReviewedLayer();
  const classify = useMemo(() => classifier(layer), [layer]);
  const [params, setParams] = useState(() => new URLSearchParams(window.location.search));
  const [filter, setFilter] = useState<KindFilter>("all");
  const [selection, setSelection] = useState<{ connection: ConnectionRecord | null; unavailable: boolean }>({ connection: null, unavailable: false });
  const [display, setDisplay] = useState<Display | null>(null);
  const [inputs, setInputs] = useState({ nt: "", ot: "" });
  const [passagesLoading, setPassagesLoading] = useState(true);
  const headingRef = useRef<HTMLHeadingElement>(null);
  const chooserRef = useRef<HTMLDetailsElement>(null);
  const focusHeading = useRef(false);
  const queryOld = rangesInOldTestament(ranges);
  const readingEdition = readingEditionFor(editionId);
  const mode = displayModeParam(params);
  const update = (changes: Readonly<Record<string, string | null>>) => setParams(replaceParams(changes));

  const onLoadedRef = useRef(onLoaded);
  onLoadedRef.current = onLoaded;
  const connections = load.status === "loaded" ? load.data.connections : null;
  useEffect(() => {
    if (connections === null) return;
    onLoadedRef.current?.();
    setSelection(selectConnection(connections, ranges, new URLSearchParams(window.location.search).get("connection")));
  }, [connections, ranges]);

  const selected = selection.connection;
  const reviewedOfSelected = selected ? classify(selected.id) : undefined;
  useEffect(() => {
    if (selected === null) return;
    const next = initialDisplay(selected, reviewedOfSelected, new URLSearchParams(window.location.search));
    setDisplay(next);
    setInputs({ nt: next.ntText, ot: next.otText });
  }, [selected, reviewedOfSelected]);

  useEffect(() => {
    if (display !== null && focusHeading.current) {
      focusHeading.current = false;
      headingRef.current?.focus();
    }
  }, [display]);

  const onPassagesLoading = useCallback((loading: boolean) => setPassagesLoading(loading), []);

  if (load.status === "loading") return <Frame layer={layer}>{<p role="status">{CONNECTION_TEXTS.loading}</p>}</Frame>;
  if (load.status === "failed") {
    return (
      <Frame layer={layer}>
        <p role="alert" className="study-alert">
          {load.message}
        </p>
      </Frame>
    );
  }

  const all = load.data.connections;
  const pairs = visiblePairs(all, ranges, filter, (id) => classify(id)?.kind);
  const selectedKey = selected ? pairKey(selected) : null;
  const choose = (pair: ConnectionPair) => {
    const first = pair.connections[0]!;
    update({ connection: first.id, ntDisplay: null, otDisplay: null, display: null });
    focusHeading.current = true;
    if (chooserRef.current) chooserRef.current.open = false;
    setSelection({ connection: first, unavailable: false });
  };

  const position = pairs.findIndex((pair) => pair.key === selectedKey);
  const chooserTitle = (() => {
    if (selected === null) return "Choose a connection (" + pairs.length + ")";
    const { newTestament, oldTestament } = byTestament(publisherDisplay(selected).sides);
    const where = position >= 0 ? position + 1 + " of " + pairs.length : "outside current filter";
    return "Connection " + where + ": " + [newTestament, oldTestament].map((entry) => displayPassage(entry!.ranges)).join(" ↔ ");
  })();

  const contextAddress = (entry: DisplaySide) => connectionReadingAddress(entry.ranges, readingEdition, selected!.id, mode, params);
  const otherSide = display?.sides.find((entry) => entry.oldTestament !== queryOld);
  const swapDisabled = passagesLoading || layer.status === "loading" || layer.status === "failed" || display?.error != null;
  const swap = () => {
    if (!otherSide || !selected) return;
    const returnEdition = params.get("connectionReturnEdition");
    const target = canShow(returnEdition, otherSide.ranges) ? returnEdition : readingEdition;
    navigateWithinStudies(connectionReadingAddress(otherSide.ranges, target, selected.id, mode, params, { connectionReturnEdition: editionId }));
  };

  const compare = () => {
    const checked = manualSides(inputs.nt, inputs.ot);
    if ("error" in checked) {
      setDisplay((current) => current && { ...current, error: checked.error });
      return;
    }
    update({ display: "manual", ntDisplay: inputs.nt, otDisplay: inputs.ot });
    setDisplay(displayOf("manual", checked.sides));
  };
  const restore = () => {
    if (!selected) return;
    update({ display: "publisher", ntDisplay: null, otDisplay: null });
    const next = publisherDisplay(selected);
    setDisplay(next);
    setInputs({ nt: next.ntText, ot: next.otText });
  };
  const useReviewed = () => {
    if (!selected) return;
    update({ display: null, ntDisplay: null, otDisplay: null });
    const next = initialDisplay(selected, reviewedOfSelected, new URLSearchParams());
    setDisplay(next);
    setInputs({ nt: next.ntText, ot: next.otText });
  };

  const Evidence = reviewedConnections()?.Evidence;
  const anchor = selected
    ? (selected.kind === "publisher-heading-reference" ? "Publisher heading opening anchor:" : "Publisher note anchor:") +
      " " + displayPassage(selected.sourceRanges) + " (" + selected.sourceEdition + "). Reading: " + readingEdition + ". The anchor does not establish quotation extent."
    : "";

  const controls = selected && display && (
    <>
      <button type="button" disabled={swapDisabled} title={otherSide ? "Make " + displayPassage(otherSide.ranges) + " the main reading" : undefined} onClick={swap}>
        {CONNECTION_TEXTS.swap}
      </button>
      {display.error && (
        <p role="alert" className="study-alert">
          {display.error}
        </p>
      )}
      <details className="connection-details">
        <summary>{CONNECTION_TEXTS.details}</summary>
        <h4>{CONNECTION_TEXTS.about}</h4>
        <p>{CONNECTION_TEXTS.aboutText}</p>
        <label>
          {CONNECTION_TEXTS.kindSelector}{" "}
          <select value={filter} disabled={layer.status !== "loaded"} onChange={(event) => setFilter(event.target.value as KindFilter)}>
            {KIND_FILTERS.map((value) => (
              <option key={value} value={value}>
                {KIND_FILTER_LABELS[value]}
              </option>
            ))}
          </select>
        </label>
        <p>{anchor}</p>
        {Evidence && layer.status === "loaded" && <Evidence connection={selected} records={layer.records} />}
        <fieldset>
          <legend>{CONNECTION_TEXTS.adjust}</legend>
          <label>
            {CONNECTION_TEXTS.ntInput} <input value={inputs.nt} onChange={(event) => setInputs({ ...inputs, nt: event.target.value })} />
          </label>
          <label>
            {CONNECTION_TEXTS.otInput} <input value={inputs.ot} onChange={(event) => setInputs({ ...inputs, ot: event.target.value })} />
          </label>
          <button type="button" onClick={compare}>
            {CONNECTION_TEXTS.compare}
          </button>
          <button type="button" disabled={display.source === "publisher" && display.error === null} onClick={restore}>
            {CONNECTION_TEXTS.restore}
          </button>
          {reviewedOfSelected?.display && (
            <button type="button" onClick={useReviewed}>
              {CONNECTION_TEXTS.useReviewed}
            </button>
          )}
        </fieldset>
      </details>
    </>
  );

  return (
    <Frame layer={layer}>
      {pairs.length === 0 && (
        <p className="notice">{(filter === "all" ? CONNECTION_TEXTS.noneAll : CONNECTION_TEXTS.noneFiltered) + CONNECTION_TEXTS.coverage}</p>
      )}
      {selection.unavailable && <p role="status">{CONNECTION_TEXTS.unavailable}</p>}
      {load.data.notInstalled.map((inventory) => (
        <p key={inventory.id} className="notice">
          {inventory.notInstalled}
        </p>
      ))}
      {pairs.length > 0 && (
        <details ref={chooserRef} className="connection-chooser">
          <summary>{chooserTitle}</summary>
          <ConnectionList pairs={pairs} classify={classify} selectedKey={selectedKey} onChoose={choose} />
        </details>
      )}
      {selected && display && (
        <ConnectedPassages
          sides={display.sides}
          firstOld={!queryOld}
          greekFirstOld={!queryOld}
          source={display.source}
          readingEdition={readingEdition}
          mode={mode}
          onMode={(next: DisplayMode) => update({ connectionView: next })}
          greekView={(params.get("connectionGreekView") as GreekView | null) === "text" ? "text" : "interlinear"}
          onGreekView={(view) => update({ connectionGreekView: view })}
          contextAddress={contextAddress}
          onPassagesLoading={onPassagesLoading}
          headingRef={headingRef}
          controls={controls}
        />
      )}
    </Frame>
  );
}

function Frame({ layer, children }: { layer: ReviewedLayer; children: ReactNode }): ReactNode {
  return (
    <section className="connections-panel" aria-label={CONNECTION_TEXTS.panelLabel}>
      <ReviewedStatus layer={layer} />
      {children}
    </section>
  );
}
