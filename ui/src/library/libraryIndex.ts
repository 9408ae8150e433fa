// The library index "/library/index.json": its records, its identity and completeness checks
// against the release profile, and its loader (one pending result per page, failures forgotten).
import { ContentError } from "../content/contentError";
import { asList, asRecord, expectCount, expectField } from "../content/documentChecks";
import { loadDocument, type ContentFetch } from "../content/loadDocument";
import { PendingValue } from "../content/pendingCache";
import { releaseCount, type ReleaseProfile, releaseProfile } from "../content/releaseProfile";
import { compareReferences, isReference, type ReferenceRange } from "../scripture/references";

export const LIBRARY_INDEX_PATH = "/library/index.json";
/** Key of the index's counts in the release profile. */
export const LIBRARY_INDEX_PROFILE_KEY = "library/index.json";

export const LIBRARY_INDEX_MESSAGES = {
  load: "The Study Library could not be loaded.",
  incomplete: "The Study Library release is incomplete.",
} as const;

export interface ComparisonUnit {
  id: string;
  title: string;
  /** At least one range; the first one's start orders the collection. */
  ranges: readonly [ReferenceRange, ...ReferenceRange[]];
  presentation: string;
  publisherNoteCount: number;
  relatedUnits: string[];
  summary: string;
  searchText: string;
}

export interface WordStudy {
  slug: string;
  title: string;
  headword: string;
  subtitle: string;
  author: string;
  url: string;
  snapshotDate: string;
  contentSha256: string;
  transliteration: string;
  gloss: string;
  description: string;
  category: string;
  tags: string[];
}

export interface LemmaDefinition {
  strongs: string;
  brief: string;
  sourceId: string;
}

export interface LemmaEntry {
  lemmaId: string;
  lemma: string;
  occurrenceCount: number;
  firstOccurrence: { anchor: string; tokenId: string; surface: string };
  definitions: LemmaDefinition[];
  articleSlugs: string[];
}

export interface LibraryIndexCounts {
  comparisonCount: number;
  articleCount: number;
  lemmaCount: number;
}

export interface LibraryIndex extends LibraryIndexCounts {
  analysisReleaseId: string;
  textReleaseId: string;
  lexicalReleaseId: string;
  articleReleaseId: string;
  comparisons: ComparisonUnit[];
  articles: WordStudy[];
  words: LemmaEntry[];
}

const { load: LOAD, incomplete: INCOMPLETE } = LIBRARY_INDEX_MESSAGES;
const COUNT_FIELDS = ["comparisonCount", "articleCount", "lemmaCount"] as const;

function text(record: Record<string, unknown>, field: string): string {
  const value = record[field];
  if (typeof value !== "string") throw new ContentError(INCOMPLETE);
  return value;
}

function texts(record: Record<string, unknown>, field: string): string[] {
  const list = asList(record[field], INCOMPLETE);
  if (!list.every((item) => typeof item === "string")) throw new ContentError(INCOMPLETE);
  return list as string[];
}

function integer(record: Record<string, unknown>, field: string): number {
  const value = record[field];
  if (!Number.isSafeInteger(value)) throw new ContentError(INCOMPLETE);
  return value as number;
}

function readRange(value: unknown): ReferenceRange {
  const range = asRecord(value, INCOMPLETE);
  const start = text(range, "start");
  const end = text(range, "end");
  if (!isReference(start) || !isReference(end) || compareReferences(start, end) > 0) throw new ContentError(INCOMPLETE);
  return { start, end };
}

function readComparison(value: unknown): ComparisonUnit {
  const unit = asRecord(value, INCOMPLETE);
  const [first, ...rest] = asList(unit.ranges, INCOMPLETE).map(readRange);
  if (first === undefined) throw new ContentError(INCOMPLETE);
  return {
    id: text(unit, "id"),
    title: text(unit, "title"),
    ranges: [first, ...rest],
    presentation: text(unit, "presentation"),
    publisherNoteCount: integer(unit, "publisherNoteCount"),
    relatedUnits: texts(unit, "relatedUnits"),
    summary: text(unit, "summary"),
    searchText: text(unit, "searchText"),
  };
}

