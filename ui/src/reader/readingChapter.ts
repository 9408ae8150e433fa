// The fields of a chapter file that the reader draws (the passage provider loads and verifies them).

export interface VerseNumberRun {
  verse: string;
  anchor: string;
  anchors?: readonly string[];
  sourceAnchor?: string;
}

export interface TextRun {
  text: string;
  anchor: string | null;
  marks?: readonly string[];
  anchors?: readonly string[];
  sourceAnchor?: string;
  layoutSeparator?: boolean;
}

export interface NoteCallRun {
  noteId: string;
  anchor: string;
  anchors?: readonly string[];
  sourceAnchor?: string;
}

export type ChapterRun = VerseNumberRun | TextRun | NoteCallRun;

export interface ChapterBlock {
  marker: string;
  role: string;
  runs: readonly ChapterRun[];
}

export interface ChapterSegment {
  id: string;
  sourceRef?: string;
  anchors: readonly string[];
  text: string;
}

export interface ChapterNote {
  id: string;
  anchor: string;
  original: unknown;
}

export interface CoveragePlacement {
  book: string;
  chapter: number;
  segmentId: string;
  sourceRef: string;
  mappingType: string;
}

export interface CoverageEntry {
  anchor: string;
  textState: string;
  publisherNoteIds: readonly string[];
  placements?: readonly CoveragePlacement[];
}

export interface ChapterAlternative {
  label: string;
  sourceRef: string;
  text: string;
}

export interface ReadingChapter {
  book: string;
  chapter: number;
  blocks: readonly ChapterBlock[];
  segments: readonly ChapterSegment[];
  notes: readonly ChapterNote[];
  coverage: readonly CoverageEntry[];
  alternatives?: readonly ChapterAlternative[];
}

export function isVerseNumberRun(run: ChapterRun): run is VerseNumberRun {
  return "verse" in run;
}

export function isNoteCallRun(run: ChapterRun): run is NoteCallRun {
  return "noteId" in run;
}
