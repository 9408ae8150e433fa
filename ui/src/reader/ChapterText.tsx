// The text of a chapter: blocks by role and marker, verse numbers with their links and markers,
// note calls, and text runs carrying the markings the selection and synchronisation read.
import type { ReactNode } from "react";
import { NoteContent, type NotePart } from "../shell/NoteContent";
import type { BlockModel, RunModel } from "./chapterModel";
import { Popover } from "./Popover";
import { ReaderLink } from "./ReaderLink";
import type { ReviewedUnitRef } from "./reviewedUnit";
import { unitMarkerLabel } from "./reviewedUnit";

export interface ChapterTextProps {
  blocks: readonly BlockModel[];
  editionId: string;
  onOpenUnit: (unit: ReviewedUnitRef, focusId: string) => void;
}

export function UnitMarker({ unit, focusId, onOpenUnit }: { unit: ReviewedUnitRef; focusId: string; onOpenUnit: ChapterTextProps["onOpenUnit"] }): ReactNode {
  const label = unitMarkerLabel(unit);
  return (
    <button type="button" className="qv-marker" aria-label={label} title={label} onClick={() => onOpenUnit(unit, focusId)}>
      QV
    </button>
  );
}

function Run({ run, editionId, onOpenUnit }: { run: RunModel; editionId: string; onOpenUnit: ChapterTextProps["onOpenUnit"] }): ReactNode {
  switch (run.kind) {
    case "verse":
      return (
        <sup id={run.id} className="verse-number" data-sync-anchors={run.syncAnchors.join(" ")} data-selected={run.selected || undefined}>
          <ReaderLink id={run.linkId} href={run.href} aria-label={run.linkLabel} data-study-reference={run.studyReference}>
            {run.label}
          </ReaderLink>
          {run.units.map((unit) => (
            <UnitMarker key={unit.id} unit={unit} focusId={run.linkId} onOpenUnit={onOpenUnit} />
          ))}
        </sup>
      );
    case "note":
      if (run.note === null) {
        return (
          <span className="note-call unavailable" role="img" aria-label={`${editionId} publisher note unavailable`} title={`${editionId} publisher note unavailable`}>
            †
          </span>
        );
      }
      return (
        <Popover
          className="note-call"
          triggerId={run.callId}
          label="†"
          ariaLabel={`${editionId} publisher note`}
          title={`${editionId} publisher note`}
          panelClassName="note-popover"
          panelLabel={`${editionId} publisher note`}
        >
          {() => (
            <p>
              <NoteContent note={run.note!.original as NotePart} />
            </p>
          )}
        </Popover>
      );
    case "text":
      return (
        <span
          className={run.marks.map((mark) => `mark-${mark}`).join(" ") || undefined}
          data-study-anchors={run.verses.join(" ")}
          data-study-focus={run.focusId}
          data-selected={run.selected || undefined}
        >
          {run.text}
        </span>
      );
  }
}

function Runs({ runs, editionId, onOpenUnit }: { runs: readonly RunModel[]; editionId: string; onOpenUnit: ChapterTextProps["onOpenUnit"] }): ReactNode {
  return runs.map((run, index) => <Run key={index} run={run} editionId={editionId} onOpenUnit={onOpenUnit} />);
}

const SECTION_HEADINGS = new Set(["s", "s1", "s2", "s3", "ms", "ms1", "ms2", "qa"]);

function Block({ block, editionId, onOpenUnit }: { block: BlockModel; editionId: string; onOpenUnit: ChapterTextProps["onOpenUnit"] }): ReactNode {
  const runs = <Runs runs={block.runs} editionId={editionId} onOpenUnit={onOpenUnit} />;
  switch (block.kind) {
    case "heading":
      return SECTION_HEADINGS.has(block.marker) ? (
        <h3 className={`publisher-heading m-${block.marker}`} title={block.label}>
          {runs}
        </h3>
      ) : (
        <p className={`publisher-heading m-${block.marker}`} title={block.label}>
          {runs}
        </p>
      );
    case "alternative":
      return (
        <aside className={`edition-alternative m-${block.marker}`}>
          <p className="alternative-heading">Edition’s appended alternative</p>
          <p>{runs}</p>
        </aside>
      );
    case "paragraph":
      return <p className={`${block.title ? "scripture-title " : ""}m-${block.marker}`}>{runs}</p>;
  }
}

export function ChapterText({ blocks, editionId, onOpenUnit }: ChapterTextProps): ReactNode {
  return blocks.map((block, index) => <Block key={index} block={block} editionId={editionId} onOpenUnit={onOpenUnit} />);
}
