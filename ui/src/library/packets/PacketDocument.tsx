// The printable study packet: the builder's preview, and exactly what is printed or saved.
// Sections without content are left out; every address it prints is absolute.
import type { ReactNode } from "react";
import type { ChapterSegment } from "../../scripture/chapterData";
import { displayPassage, displayReference, expandRange, type ReferenceRange } from "../../scripture/references";
import { BRANDING_RELEASE_PATH, PUBLISHER_NAME } from "../../shell/publisher";
import { searchCollectionLabel } from "../fulltext/searchCollections";
import { seriesLabel } from "../lectionary/observances";
import { absoluteAddress, editionLines, segmentAlsoCovers, textStateLine } from "./packetTexts";
import type { AssembledPacket, PacketCommentary, PacketConnection, PacketParallel, PacketReading } from "./packetTypes";

export const IMPRINT_PATH = `${BRANDING_RELEASE_PATH}calvenor-imprint.png`;
export const COLOPHON =
  "Assembled in Orlenta from included Scripture and approved public study resources. Edition agreement is not manuscript evidence. No new explanation or theological summary has been added.";
export const CONNECTIONS_DISCLOSURE =
  "Coverage is partial. Publisher note and heading anchors do not establish quotation extent. Connected readings use selected English editions, or BSB when only Greek NT editions are selected.";
export const PARALLELS_DISCLOSURE =
  "Coverage is partial. Source passages follow publisher section boundaries; linked accounts retain explicit publisher reference ranges. These are navigation links, not a reviewed harmony or combined chronology. Accounts use selected English editions, or BSB when only Greek NT editions are selected.";

const rangeText = (range: ReferenceRange): string => displayPassage([range]);

function Segments({ segments, wanted }: { segments: readonly ChapterSegment[]; wanted: ReadonlySet<string> }): ReactNode {
  return segments.map((segment) => {
    const also = segmentAlsoCovers(segment, wanted);
    return (
      <div className="packet-scripture-block" key={segment.id}>
        <p className="packet-scripture">
          <span className="packet-verse-label">{segment.sourceLabel}</span> {segment.text}
        </p>
        {also !== null && <p className="packet-provenance">{also}</p>}
      </div>
    );
  });
}

function PacketHeader({ packet }: { packet: AssembledPacket }): ReactNode {
  return (
    <header className="packet-header">
      <p className="packet-kicker">Orlenta</p>
      <p className="packet-provenance">A biblical study environment from Calvenor.</p>
      <h1>{packet.options.title}</h1>
      <p className="packet-passages">{displayPassage(packet.ranges)}</p>
    </header>
  );
}

function AppointedReadings({ packet }: { packet: AssembledPacket }): ReactNode {
  const lectionary = packet.lectionary;
  if (lectionary === null || packet.options.lectionary === undefined) return null;
  const { observance } = lectionary;
  return (
    <aside className="packet-aside packet-appointed">
      <h2>Appointed readings</h2>
      <p>
        {observance.date} · {seriesLabel(observance)}
      </p>
      {lectionary.readings.map((reading) => (
        <p key={reading.role}>
          {reading.role}: {reading.choice.label} · Included: {displayPassage(reading.ranges)}
          {reading.choice.partialVerses ? " (complete verses retained)" : ""}
        </p>
      ))}
      <p className="packet-provenance">
        LCMS Commission on Worship · <a href={observance.sourceUrl}>Official calendar</a> · Parenthesized optional verses{" "}
        {packet.options.lectionary.extended ? "included" : "excluded"}.
      </p>
    </aside>
  );
}

function PublisherNotes({ reading }: { reading: PacketReading }): ReactNode {
  if (reading.notes.length === 0) return null;
  return (
    <aside className="packet-aside">
      <p className="packet-label">Publisher notes · {reading.name}</p>
      {reading.notes.map((note) => (
        <p key={note.id}>
          {note.body} <span className="packet-provenance">{note.id}</span>
        </p>
      ))}
    </aside>
  );
}

