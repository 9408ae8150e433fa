// The text of a chapter: blocks by role and marker, verse numbers with their links and markers,
// note calls, and text runs carrying the markings the selection and synchronisation read.
import type { ReactNode } from "react";
import type { BlockModel, RunModel } from "./chapterModel";
import { NoteCall } from "./NoteCall";
import { AppLink } from "../shell/AppLink";
import type { ReviewedUnitRef } from "./reviewedUnit";
import { unitMarkerLabel } from "./reviewedUnit";
import { useAudioMarked } from "./audio/audioMark";
import { STUDY_BLOCK_ATTRIBUTE } from "./selection/textSelection";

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
  const heard = useAudioMarked(run.kind === "verse" ? run.syncAnchors : run.kind === "text" ? run.verses : []);
  switch (run.kind) {
    case "verse":
      return (
        <sup
          id={run.id}
          className="verse-number"
          data-sync-anchors={run.syncAnchors.join(" ")}
          data-selected={run.selected || undefined}
          data-audio-current={heard || undefined}
        >
          <AppLink id={run.linkId} href={run.href} aria-label={run.linkLabel} data-study-reference={run.studyReference}>
            {run.label}
          </AppLink>
          {run.units.map((unit) => (
            <UnitMarker key={unit.id} unit={unit} focusId={run.linkId} onOpenUnit={onOpenUnit} />
          ))}
        </sup>
      );
    case "note":
      return <NoteCall callId={run.callId} note={run.note} category={run.category} units={run.units} editionId={editionId} onOpenUnit={onOpenUnit} />;
    case "text":
      return (
        <span
          className={run.marks.map((mark) => `mark-${mark}`).join(" ") || undefined}
          data-study-anchors={run.verses.join(" ")}
          data-study-focus={run.focusId}
          data-selected={run.selected || undefined}
          data-audio-current={heard || undefined}
        >
          {run.text}
        </span>
      );
  }
}

function Runs({ runs, editionId, onOpenUnit }: { runs: readonly RunModel[]; editionId: string; onOpenUnit: ChapterTextProps["onOpenUnit"] }): ReactNode {
  return runs.map((run, index) => <Run key={index} run={run} editionId={editionId} onOpenUnit={onOpenUnit} />);
}

// Blocks a text selection may begin and end in; headings are not among them.
const STUDY_BLOCK = { [STUDY_BLOCK_ATTRIBUTE]: "" };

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
      return SECTION_HEADINGS.has(block.marker) ? (
        <h3 className={`alternative-title m-${block.marker}`}>{runs}</h3>
      ) : (
        <p className={`m-${block.marker}`} {...STUDY_BLOCK}>
          {runs}
        </p>
      );
    case "paragraph":
      return (
        <p className={`${block.title ? "scripture-title " : ""}m-${block.marker}`} {...STUDY_BLOCK}>
          {runs}
        </p>
      );
  }
}

// Consecutive alternative blocks share one box under one heading.
function groupBlocks(blocks: readonly BlockModel[]): (BlockModel | BlockModel[])[] {
  const groups: (BlockModel | BlockModel[])[] = [];
  for (const block of blocks) {
    const last = groups.at(-1);
    if (block.kind === "alternative" && Array.isArray(last)) last.push(block);
    else groups.push(block.kind === "alternative" ? [block] : block);
  }
  return groups;
}

export function ChapterText({ blocks, editionId, onOpenUnit }: ChapterTextProps): ReactNode {
  return groupBlocks(blocks).map((group, index) =>
    Array.isArray(group) ? (
      <aside key={index} className="edition-alternative">
        <p className="alternative-heading">Edition’s appended alternative</p>
        {group.map((block, blockIndex) => (
          <Block key={blockIndex} block={block} editionId={editionId} onOpenUnit={onOpenUnit} />
        ))}
      </aside>
    ) : (
      <Block key={index} block={group} editionId={editionId} onOpenUnit={onOpenUnit} />
    ),
  );
}
