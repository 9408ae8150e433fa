// The "NT/OT connections" section under a reader chapter: the pairs of the chapter and, after a
// choice, the connected passages in source, target order.
import { useCallback, useMemo, useState, type ReactNode } from "react";
import { wholeChapter } from "../../scripture/references";
import type { ConnectionRecord } from "./connectionRecords";
import { connectionReadingAddress, type DisplayMode } from "./connectionAddress";
import { pairCount, visiblePairs } from "./connectionPairs";
import { CONNECTION_TEXTS } from "./connectionTexts";
import { ConnectedPassages } from "./ConnectedPassages";
import { ConnectionList } from "./ConnectionList";
import { readingEditionFor } from "./ConnectionsPanel";
import { publisherDisplay } from "./panelSelection";
import { NO_RECORDS_CLASSIFY } from "./reviewedConnections";
import type { ConnectionsLoad } from "./useConnectionsData";
import "./connections.css";

export interface ChapterConnectionsProps {
  readonly book: string;
  readonly chapter: number;
  readonly editionId: string;
  readonly load: ConnectionsLoad;
}

export function ChapterConnections({ book, chapter, editionId, load }: ChapterConnectionsProps): ReactNode {
  const [chosen, setChosen] = useState<ConnectionRecord | null>(null);
  const [mode, setMode] = useState<DisplayMode>("both");
  const ignoreLoading = useCallback(() => undefined, []);
  const display = useMemo(() => (chosen ? publisherDisplay(chosen) : null), [chosen]);
  if (load.status === "loading") return <p role="status">{CONNECTION_TEXTS.loading}</p>;
  if (load.status === "failed") {
    return (
      <p role="alert" className="study-alert">
        {load.message}
      </p>
    );
  }
  const query = [wholeChapter(book, chapter)];
  const count = pairCount(load.data.connections, query);
  if (count === 0) return null;
  const pairs = visiblePairs(load.data.connections, query, "all", () => undefined);
  const readingEdition = readingEditionFor(editionId);
  return (
    <details className="chapter-connections">
      <summary>
        {CONNECTION_TEXTS.sectionTitle} <span className="count">{count}</span>
      </summary>
      {load.data.notInstalled.map((inventory) => (
        <p key={inventory.id} className="notice">
          {inventory.notInstalled}
        </p>
      ))}
      <ConnectionList pairs={pairs} classify={NO_RECORDS_CLASSIFY} selectedKey={null} onChoose={(pair) => setChosen(pair.connections[0]!)} />
      {chosen && display && (
        <ConnectedPassages
          key={chosen.id}
          sides={display.sides}
          firstOld={null}
          greekFirstOld={false}
          source="publisher"
          readingEdition={readingEdition}
          mode={mode}
          onMode={setMode}
          greekView="interlinear"
          contextAddress={(entry) => connectionReadingAddress(entry.ranges, readingEdition, chosen.id, mode, new URLSearchParams())}
          onPassagesLoading={ignoreLoading}
        />
      )}
    </details>
  );
}