function ScriptureReadings({ packet }: { packet: AssembledPacket }): ReactNode {
  const wanted = new Set(packet.ranges.flatMap((range) => expandRange(range)));
  return (
    <section className="packet-section">
      <h2>Scripture &amp; edition readings</h2>
      {packet.readings.map((reading, index) => (
        <article className="packet-reading" key={`${reading.range.start}-${reading.editionId}`}>
          <div className="packet-reading-intro">
            <h3>{rangeText(reading.range)}</h3>
            <p className="packet-label">{reading.name}</p>
            {editionLines(reading, "scripture").map((line) => (
              <p className="packet-provenance" key={line}>
                {line}
              </p>
            ))}
          </div>
          <Segments segments={reading.segments} wanted={wanted} />
          {reading.coverage
            .filter((entry) => entry.textState !== "present")
            .map((entry) => (
              <p className="packet-provenance" key={entry.anchor}>
                {displayReference(entry.anchor)}: {textStateLine(entry.textState)}
              </p>
            ))}
          {packet.options.publisherNotes && <PublisherNotes reading={reading} />}
          <p className="packet-provenance">Scripture source [{index + 1}]</p>
        </article>
      ))}
    </section>
  );
}

/** A connection's or a parallel's reading: its own verses are the wanted set. */
function RelatedReading({ reading, publisherNotes }: { reading: PacketReading; publisherNotes: boolean }): ReactNode {
  return (
    <div className="packet-related-reading">
      <p className="packet-label">
        {rangeText(reading.range)} · {reading.name}
      </p>
      <Segments segments={reading.segments} wanted={new Set(expandRange(reading.range))} />
      {reading.coverage
        .filter((entry) => entry.textState !== "present")
        .map((entry) => (
          <p className="packet-provenance" key={entry.anchor}>
            {displayReference(entry.anchor)} · {entry.textState === "absent" ? textStateLine("absent") : entry.textState}
          </p>
        ))}
      {editionLines(reading, "related").map((line) => (
        <p className="packet-provenance" key={line}>
          {line}
        </p>
      ))}
      {publisherNotes && <PublisherNotes reading={reading} />}
      <p className="packet-provenance">{[reading.name, reading.releaseId, reading.sourceUrl].join(" · ")}</p>
    </div>
  );
}

function ConnectionEntry({ connection, publisherNotes }: { connection: PacketConnection; publisherNotes: boolean }): ReactNode {
  const ntBook = connection.ntRanges[0]?.start.slice(0, 3) ?? "";
  const otBook = connection.otRanges[0]?.start.slice(0, 3) ?? "";
  const catalog = absoluteAddress(`/library?view=connections&nt=${ntBook}&ot=${otBook}`);
  return (
    <article className="packet-entry">
      <h3>
        {displayPassage(connection.ntRanges)} ↔ {displayPassage(connection.otRanges)}
      </h3>
      <p className="packet-label">
        {connection.label === null ? "Publisher reference · classification unreviewed" : `Reviewed ${connection.label.kind}`}
      </p>
      <p className="packet-provenance">{CONNECTIONS_DISCLOSURE}</p>
      {connection.readings.map((reading) => (
        <RelatedReading key={`${reading.range.start}-${reading.editionId}`} reading={reading} publisherNotes={publisherNotes} />
      ))}
      <p className="packet-label">Original publisher citations</p>
      <ul>
        {connection.citations.map((citation) => (
          <li key={citation.id}>
            <blockquote>{citation.publisherNote}</blockquote>
            <p className="packet-provenance">
              {[
                citation.sourceEdition,
                citation.kind === "publisher-heading-reference" ? "Heading opening anchor" : "Publisher note",
                displayPassage(citation.sourceRanges),
                citation.noteId,
                citation.sourceRelease,
              ]
                .filter((part) => part !== "")
                .join(" · ")}
            </p>
          </li>
        ))}
      </ul>
      <p className="packet-provenance">
        Full context: <a href={catalog}>NT/OT connection catalog</a> · {connection.id}
      </p>
    </article>
  );
}

