// Files of the research release: manifest, source books in their compact form, the lemma index and
// full segments of single source verses. One pending result per file for the run.
import type { ContentFetch } from "../../content/loadDocument";
import { PendingCache } from "../../content/pendingCache";
import { analysisError } from "../analysisMessages";
import type { AnalysisSegment } from "../greekToken";
import type { CanonicalFiles } from "./canonicalFiles";
import { isObject, releaseJson, type Json } from "./releaseJson";
import { sourceBookOf } from "./septuagintBooks";
import { SEPTUAGINT_MESSAGES } from "./septuagintMessages";
import { RESEARCH_RELEASE_ID, SEPTUAGINT_RELEASE_ID, type ResearchInventory } from "./septuagintRelease";

/** surface, lemma, part of speech, form, start, end, token id. */
export type CompactToken = readonly [string, string, string, string, number, number, string];

export interface SourceBook {
  readonly id: string;
  readonly name: string;
  readonly sourceLabel: string;
  readonly verses: number;
  readonly tokens: number;
  readonly chapters: readonly string[];
  readonly positions: readonly string[];
  readonly forms: readonly string[];
  readonly additional?: boolean;
  readonly partial?: boolean;
}

export interface ResearchManifest {
  readonly books: readonly SourceBook[];
  readonly counts: { readonly tokens: number; readonly verses: number; readonly mappedVerses: number; readonly sourceOnlyVerses: number };
}

export interface SourceVerse {
  readonly sourceRef: string;
  readonly sourceLabel: string;
  readonly sourceBook: string;
  readonly anchors: readonly string[];
  readonly text: string;
  readonly chapterPath: string | null;
  readonly ordinal: number;
  readonly tokens: readonly CompactToken[];
}

export interface LemmaIndexEntry {
  readonly lemma: string;
  readonly nt: readonly { readonly id: string; readonly count: number }[];
  readonly lxx: {
    readonly lemma: string;
    readonly id: string;
    readonly count: number;
    readonly mapped: number;
    readonly sourceOnly: number;
    readonly books: Readonly<Record<string, number>>;
  } | null;
}

/** A source verse's full segment, with its book. */
export type FullSourceSegment = AnalysisSegment & { readonly sourceBook: string };

export const PARENT_RELEASE = SEPTUAGINT_RELEASE_ID;

const isCompactToken = (text: string) => (value: unknown): boolean =>
  Array.isArray(value) &&
  value.length === 7 &&
  typeof value[0] === "string" &&
  typeof value[4] === "number" &&
  typeof value[5] === "number" &&
  text.slice(value[4], value[5]) === value[0];

const isSourceVerse = (book: string) => (value: unknown): boolean => {
  if (!isObject(value) || value.sourceBook !== book || typeof value.text !== "string") return false;
  return Array.isArray(value.anchors) && Array.isArray(value.tokens) && value.tokens.every(isCompactToken(value.text));
};

const isIndexEntry = (value: unknown): boolean => {
  if (!isObject(value) || typeof value.lemma !== "string" || !Array.isArray(value.nt)) return false;
  if (value.lxx === null || value.lxx === undefined) return true;
  const lxx = value.lxx as Json;
  return isObject(lxx) && typeof lxx.count === "number" && lxx.count === (lxx.mapped as number) + (lxx.sourceOnly as number);
};

export class ResearchFiles {
  private readonly cache = new PendingCache<unknown>();

  constructor(
    private readonly inventory: ResearchInventory,
    private readonly canonical: CanonicalFiles,
    private readonly fetch?: ContentFetch,
  ) {}

  private file(path: string): Promise<Json> {
    return releaseJson(RESEARCH_RELEASE_ID, path, SEPTUAGINT_MESSAGES.researchLoad, this.fetch).then((document) => {
      if (document.releaseId !== RESEARCH_RELEASE_ID) throw analysisError(SEPTUAGINT_MESSAGES.researchRelease);
      return document;
    });
  }

  manifest(): Promise<ResearchManifest> {
    return this.cache.get("manifest.json", async () => {
      const document = await this.file("manifest.json");
      const counts = document.counts as Json | undefined;
      const books = document.books;
      const complete =
        document.parentRelease === PARENT_RELEASE &&
        Array.isArray(books) &&
        books.length === this.inventory.books &&
        books.every((book) => isObject(book) && typeof book.id === "string" && Array.isArray(book.chapters)) &&
        counts?.verses === this.inventory.verses &&
        counts?.tokens === this.inventory.tokens;
      if (!complete) throw analysisError(SEPTUAGINT_MESSAGES.inventory);
      return document as unknown as ResearchManifest;
    }) as Promise<ResearchManifest>;
  }

  /** The verses of a listed source book, in source order. */
  async book(id: string): Promise<readonly SourceVerse[]> {
    const listed = (await this.manifest()).books.find((book) => book.id === id);
    if (!listed) throw analysisError(SEPTUAGINT_MESSAGES.unknownBook);
    return this.cache.get(`books/${id}.json`, async () => {
      const document = await this.file(`books/${id}.json`);
      const { verses } = document;
      if (document.book !== id || !Array.isArray(verses) || verses.length !== listed.verses || !verses.every(isSourceVerse(id))) {
        throw analysisError(SEPTUAGINT_MESSAGES.incompleteBook);
      }
      return verses as SourceVerse[];
    }) as Promise<readonly SourceVerse[]>;
  }

  lemmaIndex(): Promise<readonly LemmaIndexEntry[]> {
    return this.cache.get("lemmas.json", async () => {
      const { entries } = await this.file("lemmas.json");
      if (!Array.isArray(entries) || entries.length !== this.inventory.lemmaEntries || !entries.every(isIndexEntry)) {
        throw analysisError(SEPTUAGINT_MESSAGES.incompleteIndex);
      }
      return entries as LemmaIndexEntry[];
    }) as Promise<readonly LemmaIndexEntry[]>;
  }

  /** The full segment of a source verse, checked against its compact form. */
  async sourceVerse(sourceRef: string): Promise<{ verse: SourceVerse; segment: FullSourceSegment }> {
    const bookId = sourceBookOf(sourceRef);
    const manifest = await this.manifest();
    if (!manifest.books.some((book) => book.id === bookId)) throw analysisError(SEPTUAGINT_MESSAGES.unknownVerse);
    const verse = (await this.book(bookId)).find((candidate) => candidate.sourceRef === sourceRef);
    if (!verse) throw analysisError(SEPTUAGINT_MESSAGES.unknownVerse);
    const segments =
      verse.chapterPath === null
        ? await this.extraSegments(bookId)
        : await this.canonical.segments(verse.chapterPath);
    const segment = segments.find((candidate) => candidate.sourceRef === sourceRef);
    const matches =
      segment !== undefined &&
      segment.text === verse.text &&
      segment.tokens.length === verse.tokens.length &&
      segment.tokens.every((token) => segment.text.slice(token.start, token.end) === token.surface);
    if (!matches) throw analysisError(SEPTUAGINT_MESSAGES.verseMismatch);
    return { verse, segment: { ...segment, sourceBook: bookId } };
  }

  private extraSegments(bookId: string): Promise<readonly AnalysisSegment[]> {
    return this.cache.get(`extra/${bookId}.json`, async () => {
      const { segments } = await this.file(`extra/${bookId}.json`);
      if (!Array.isArray(segments)) throw analysisError(SEPTUAGINT_MESSAGES.verseMismatch);
      return segments as AnalysisSegment[];
    }) as Promise<readonly AnalysisSegment[]>;
  }
}
