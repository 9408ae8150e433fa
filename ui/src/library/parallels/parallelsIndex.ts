// The Gospel parallels index: read once per opening of the view, its bytes checked against the
// pinned digest before parsing, then every record checked before any of it is shown.
import { ContentError } from "../../content/contentError";
import { asList, asRecord, expectCount, expectField } from "../../content/documentChecks";
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { pinnedDigest, releaseCount, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { compareReferences, isReference, type ReferenceRange } from "../../scripture/references";

export const PARALLELS_RELEASE_ID = "bsb-gospel-parallels-2026-10-14-v1";
export const PARALLELS_INDEX_PATH = `/gospel-parallels/${PARALLELS_RELEASE_ID}/index.json`;
/** The corpus release whose section headings the records come from. */
export const PARALLELS_SOURCE_RELEASE = "bsb-2026-09-05-m2-v1";

export const PARALLELS_MESSAGES = {
  load: "Gospel parallels could not be loaded.",
  integrity: "Gospel parallels data does not match the preserved publisher index.",
  incomplete: "Gospel parallels data is incomplete.",
} as const;

export interface ParallelRecord {
  readonly id: string;
  readonly title: string;
  readonly sourceEdition: "BSB";
  readonly sourceRelease: string;
  readonly sourceId: string;
  readonly sourceRange: ReferenceRange;
  readonly targetRanges: readonly ReferenceRange[];
  readonly publisherReference: string;
}

const GOSPELS = new Set(["MAT", "MRK", "LUK", "JHN"]);
const RECORD_ID = /^[0-9a-f]{24}$/;

const bookOf = (reference: string) => reference.slice(0, 3);

/** Whether the reference lies in Matthew, Mark, Luke or John. */
export function inGospel(reference: string): boolean {
  return GOSPELS.has(bookOf(reference));
}

/** A range starting in one of the four Gospels and ending in the same book, not after its end. */
export function isGospelRange(range: ReferenceRange): boolean {
  return (
    isReference(range.start) &&
    isReference(range.end) &&
    inGospel(range.start) &&
    bookOf(range.end) === bookOf(range.start) &&
    compareReferences(range.start, range.end) <= 0
  );
}

const incomplete = () => new ContentError(PARALLELS_MESSAGES.incomplete);

function text(value: unknown): string {
  if (typeof value !== "string" || value === "") throw incomplete();
  return value;
}

// Only `start` and `end` are kept, so ranges serialise alike whatever else the file carries.
function gospelRange(value: unknown): ReferenceRange {
  const range = asRecord(value, PARALLELS_MESSAGES.incomplete);
  const { start, end } = range;
  if (typeof start !== "string" || typeof end !== "string") throw incomplete();
  const kept = { start, end };
  if (!isGospelRange(kept)) throw incomplete();
  return kept;
}

function parallelRecord(value: unknown): ParallelRecord {
  const record = asRecord(value, PARALLELS_MESSAGES.incomplete);
  const id = text(record.id);
  if (!RECORD_ID.test(id)) throw incomplete();
  expectField(record, "sourceEdition", "BSB", PARALLELS_MESSAGES.incomplete);
  expectField(record, "sourceRelease", PARALLELS_SOURCE_RELEASE, PARALLELS_MESSAGES.incomplete);
  if (typeof record.publisherReference !== "string") throw incomplete();
  // The kept references are shown only through `publisherReference`; there must be at least one.
  asList(record.references, PARALLELS_MESSAGES.incomplete, 1);
  return {
    id,
    title: text(record.title),
    sourceEdition: "BSB",
    sourceRelease: PARALLELS_SOURCE_RELEASE,
    sourceId: text(record.sourceId),
    sourceRange: gospelRange(record.sourceRange),
    targetRanges: asList(record.targetRanges, PARALLELS_MESSAGES.incomplete, 1).map(gospelRange),
    publisherReference: record.publisherReference,
  };
}

/** The records of a parsed index after every check; `expectedRecords` is the release's record count. */
export function checkParallelsIndex(document: unknown, expectedRecords: number | undefined): ParallelRecord[] {
  const index = asRecord(document, PARALLELS_MESSAGES.incomplete);
  expectField(index, "schemaVersion", 1, PARALLELS_MESSAGES.incomplete);
  expectField(index, "releaseId", PARALLELS_RELEASE_ID, PARALLELS_MESSAGES.incomplete);
  const records = asList(index.records, PARALLELS_MESSAGES.incomplete).map(parallelRecord);
  if (expectedRecords === undefined) throw incomplete();
  expectCount(records.length, expectedRecords, PARALLELS_MESSAGES.incomplete);
  expectCount(new Set(records.map((record) => record.id)).size, expectedRecords, PARALLELS_MESSAGES.incomplete);
  return records;
}

export interface ParallelsIndexOptions {
  readonly profile?: ReleaseProfile;
  readonly fetch?: ContentFetch;
  readonly signal?: AbortSignal;
}

/** Reads, verifies and checks the index; every failure carries the view's sentence. */
export function loadParallelsIndex(options: ParallelsIndexOptions = {}): Promise<ParallelRecord[]> {
  const profile = options.profile ?? releaseProfile;
  const expectedRecords = releaseCount(`gospel-parallels/${PARALLELS_RELEASE_ID}`, "records", profile);
  return loadDocument(PARALLELS_INDEX_PATH, {
    messages: { load: PARALLELS_MESSAGES.load, integrity: PARALLELS_MESSAGES.integrity },
    // Without a pinned digest nothing can be verified, and an empty digest never matches.
    expectedSha256: pinnedDigest(PARALLELS_INDEX_PATH, profile) ?? "",
    check: (document) => checkParallelsIndex(document, expectedRecords),
    ...(options.fetch ? { fetch: options.fetch } : {}),
    ...(options.signal ? { signal: options.signal } : {}),
  });
}
