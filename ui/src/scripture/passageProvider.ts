// The passage provider of one edition: loads and verifies chapter files, assembles passages
// (following verses the edition prints elsewhere), answers coverage, notes and text search.

import { loadBytes, loadDocument, type ContentFetch } from "../content/loadDocument";
import { contentPath } from "../content/contentPath";
import { PendingCache, PendingValue } from "../content/pendingCache";
import { hasScriptureChapter, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import { ContentError } from "../content/contentError";
import { isOldTestament } from "./canon";
import { oldTestamentRecord, type Edition } from "./catalog";
import {
  isCompleteChapter,
  withOldTestamentPlacements,
  type ChapterFile,
  type ChapterNote,
  type ChapterSegment,
  type CoverageEntry,
  type Placement,
} from "./chapterData";
import { compareReferences, expandRange, formatReference, parseReference, type ReferenceRange } from "./references";
import { ScriptureError } from "./scriptureError";
import { pageSearchClient } from "./search/pageSearchClient";
import { prepareIndex, searchPrepared } from "./search/preparedIndex";
import type { ScriptureSearchClient } from "./search/scriptureSearchClient";
import { searchEntriesOf } from "./search/searchEntries";
import { isSearchableQuery, type BookFilter, type SearchPage } from "./textSearch";

/** The result of assembling ranges in one edition. */
export interface Passage {
  readonly editionId: string;
  readonly releaseId: string;
  readonly ranges: readonly ReferenceRange[];
  readonly segments: readonly ChapterSegment[];
  readonly coverage: readonly CoverageEntry[];
}

/** Reads a store path and resolves to the parsed JSON. */
export type ScriptureFetch = (path: string) => Promise<unknown>;

export interface PassageProvider {
  readonly editionId: string;
  readonly releaseId: string;
  getChapter(book: string, chapter: number): Promise<ChapterFile>;
  getReadingChapters(ranges: readonly ReferenceRange[]): Promise<ChapterFile[]>;
  getPassage(ranges: readonly ReferenceRange[]): Promise<Passage>;
  getEditionCoverage(ranges: readonly ReferenceRange[]): Promise<readonly CoverageEntry[]>;
  getPublisherNotes(book: string, chapter: number): Promise<readonly ChapterNote[]>;
  searchText(query: string, filter: BookFilter, page: unknown): Promise<SearchPage>;
}

export const GREEK_OLD_TESTAMENT_MESSAGE =
  "This Greek edition covers the New Testament. Choose an English edition for Old Testament reading.";
export const ONE_TESTAMENT_MESSAGE =
  "For a quotation or comparison, choose a passage within one Testament. Chapter navigation and search cover both.";
export const GREEK_SEARCH_MESSAGE =
  "Text search is available in the four English editions. Use Explore Greek for source-backed word analysis.";
export const INCOMPLETE_CHAPTER_MESSAGE = "The chapter bundle is incomplete.";
export const MISSING_SEGMENT_MESSAGE = "A mapped source segment could not be loaded.";

export function unavailableDataMessage(editionId: string): string {
  return "The local " + editionId + " data could not be loaded. This is an application data error, not a verse omitted by this edition.";
}

export interface PassageProviderOptions {
  /** Replaces the content store (tests, one-off work over other data). */
  readonly fetch?: ScriptureFetch;
  /** The packaged content; files it does not hold are not requested. Default: the build's profile. */
  readonly profile?: ReleaseProfile;
  /** The request operation under the default fetch. */
  readonly contentFetch?: ContentFetch;
}

/** Refuses, before any request, a chapter or search file the packaged content does not hold. */
function refuseUnpackaged(path: string, profile: ReleaseProfile, message: string): void {
  const chapter = /^\/corpus\/([^/]+)\/([A-Z0-9]{3})\/(\d+)\.json$/.exec(path);
  if (chapter && !hasScriptureChapter(chapter[1] ?? "", chapter[2] ?? "", Number(chapter[3]), profile)) {
    throw new ContentError(message);
  }
  const search = /^\/corpus\/([^/]+)\/search\.json$/.exec(path);
  if (search && profile.scripture[search[1] ?? ""]?.search !== true) throw new ContentError(message);
}

/** The default fetch: the loading discipline over the content store, skipping files not packaged. */
export function storeFetch(editionId: string, profile: ReleaseProfile, contentFetch?: ContentFetch): ScriptureFetch {
  const messages = { load: unavailableDataMessage(editionId) };
  return async (path) => {
    refuseUnpackaged(path, profile, messages.load);
    return loadDocument(path, { messages, check: (document) => document, ...(contentFetch ? { fetch: contentFetch } : {}) });
  };
}

/** The raw bytes of a packaged file, for the search worker to parse. */
function storeBytes(editionId: string, profile: ReleaseProfile, contentFetch?: ContentFetch): (path: string) => Promise<ArrayBuffer> {
  const messages = { load: unavailableDataMessage(editionId) };
  return async (path) => {
    refuseUnpackaged(path, profile, messages.load);
    return loadBytes(path, { messages, ...(contentFetch ? { fetch: contentFetch } : {}) });
  };
}

/** Answers the queries of one edition's prepared index. */
type Searcher = (query: string, filter: BookFilter, page: unknown) => Promise<SearchPage>;

/** A provider of its own for the edition, with caches that live as long as it does. */
export function createPassageProvider(edition: Edition, options: PassageProviderOptions = {}): PassageProvider {
  const editionId = edition.editionId;
  const otRelease = oldTestamentRecord(editionId)?.releaseId;
  const profile = options.profile ?? releaseProfile;
  const fetchJson = options.fetch ?? storeFetch(editionId, profile, options.contentFetch);
  const chapters = new PendingCache<ChapterFile>();
  const index = new PendingValue<Searcher>();
  const answered = new PendingCache<SearchPage>();
  const searchReleases = otRelease === undefined ? [edition.releaseId] : [edition.releaseId, otRelease];

  const unavailable = () => new ScriptureError("unavailable-data", unavailableDataMessage(editionId));
  const releaseFor = (book: string) => (isOldTestament(book) ? otRelease : edition.releaseId);

  async function read(releaseId: string, relativePath: string): Promise<unknown> {
    try {
      return await fetchJson(contentPath("corpus", releaseId, relativePath));
    } catch {
      // Every fetch or parse failure reads the same to the user; the cause is not shown.
      throw unavailable();
    }
  }

  function getChapter(book: string, chapter: number): Promise<ChapterFile> {
    try {
      parseReference(formatReference(book, chapter, 1));
    } catch (error) {
      return Promise.reject(error);
    }
    const releaseId = releaseFor(book);
    if (releaseId === undefined) {
      return Promise.reject(new ScriptureError("unsupported-capability", GREEK_OLD_TESTAMENT_MESSAGE));
    }
    const relativePath = `${book}/${chapter}.json`;
    return chapters.get(relativePath, async () => {
      let document = await read(releaseId, relativePath);
      if (isOldTestament(book)) document = withOldTestamentPlacements(document, releaseId);
      if (!isCompleteChapter(document, releaseId, book, chapter)) {
        throw new ScriptureError("unavailable-data", INCOMPLETE_CHAPTER_MESSAGE);
      }
      return document;
    });
  }

  async function getReadingChapters(ranges: readonly ReferenceRange[]): Promise<ChapterFile[]> {
    const verses = new Set(ranges.flatMap(expandRange));
    const asked = distinctChapters([...verses].map(chapterOfReference));
    const loaded = await Promise.all(asked.map(([book, chapter]) => getChapter(book, chapter)));

    const placements = loaded.flatMap((file) =>
      file.coverage.filter((entry) => verses.has(entry.anchor)).flatMap((entry) => entry.placements ?? []),
    );
    const have = new Set(asked.map(chapterKey));
    const further = distinctChapters(placements.map((p): [string, number] => [p.book, p.chapter])).filter(
      (location) => !have.has(chapterKey(location)),
    );
    const followed = await Promise.all(further.map(([book, chapter]) => getChapter(book, chapter)));
    const all = [...loaded, ...followed];

    for (const placement of placements) {
      if (!namesLoadedSegment(placement, all)) throw new ScriptureError("unavailable-data", MISSING_SEGMENT_MESSAGE);
    }
    return all;
  }

  async function getPassage(ranges: readonly ReferenceRange[]): Promise<Passage> {
    const verses = [...new Set(ranges.flatMap(expandRange))].sort(compareReferences);
    const verseSet = new Set(verses);
    const files = await getReadingChapters(ranges);
    if (new Set(files.map((file) => file.releaseId)).size > 1) {
      throw new ScriptureError("unsupported-capability", ONE_TESTAMENT_MESSAGE);
    }
    const ordered = [...files].sort(
      (a, b) => compareReferences(formatReference(a.book, a.chapter, 1), formatReference(b.book, b.chapter, 1)),
    );
    const segments = ordered
      .flatMap((file) => file.segments)
      .filter((segment) => segment.anchors.some((anchor) => verseSet.has(anchor)));
    const entries = new Map<string, CoverageEntry>();
    for (const file of ordered) {
      for (const entry of file.coverage) if (!entries.has(entry.anchor)) entries.set(entry.anchor, entry);
    }
    const coverage = verses.map(
      (anchor): CoverageEntry =>
        entries.get(anchor) ?? { anchor, dataState: "unavailable", textState: "unknown", publisherNoteIds: [] },
    );
    return { editionId, releaseId: ordered[0]?.releaseId ?? edition.releaseId, ranges, segments, coverage };
  }

  async function preparedInPage(): Promise<Searcher> {
    const entries = searchEntriesOf(await Promise.all(searchReleases.map((releaseId) => read(releaseId, "search.json"))));
    if (entries === null) throw unavailable();
    const prepared = prepareIndex(entries);
    return async (query, filter, page) => searchPrepared(prepared, query, filter, page);
  }

  async function preparedInWorker(client: ScriptureSearchClient): Promise<Searcher> {
    const readBytes = storeBytes(editionId, profile, options.contentFetch);
    let files: ArrayBuffer[];
    try {
      files = await Promise.all(searchReleases.map((releaseId) => readBytes(contentPath("corpus", releaseId, "search.json"))));
    } catch {
      // As for every other file of the edition, the cause is not shown.
      throw unavailable();
    }
    const name = searchReleases.join(" ");
    if (!(await client.prepare(name, files))) throw unavailable();
    return async (query, filter, page) => {
      const result = await client.search(name, query, filter, page);
      if (result === null) throw unavailable();
      return result;
    };
  }

  async function searchText(query: string, filter: BookFilter, page: unknown): Promise<SearchPage> {
    if (edition.language !== "en") throw new ScriptureError("unsupported-capability", GREEK_SEARCH_MESSAGE);
    if (!isSearchableQuery(query)) return { hits: [], total: 0, page: 1 };
    // An answered query is answered again from memory.
    return answered.get(JSON.stringify([query, filter, typeof page, String(page)]), async () => {
      const search = await index.get(() => {
        // A provider over the content store searches in the page's worker; one over other data, in the page.
        const worker = options.fetch === undefined ? pageSearchClient() : null;
        return worker === null ? preparedInPage() : preparedInWorker(worker);
      });
      return search(query, filter, page);
    });
  }

  return {
    editionId,
    releaseId: edition.releaseId,
    getChapter,
    getReadingChapters,
    getPassage,
    getEditionCoverage: async (ranges) => (await getPassage(ranges)).coverage,
    getPublisherNotes: async (book, chapter) => (await getChapter(book, chapter)).notes,
    searchText,
  };
}

function chapterOfReference(reference: string): [string, number] {
  const [book = "", chapter = ""] = reference.split(".");
  return [book, Number(chapter)];
}

const chapterKey = ([book, chapter]: readonly [string, number]) => `${book}/${chapter}`;

function distinctChapters(locations: readonly [string, number][]): [string, number][] {
  const seen = new Map<string, [string, number]>();
  for (const location of locations) if (!seen.has(chapterKey(location))) seen.set(chapterKey(location), location);
  return [...seen.values()];
}

function namesLoadedSegment(placement: Placement, files: readonly ChapterFile[]): boolean {
  return files.some(
    (file) =>
      file.book === placement.book &&
      file.chapter === placement.chapter &&
      file.segments.some((segment) => segment.id === placement.segmentId),
  );
}