function ParallelEntry({ parallel, publisherNotes }: { parallel: PacketParallel; publisherNotes: boolean }): ReactNode {
  return (
    <article className="packet-entry">
      <h3>{parallel.title}</h3>
      <p className="packet-label">BSB publisher-linked Gospel accounts</p>
      <p className="packet-provenance">{PARALLELS_DISCLOSURE}</p>
      {parallel.readings.map((reading) => (
        <RelatedReading key={`${reading.range.start}-${reading.editionId}`} reading={reading} publisherNotes={publisherNotes} />
      ))}
      <p className="packet-label">Original publisher citations</p>
      <ul>
        {parallel.citations.map((record) => (
          <li key={record.id}>
            <p>
              {record.title} · {rangeText(record.sourceRange)}
            </p>
            <blockquote>{record.publisherReference}</blockquote>
            <p className="packet-provenance">{[record.sourceEdition, record.sourceRelease, record.sourceId].join(" · ")}</p>
          </li>
        ))}
      </ul>
      <p className="packet-provenance">
        Full context:{" "}
        <a href={absoluteAddress(`/library?view=parallels&parallel=${encodeURIComponent(parallel.id)}`)}>Gospel parallel catalog</a>
      </p>
    </article>
  );
}

function CommentaryEntry({ commentary }: { commentary: PacketCommentary }): ReactNode {
  const { doc } = commentary;
  return (
    <article className="packet-entry">
      <h3>{commentary.title}</h3>
      <p className="packet-label">
        {searchCollectionLabel(doc.collection)} · {doc.author}
      </p>
      <p className="packet-provenance">
        {doc.notice} Complete included chapter group; commentary is distinct from Scripture and Calvenor studies.
      </p>
      {commentary.paragraphs.map((paragraph, index) => (
        <p className="packet-commentary-paragraph" key={index}>
          {paragraph.text}
        </p>
      ))}
      <p className="packet-provenance">
        {doc.release} · {absoluteAddress(doc.sourceUrl)}
      </p>
    </article>
  );
}

function Section({ title, children }: { title: string; children: ReactNode[] }): ReactNode {
  if (children.length === 0) return null;
  return (
    <section className="packet-section">
      <h2>{title}</h2>
      {children}
    </section>
  );
}

function SourcesAndEditions({ packet }: { packet: AssembledPacket }): ReactNode {
  return (
    <section className="packet-section packet-sources">
      <h2>Sources &amp; editions</h2>
      <ol>
        {packet.readings.map((reading, index) => (
          <li key={`${reading.range.start}-${reading.editionId}`}>
            [{index + 1}] {reading.name} · {rangeText(reading.range)}. Release: {reading.releaseId}. {reading.sourceUrl}
          </li>
        ))}
      </ol>
      <p className="packet-colophon">{COLOPHON}</p>
      <figure className="packet-imprint">
        <img src={IMPRINT_PATH} alt={PUBLISHER_NAME} width={3600} height={1040} />
      </figure>
    </section>
  );
}

export function PacketDocument({ packet }: { packet: AssembledPacket }): ReactNode {
  const { options } = packet;
  return (
    <>
      <PacketHeader packet={packet} />
      <AppointedReadings packet={packet} />
      <ScriptureReadings packet={packet} />
      <Section title="Word-study matching scope">
        {packet.matchingNotes.map((note) => (
          <p className="packet-provenance" key={note}>
            {note}
          </p>
        ))}
      </Section>
      <Section title="Selected NT/OT connections">
        {packet.connections.map((connection) => (
          <ConnectionEntry key={connection.id} connection={connection} publisherNotes={options.publisherNotes} />
        ))}
      </Section>
      <Section title="Gospel Parallels">
        {packet.parallels.map((parallel) => (
          <ParallelEntry key={parallel.id} parallel={parallel} publisherNotes={options.publisherNotes} />
        ))}
      </Section>
      <Section title="Related historical commentary">
        {packet.commentary.map((commentary) => (
          <CommentaryEntry key={commentary.doc.id} commentary={commentary} />
        ))}
      </Section>
      {options.writingSpace && (
        <section className="packet-section">
          <h2>Space for handwritten notes</h2>
          <div className="packet-writing-space" aria-hidden="true" />
        </section>
      )}
      <SourcesAndEditions packet={packet} />
    </>
  );
}