const STUDY_TEXT_FIELDS = [
  "slug", "title", "headword", "subtitle", "author", "url", "snapshotDate", "contentSha256",
  "transliteration", "gloss", "description", "category",
] as const;

function readStudy(value: unknown): WordStudy {
  const study = asRecord(value, INCOMPLETE);
  const fields = Object.fromEntries(STUDY_TEXT_FIELDS.map((field) => [field, text(study, field)]));
  return { ...(fields as Omit<WordStudy, "tags">), tags: texts(study, "tags") };
}

function readDefinition(value: unknown): LemmaDefinition {
  const definition = asRecord(value, INCOMPLETE);
  return { strongs: text(definition, "strongs"), brief: text(definition, "brief"), sourceId: text(definition, "sourceId") };
}

function readLemma(value: unknown): LemmaEntry {
  const word = asRecord(value, INCOMPLETE);
  const first = asRecord(word.firstOccurrence, INCOMPLETE);
  return {
    lemmaId: text(word, "lemmaId"),
    lemma: text(word, "lemma"),
    occurrenceCount: integer(word, "occurrenceCount"),
    firstOccurrence: { anchor: text(first, "anchor"), tokenId: text(first, "tokenId"), surface: text(first, "surface") },
    definitions: asList(word.definitions, INCOMPLETE).map(readDefinition),
    articleSlugs: texts(word, "articleSlugs"),
  };
}

/** An array holding exactly its declared number of entries, each read by `read`. */
function declaredList<T>(index: Record<string, unknown>, field: string, count: number, read: (value: unknown) => T): T[] {
  const list = asList(index[field], INCOMPLETE);
  expectCount(list.length, count, INCOMPLETE);
  return list.map(read);
}

/**
 * The checked index: schema version 1, each declared count equal to the release profile's, each
 * array holding its declared count. Anything else is an incomplete release.
 */
export function readLibraryIndex(document: unknown, expected: LibraryIndexCounts): LibraryIndex {
  const index = asRecord(document, INCOMPLETE);
  expectField(index, "schemaVersion", 1, INCOMPLETE);
  for (const field of COUNT_FIELDS) expectField(index, field, expected[field], INCOMPLETE);
  return {
    comparisonCount: expected.comparisonCount,
    articleCount: expected.articleCount,
    lemmaCount: expected.lemmaCount,
    analysisReleaseId: text(index, "analysisReleaseId"),
    textReleaseId: text(index, "textReleaseId"),
    lexicalReleaseId: text(index, "lexicalReleaseId"),
    articleReleaseId: text(index, "articleReleaseId"),
    comparisons: declaredList(index, "comparisons", expected.comparisonCount, readComparison),
    articles: declaredList(index, "articles", expected.articleCount, readStudy),
    words: declaredList(index, "words", expected.lemmaCount, readLemma),
  };
}

/** The three counts the packaged index must declare, or undefined when the index is not packaged. */
export function expectedIndexCounts(profile: ReleaseProfile = releaseProfile): LibraryIndexCounts | undefined {
  const counts = COUNT_FIELDS.map((field) => releaseCount(LIBRARY_INDEX_PROFILE_KEY, field, profile));
  const [comparisonCount, articleCount, lemmaCount] = counts;
  if (comparisonCount === undefined || articleCount === undefined || lemmaCount === undefined) return undefined;
  return { comparisonCount, articleCount, lemmaCount };
}

const pendingIndex = new PendingValue<LibraryIndex>();

export interface LoadLibraryIndexOptions {
  profile?: ReleaseProfile;
  fetch?: ContentFetch;
  cache?: PendingValue<LibraryIndex>;
}

/** The checked library index, requested once per page; a failure is forgotten so a later call reads again. */
export function loadLibraryIndex(options: LoadLibraryIndexOptions = {}): Promise<LibraryIndex> {
  return (options.cache ?? pendingIndex).get(async () => {
    const expected = expectedIndexCounts(options.profile);
    // Without its counts in the profile the index is not packaged; asking would only read the start document.
    if (expected === undefined) throw new ContentError(LOAD);
    return loadDocument(LIBRARY_INDEX_PATH, {
      messages: { load: LOAD },
      check: (document) => readLibraryIndex(document, expected),
      ...(options.fetch ? { fetch: options.fetch } : {}),
    });
  });
}
