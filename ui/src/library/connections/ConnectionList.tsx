// The list of connection pairs: one entry per pair with its publisher citations.
import { useState, type ReactNode } from "react";
import { displayPassage } from "../../scripture/references";
import { NoteContent } from "../../shell/NoteContent";
import type { ConnectionRecord } from "./connectionRecords";
import type { ConnectionPair } from "./connectionPairs";
import { reviewedKindLabel, type ClassifyConnection } from "./connectionTexts";
import { usePublisherCitation } from "./useConnectionsData";

function Citation({ connection, open }: { connection: ConnectionRecord; open: boolean }): ReactNode {
  const parts = usePublisherCitation(connection, open);
  return (
    <li>
      {parts === null ? connection.publisherNote : <NoteContent note={parts} />} {[connection.sourceEdition, connection.sourceRelease, connection.noteId].join(" · ")}
    </li>
  );
}

function PairEntry({ pair, classify, selected, onChoose }: { pair: ConnectionPair; classify: ClassifyConnection; selected: boolean; onChoose: (pair: ConnectionPair) => void }): ReactNode {
  const [open, setOpen] = useState(false);
  const first = pair.connections[0]!;
  const kind = classify(first.id)?.kind;
  return (
    <li className="connection-entry">
      <button type="button" className="link-button" aria-current={selected ? "true" : undefined} onClick={() => onChoose(pair)}>
        {displayPassage(first.sourceRanges) + " ↔ " + displayPassage(first.targetRanges) + " · " + (kind ? reviewedKindLabel(kind) : "Publisher reference")}
      </button>
      <p className="connection-origin">
        {"Publisher " + (first.kind === "publisher-heading-reference" ? "heading" : "note") + " at " + displayPassage(first.sourceRanges) + " · " + first.sourceEdition}
      </p>
      <details onToggle={(event) => setOpen(event.currentTarget.open)}>
        <summary>{"Publisher citation" + (pair.connections.length > 1 ? "s" : "")}</summary>
        <ul>
          {pair.connections.map((connection) => (
            <Citation key={connection.id} connection={connection} open={open} />
          ))}
        </ul>
      </details>
    </li>
  );
}

export interface ConnectionListProps {
  readonly pairs: readonly ConnectionPair[];
  readonly classify: ClassifyConnection;
  readonly selectedKey: string | null;
  readonly onChoose: (pair: ConnectionPair) => void;
}

export function ConnectionList({ pairs, classify, selectedKey, onChoose }: ConnectionListProps): ReactNode {
  return (
    <ul className="connection-list">
      {pairs.map((pair) => (
        <PairEntry key={pair.key} pair={pair} classify={classify} selected={pair.key === selectedKey} onChoose={onChoose} />
      ))}
    </ul>
  );
}
