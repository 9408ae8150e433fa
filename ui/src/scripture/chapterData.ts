// The chapter file of a Scripture release: its types, the Old Testament placement rebuilding,
// and the verification every loaded chapter passes before any view sees it.

import type { DataState, MappingType, TextState } from "./coverage";
import { versesInChapter } from "./canon";

export interface VerseNumberRun {
  readonly verse: string;
  readonly anchor: string;
  readonly anchors?: readonly string[];
  readonly sourceAnchor?: string;
}

export interface TextRun {
  readonly text: string;
  readonly anchor: string | null;
  readonly marks: readonly string[];
  readonly originalText?: string;
  readonly anchors?: readonly string[];
  readonly sourceAnchor?: string;
  readonly layoutSeparator?: boolean;
}

export interface NoteCallRun {
  readonly noteId: string;
  readonly anchor: string;
  readonly anchors?: readonly string[];
  readonly sourceAnchor?: string;
}

export type ChapterRun = VerseNumberRun | TextRun | NoteCallRun;

export interface ChapterBlock {
  readonly marker: string;
  readonly role: string;
  readonly sourceId: string;
  readonly runs: readonly ChapterRun[];
}

export interface ChapterSegment {
  readonly id: string;
  readonly sourceRef?: string;
  readonly sourceId: string;
  readonly sourceLabel: string;
  readonly anchors: readonly string[];
  readonly mappingType: MappingType;
  readonly text: string;
  readonly originalStructuredText?: string;
  readonly originalText?: string;
  readonly sourceText?: string;
  readonly sourceOriginalText?: string;
  readonly textSourceId?: string;
}

export interface ChapterNote {
  readonly id: string;
  readonly anchor: string;
  readonly type: string;
  readonly marker: string;
  readonly sourceId: string;
  readonly body: string;
  readonly original: unknown;
  readonly originalXml?: string;
  readonly originalReferences?: readonly string[];
  readonly textOffset?: number;
}

export interface Placement {
  readonly book: string;
  readonly chapter: number;
  readonly segmentId: string;
  readonly sourceRef: string;
  readonly mappingType: MappingType;
}

export interface CoverageEntry {
  readonly anchor: string;
  readonly dataState: DataState;
  readonly textState: TextState;
  readonly publisherNoteIds: readonly string[];
  readonly placements?: readonly Placement[];
  readonly evidence?: string;
}

export interface ChapterAlternative {
  readonly label: string;
  readonly sourceId: string;
  readonly sourceRef: string;
  readonly text: string;
  readonly originalText: string;
}

export interface ChapterFile {
  readonly book: string;
  readonly chapter: number;
  readonly releaseId: string;
  readonly blocks: readonly ChapterBlock[];
  readonly segments: readonly ChapterSegment[];
  readonly notes: readonly ChapterNote[];
  readonly coverage: readonly CoverageEntry[];
  readonly alternatives?: readonly ChapterAlternative[];
}

export const OLD_TESTAMENT_EVIDENCE = "Approved TXT/structured-source reconciliation; exact source address.";

type Json = Record<string, unknown>;

const isObject = (value: unknown): value is Json => typeof value === "object" && value !== null && !Array.isArray(value);
const isStringList = (value: unknown): value is string[] =>
  Array.isArray(value) && value.every((item) => typeof item === "string");

/**
 * Old Testament files store coverage without placements; when the file is of the expected
 * release and has one coverage entry per segment, every entry's placements are rebuilt from the
 * segments that carry its verse. Otherwise the document is returned unchanged (and then fails
 * verification if it lacks placements).
 */
export function withOldTestamentPlacements(document: unknown, releaseId: string): unknown {
  if (!isObject(document) || document.releaseId !== releaseId) return document;
  const { segments, coverage, book, chapter } = document;
  if (!Array.isArray(segments) || !Array.isArray(coverage) || segments.length !== coverage.length) return document;
  const carried = segments.filter(
    (segment): segment is Json => isObject(segment) && typeof segment.id === "string" && isStringList(segment.anchors),
  );
  return {
    ...document,
    coverage: coverage.map((entry: unknown) => {
      if (!isObject(entry)) return entry;
      const placements = carried
        .filter((segment) => (segment.anchors as string[]).includes(entry.anchor as string))
        .map((segment) => ({
          book,
          chapter,
          segmentId: segment.id,
          sourceRef: typeof segment.sourceRef === "string" ? segment.sourceRef : segment.id,
          mappingType: segment.mappingType,
        }));
      return { ...entry, placements, evidence: OLD_TESTAMENT_EVIDENCE };
    }),
  };
}

/**
 * Whether a loaded document is a complete chapter file for {book} {chapter} of the release:
 * identity, non-empty text, one coverage entry per verse of the grid in order, and every
 * placement into this chapter naming a segment of the file that carries the verse.
 */
export function isCompleteChapter(document: unknown, releaseId: string, book: string, chapter: number): document is ChapterFile {
  if (!isObject(document)) return false;
  if (document.releaseId !== releaseId || document.book !== book || document.chapter !== chapter) return false;
  const { segments, blocks, coverage, notes } = document;
  if (!Array.isArray(segments) || segments.length === 0 || !Array.isArray(blocks) || blocks.length === 0) return false;
  if (!Array.isArray(notes) || !Array.isArray(coverage) || coverage.length !== versesInChapter(book, chapter)) return false;
  if (!blocks.every((block) => isObject(block) && Array.isArray(block.runs))) return false;

  const segmentAnchors = new Map<string, readonly string[]>();
  for (const segment of segments) {
    if (!isObject(segment) || typeof segment.id !== "string" || typeof segment.text !== "string") return false;
    if (!isStringList(segment.anchors)) return false;
    segmentAnchors.set(segment.id, segment.anchors);
  }
  return coverage.every((entry, index) => isVerifiedEntry(entry, `${book}.${chapter}.${index + 1}`, book, chapter, segmentAnchors));
}

function isVerifiedEntry(
  entry: unknown,
  anchor: string,
  book: string,
  chapter: number,
  segmentAnchors: ReadonlyMap<string, readonly string[]>,
): boolean {
  if (!isObject(entry) || entry.anchor !== anchor || entry.dataState !== "available") return false;
  const { placements, evidence } = entry;
  if (!Array.isArray(placements) || typeof evidence !== "string" || evidence === "") return false;
  if (!isStringList(entry.publisherNoteIds)) return false;
  if (!placements.every((p) => isObject(p) && typeof p.book === "string" && typeof p.chapter === "number" && typeof p.segmentId === "string")) {
    return false;
  }
  if (entry.textState === "absent" && placements.length === 0) return true;
  if (placements.length === 0) return false;
  return (placements as Json[]).every(
    (placement) =>
      placement.book !== book ||
      placement.chapter !== chapter ||
      (segmentAnchors.get(placement.segmentId as string)?.includes(anchor) ?? false),
  );
}
