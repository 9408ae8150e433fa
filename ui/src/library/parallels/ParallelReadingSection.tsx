// The open reading: the record's accounts side by side in the reading edition, loaded through a
// passage provider of its own, with the citations and boundaries of its passage group.
import { useEffect, useId, useRef, type ReactNode } from "react";
import { createPassageProvider } from "../../scripture/passageProvider";
import { editionRecord } from "../../scripture/catalog";
import { NOT_INSTALLED_EDITION } from "../../scripture/editionMessages";
import { displayPassage, displayReference, readerAddress } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { loadParallelReading, readingInstalled, type AccountLine, type ParallelAccount } from "./parallelReading";
import type { ParallelRecord } from "./parallelsIndex";
import { PARALLELS_TEXTS } from "./parallelsTexts";
import { useContentLoad } from "./useContentLoad";

export interface ParallelReadingSectionProps {
  record: ParallelRecord;
  /** Every record of the open record's passage group, in index order. */
  citations: readonly ParallelRecord[];
  edition: string;
  onClose: () => void;
}

const verseLabel = (anchor: string) => anchor.split(".").slice(1).join(":");

function Line({ line }: { line: AccountLine }): ReactNode {
  if (line.kind === "absent") {
    return (
      <p className="parallels-absent">
        {displayReference(line.reference)}
        {PARALLELS_TEXTS.absentVerse}
      </p>
    );
  }
  return (
    <p>
      <small className="parallels-verse">{line.segment.anchors.map(verseLabel).join(", ")}</small> {line.segment.text}
    </p>
  );
}

function Account({ account, edition }: { account: ParallelAccount; edition: string }): ReactNode {
  return (
    <section className="parallels-account" aria-label={displayPassage([account.range])}>
      <h3>{displayPassage([account.range])}</h3>
      <p className="parallels-provenance">
        {edition} · {account.isSource ? "Publisher section" : "Explicit publisher reference"}
      </p>
      <p>
        <AppLink href={readerAddress([account.range], edition)}>Read in context →</AppLink>
      </p>
      {account.lines.map((line) => (
        <Line key={line.kind === "absent" ? `absent-${line.reference}` : line.segment.id} line={line} />
      ))}
      {account.notes.length > 0 && (
        <details>
          <summary>Publisher notes ({account.notes.length})</summary>
          <ul className="parallels-notes">
            {account.notes.map((note) => (
              <li key={note.id}>
                <strong>{displayReference(note.anchor)}</strong> {note.body}
              </li>
            ))}
          </ul>
        </details>
      )}
    </section>
  );
}

function Accounts({ record, edition }: { record: ParallelRecord; edition: string }): ReactNode {
  const installed = readingInstalled(record, edition);
  // A fresh provider for each reading, so a retry reads every file again.
  const reading = useContentLoad(
    installed ? () => loadParallelReading(record, createPassageProvider(editionRecord(edition))) : null,
    `${record.id}|${edition}`,
  );
  if (!installed) return <p className="parallels-not-installed">{NOT_INSTALLED_EDITION}</p>;
  if (reading.status === "failed") {
    return (
      <p className="library-alert" role="alert">
        {reading.message}
        {PARALLELS_TEXTS.sourceDataError}
      </p>
    );
  }
  if (reading.status !== "ready") return <p role="status">Loading parallel accounts…</p>;
  return (
    <div className="parallels-accounts">
      {reading.value.map((account) => (
        <Account key={`${account.range.start}-${account.range.end}`} account={account} edition={edition} />
      ))}
    </div>
  );
}

function Boundaries({ record, citations }: { record: ParallelRecord; citations: readonly ParallelRecord[] }): ReactNode {
  return (
    <details className="parallels-boundaries">
      <summary>Publisher citation and passage boundaries</summary>
      <ul>
        {citations.map((citation) => (
          <li key={citation.id}>
            <p>
              {citation.title} · {displayPassage([citation.sourceRange])}
            </p>
            <p>{citation.publisherReference}</p>
            <p className="parallels-provenance">
              {citation.sourceEdition} · {citation.sourceRelease} · {citation.sourceId}
            </p>
          </li>
        ))}
      </ul>
      <p>{PARALLELS_TEXTS.boundaries}</p>
      <p className="parallels-provenance">
        {record.sourceEdition} · {record.sourceRelease} · {record.sourceId}
      </p>
    </details>
  );
}

export function ParallelReadingSection({ record, citations, edition, onClose }: ParallelReadingSectionProps): ReactNode {
  const headingId = useId();
  const heading = useRef<HTMLHeadingElement | null>(null);
  useEffect(() => heading.current?.focus(), []);
  return (
    <section className="parallels-reading" aria-labelledby={headingId}>
      <button type="button" onClick={onClose}>
        Close parallel reading
      </button>
      <h2 id={headingId} ref={heading} tabIndex={-1}>
        {record.title}
      </h2>
      <p>
        Source section: {displayPassage([record.sourceRange])} · BSB publisher heading
      </p>
      <Accounts record={record} edition={edition} />
      <Boundaries record={record} citations={citations} />
    </section>
  );
}
