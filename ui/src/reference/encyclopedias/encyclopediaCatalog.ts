// The encyclopedia catalog of the reference-integration release: the works, and their entries in
// full or for one initial letter, checked against the counts of the packaged tree.
import { ContentError } from "../../content/contentError";
import { releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { isSha256Hex } from "../../content/sha256";
import { normaliseForMatch } from "../../library/collectionMatch";
import { REFERENCE_RELEASE_ID, REFERENCE_ROOT, type ReferenceRelease } from "../annotations/referenceRelease";
import { ENCYCLOPEDIA_RELEASE_ID } from "./encyclopediaWorks";

export const CATALOG_INCOMPLETE = "The encyclopedia catalog is incomplete.";

/** Where the release profile keeps the catalog's counts: `works`, and the entry count of each work. */
export const CATALOG_COUNT_KEY = `${REFERENCE_ROOT}/${REFERENCE_RELEASE_ID}/catalog`;

export type EntryKind = "article" | "front-matter";

export interface CatalogEntry {
  /** The work the entry belongs to. */
  readonly work: string;
  readonly id: string;
  readonly title: string;
  readonly label: string;
  readonly letter: string;
  readonly preview: string;
  readonly kind: EntryKind;
  readonly sha256: string;
  /** The title folded once at load for every comparison of headings. */
  readonly folded: string;
}

export interface EncyclopediaWork {
  readonly id: string;
  readonly title: string;
  readonly year: string;
  readonly editors: string;
  readonly articleCount: number;
  /** In the source's order. */
  readonly entries: readonly CatalogEntry[];
}

export interface EncyclopediaCatalog {
  readonly releaseId: string;
  readonly works: readonly EncyclopediaWork[];
}

/** Heading folding: decomposed, without combining marks, lower case. */
export const foldHeading = normaliseForMatch;

/** The counts the packaged tree gives: number of works and entries per work. */
export interface CatalogCounts {
  readonly works: number;
  readonly entries: Readonly<Record<string, number>>;
}

export function catalogCounts(profile: ReleaseProfile = releaseProfile): CatalogCounts | undefined {
  const counts = profile.counts[CATALOG_COUNT_KEY];
  if (counts?.works === undefined) return undefined;
  const { works, ...entries } = counts;
  return { works, entries };
}

const LETTER = /^[A-Z]$/;
const isText = (value: unknown): value is string => typeof value === "string";

function record(value: unknown): Record<string, unknown> {
  if (typeof value !== "object" || value === null || Array.isArray(value)) throw new ContentError(CATALOG_INCOMPLETE);
  return value as Record<string, unknown>;
}

interface WorkRecord {
  readonly id: string;
  readonly title: string;
  readonly year: string;
  readonly editors: string;
  readonly articleCount: number;
}

function readWork(value: unknown): WorkRecord {
  const work = record(value);
  const { id, title, year, editors, articleCount } = work;
  if (!isText(id) || !isText(title) || !isText(year) || !isText(editors) || !Number.isInteger(articleCount)) {
    throw new ContentError(CATALOG_INCOMPLETE);
  }
  return { id, title, year, editors, articleCount: articleCount as number };
}

function readCatalogIndex(document: unknown): WorkRecord[] {
  const catalog = record(document);
  if (catalog.schemaVersion !== 1 || catalog.releaseId !== ENCYCLOPEDIA_RELEASE_ID || !Array.isArray(catalog.works)) {
    throw new ContentError(CATALOG_INCOMPLETE);
  }
  return catalog.works.map(readWork);
}

function readEntry(work: string, value: unknown): CatalogEntry {
  const entry = record(value);
  const { id, title, label, letter, preview, kind, sha256 } = entry;
  if (!isText(id) || !isText(title) || !isText(label) || !isText(letter) || !isText(preview) || !isSha256Hex(sha256)) {
    throw new ContentError(CATALOG_INCOMPLETE);
  }
  if (kind !== "article" && kind !== "front-matter") throw new ContentError(CATALOG_INCOMPLETE);
  return { work, id, title, label, letter, preview, kind, sha256, folded: foldHeading(title) };
}

function readWorkEntries(work: WorkRecord, document: unknown): EncyclopediaWork {
  const file = record(document);
  if (file.id !== work.id || !Array.isArray(file.entries)) throw new ContentError(CATALOG_INCOMPLETE);
  return { ...work, entries: file.entries.map((entry) => readEntry(work.id, entry)) };
}

export interface CatalogLoadOptions {
  /** One capital letter: only that letter's entries; absent: every entry. */
  readonly letter?: string;
  readonly signal?: AbortSignal;
  readonly counts?: CatalogCounts | undefined;
}

/**
 * `catalog.json`, then each work's entries (all, or one letter's) in parallel. The number of works,
 * and without a letter each work's entries, must be those of the packaged tree.
 */
export async function loadEncyclopediaCatalog(release: ReferenceRelease, options: CatalogLoadOptions = {}): Promise<EncyclopediaCatalog> {
  const { letter, signal } = options;
  const counts = "counts" in options ? options.counts : catalogCounts();
  if (letter !== undefined && !LETTER.test(letter)) throw new ContentError(CATALOG_INCOMPLETE);
  const records = await release.load("catalog.json", readCatalogIndex, signal);
  const works = await Promise.all(
    records.map((work) =>
      release.load(letter === undefined ? `catalog/${work.id}.json` : `catalog/${work.id}/${letter}.json`, (document) => readWorkEntries(work, document), signal),
    ),
  );
  const complete =
    counts !== undefined &&
    works.length === counts.works &&
    (letter !== undefined || works.every((work) => work.entries.length === counts.entries[work.id]));
  if (!complete) throw new ContentError(CATALOG_INCOMPLETE);
  return { releaseId: ENCYCLOPEDIA_RELEASE_ID, works };
}
