// The annotation file of one source text (a Lenski chapter or an encyclopedia article): its
// blocks, citations, see-links, joins and related entries, checked against the source's digest.
import { ContentError } from "../../content/contentError";
import { asRecord } from "../../content/documentChecks";
import { REFERENCE_MESSAGES, REFERENCE_RELEASE_ID, type ReferenceRelease } from "./referenceRelease";

export type BlockKind = "para" | "heading" | "run-in" | "outline" | "signature" | "translation";

export interface AnnotationBlock {
  readonly paragraph: number;
  readonly kind: BlockKind;
  readonly heading?: string;
  readonly headingEnd?: number;
  readonly level?: number;
  readonly byline?: string | null;
}

interface Span {
  readonly paragraph: number;
  /** Character offsets in the paragraph, end exclusive. */
  readonly start: number;
  readonly end: number;
  /** The text exactly as it stands at start..end. */
  readonly text: string;
}

export interface Citation extends Span {
  readonly sourceRef: string;
  readonly ref: { readonly start: string; readonly end: string } | null;
}

export interface SeeLink extends Span {
  readonly work: string;
  readonly id: string;
}

export interface RelatedEntry {
  readonly work: string;
  readonly id: string;
  readonly label: string;
  readonly kind: string;
}

export interface AnnotationFile {
  readonly sourceSha256: string;
  readonly blocks: readonly AnnotationBlock[];
  readonly citations: readonly Citation[];
  readonly see: readonly SeeLink[];
  readonly joins: readonly number[];
  readonly related: readonly RelatedEntry[];
}

const BLOCK_KINDS: ReadonlySet<string> = new Set<BlockKind>(["para", "heading", "run-in", "outline", "signature", "translation"]);
const isIndex = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 0;
const isText = (value: unknown): value is string => typeof value === "string";

function records(value: unknown): Record<string, unknown>[] {
  if (!Array.isArray(value)) return [];
  return value.filter((item): item is Record<string, unknown> => typeof item === "object" && item !== null && !Array.isArray(item));
}

function isSpan(item: Record<string, unknown>): boolean {
  return isIndex(item.paragraph) && isIndex(item.start) && isIndex(item.end) && (item.end as number) >= (item.start as number) && isText(item.text);
}

function readRange(value: unknown): Citation["ref"] {
  if (typeof value !== "object" || value === null) return null;
  const { start, end } = value as Record<string, unknown>;
  return isText(start) && isText(end) ? { start, end } : null;
}

// Entries of a shape the reading cannot use are left out one by one, as mismatched offsets are.
function readBlocks(value: unknown): AnnotationBlock[] {
  return records(value)
    .filter((item) => isIndex(item.paragraph) && isText(item.kind) && BLOCK_KINDS.has(item.kind))
    .map((item) => ({
      paragraph: item.paragraph as number,
      kind: item.kind as BlockKind,
      ...(isText(item.heading) ? { heading: item.heading } : {}),
      ...(isIndex(item.headingEnd) ? { headingEnd: item.headingEnd } : {}),
      ...(isIndex(item.level) ? { level: item.level } : {}),
      ...(isText(item.byline) ? { byline: item.byline } : {}),
    }));
}

/** The file's annotations when it belongs to this release, schema and source text. */
export function checkAnnotationFile(document: unknown, expectedSourceSha256: string): AnnotationFile {
  const file = asRecord(document, REFERENCE_MESSAGES.otherSource);
  if (file.schemaVersion !== 1 || file.releaseId !== REFERENCE_RELEASE_ID || file.sourceSha256 !== expectedSourceSha256) {
    throw new ContentError(REFERENCE_MESSAGES.otherSource);
  }
  return {
    sourceSha256: expectedSourceSha256,
    blocks: readBlocks(file.blocks),
    citations: records(file.citations)
      .filter((item) => isSpan(item))
      .map((item) => ({
        paragraph: item.paragraph as number,
        start: item.start as number,
        end: item.end as number,
        text: item.text as string,
        sourceRef: isText(item.sourceRef) ? item.sourceRef : "",
        ref: readRange(item.ref),
      })),
    see: records(file.see)
      .filter((item) => isSpan(item) && isText(item.work) && isText(item.id))
      .map((item) => ({
        paragraph: item.paragraph as number,
        start: item.start as number,
        end: item.end as number,
        text: item.text as string,
        work: item.work as string,
        id: item.id as string,
      })),
    joins: Array.isArray(file.joins) ? file.joins.filter(isIndex) : [],
    related: records(file.related)
      .filter((item) => isText(item.work) && isText(item.id))
      .map((item) => ({
        work: item.work as string,
        id: item.id as string,
        label: isText(item.label) ? item.label : "",
        kind: isText(item.kind) ? item.kind : "",
      })),
  };
}

/** The annotations at the path, for the source text with the given digest. */
export function loadAnnotations(release: ReferenceRelease, path: string, sourceSha256: string, signal?: AbortSignal): Promise<AnnotationFile> {
  return release.load(path, (document) => checkAnnotationFile(document, sourceSha256), signal);
}

/** ISBE's abbreviation table (abbreviation as printed -> expansion). */
export function loadAbbreviations(release: ReferenceRelease, signal?: AbortSignal): Promise<ReadonlyMap<string, string>> {
  return release.load(
    "abbreviations.json",
    (document) => {
      const table = asRecord(document, REFERENCE_MESSAGES.integrity);
      return new Map(Object.entries(table).filter((entry): entry is [string, string] => isText(entry[1])));
    },
    signal,
  );
}
