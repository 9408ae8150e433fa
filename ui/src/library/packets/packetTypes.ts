// The assembled packet: everything the printable document draws, gathered from valid options.
import type { ChapterNote, ChapterSegment, CoverageEntry } from "../../scripture/chapterData";
import type { ReferenceRange } from "../../scripture/references";
import type { ConnectionRecord } from "../connections/connectionRecords";
import type { ReviewedClassification } from "../connections/reviewedConnections";
import type { ExcerptBlock, SearchDocument } from "../fulltext/searchTypes";
import type { ResolvedSelection } from "../lectionary/lectionarySelection";
import type { ParallelRecord } from "../parallels/parallelsIndex";
import type { PacketOptions } from "./packetOptions";

export interface PacketReading {
  readonly editionId: string;
  readonly name: string;
  readonly releaseId: string;
  readonly range: ReferenceRange;
  readonly segments: readonly ChapterSegment[];
  readonly coverage: readonly CoverageEntry[];
  readonly notes: readonly ChapterNote[];
  readonly sourceUrl: string;
}

export interface PacketConnection {
  readonly id: string;
  readonly citations: readonly ConnectionRecord[];
  readonly label: ReviewedClassification | null;
  readonly ntRanges: readonly ReferenceRange[];
  readonly otRanges: readonly ReferenceRange[];
  readonly readings: readonly PacketReading[];
}

export interface PacketParallel {
  readonly id: string;
  readonly title: string;
  readonly citations: readonly ParallelRecord[];
  readonly readings: readonly PacketReading[];
}

export interface PacketCommentary {
  readonly doc: SearchDocument;
  readonly title: string;
  readonly paragraphs: readonly ExcerptBlock[];
}

export interface AssembledPacket {
  readonly options: PacketOptions;
  readonly ranges: readonly ReferenceRange[];
  /** The resolved appointed readings of a lectionary packet. */
  readonly lectionary: ResolvedSelection | null;
  readonly readings: readonly PacketReading[];
  readonly connections: readonly PacketConnection[];
  readonly parallels: readonly PacketParallel[];
  readonly commentary: readonly PacketCommentary[];
  /** Families this build does not hold contribute nothing; their counts stay 0. */
  readonly unitCount: number;
  readonly greekStudyCount: number;
  readonly hebrewStudyCount: number;
  readonly matchingNotes: readonly string[];
}
