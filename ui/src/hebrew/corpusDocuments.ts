// The files of the original-language release and the checks each passes before use.
import { ContentError } from "../content/contentError";
import { asList, asRecord } from "../content/documentChecks";
import { CORPUS_MESSAGES, CORPUS_RELEASE_ID, type SourceEditionId } from "./corpusRelease";

export interface ManifestBook {
  readonly code: string;
  readonly name: string;
  readonly chapters: readonly number[];
  readonly verses: number;
}

export interface EditionManifest {
  readonly releaseId: string;
  readonly editionId: SourceEditionId;
  readonly name: string;
  readonly language: string;
  readonly direction: "rtl" | "ltr";
  readonly books: readonly ManifestBook[];
  readonly verseCount: number;
  /** Present on a partial tree: the books installed and a description of the part. */
  readonly sampleScope?: { readonly books?: readonly string[]; readonly note?: string };
}

export interface VersePart {
  readonly kind: string;
  readonly text: string;
  readonly prefix: string;
  readonly token?: string;
}

export interface NoteReading {
  readonly type: string;
  readonly text: string;
}

export interface SourceNote {
  readonly kind: string;
  readonly text: string;
  readonly readings: readonly NoteReading[];
}

export interface EnglishReference {
  readonly reference: string;
  readonly type: "same-number" | "full" | "partial";
}

export interface SourceVerse {
  readonly verse: number;
  readonly text: string;
  readonly parts: readonly VersePart[];
  readonly notes: readonly SourceNote[];
  readonly englishReferences: readonly EnglishReference[];
}

export interface SourceChapter {
  readonly chapter: number;
  readonly verses: readonly SourceVerse[];
}

export interface EditionBook {
  readonly releaseId: string;
  readonly code: string;
  readonly name: string;
  readonly chapters: readonly SourceChapter[];
}

export interface HebrewToken {
  readonly id: string;
  readonly surface: string;
  readonly sourceSurface: string;
  readonly lemma: string;
  readonly morph: string;
  readonly language: "Hebrew" | "Aramaic";
  readonly keys: readonly string[];
  readonly type: string;
}

export interface AnalysisChapter {
  readonly releaseId: string;
  readonly code: string;
  readonly chapter: number;
  readonly verses: ReadonlyArray<{ readonly verse: number; readonly tokens: readonly HebrewToken[] }>;
}

export interface HebrewStudyArticle {
  readonly slug: string;
  readonly keys: readonly string[];
  readonly phraseKeys?: ReadonlyArray<readonly string[]>;
  readonly url?: string;
  readonly author?: string;
  readonly transliteration?: string;
  readonly description?: string;
  readonly headword?: string;
}

export interface LemmaIndexRow {
  readonly key: string;
  readonly form: string;
  readonly count: number;
  readonly articles: readonly string[];
}

export interface LemmaIndex {
  readonly releaseId: string;
  readonly lemmas: readonly LemmaIndexRow[];
  readonly articles: readonly HebrewStudyArticle[];
  readonly tokenCount: number;
}

export interface LemmaOccurrence {
  readonly reference: string;
  readonly token: string;
  readonly surface: string;
  readonly morph: string;
}

export interface LemmaOccurrences {
  readonly releaseId: string;
  readonly key: string;
  readonly occurrences: readonly LemmaOccurrence[];
}

export interface SearchVerse {
  readonly book: string;
  readonly chapter: number;
  readonly verse: number;
  readonly text: string;
}

export interface SearchText {
  readonly releaseId: string;
  readonly verses: readonly SearchVerse[];
}

export interface MorphologyTable {
  readonly releaseId: string;
  readonly codes: Readonly<Record<string, string>>;
}

export interface CorpusNotice {
  readonly releaseId: string;
  readonly text: string;
}

/** Every file of the release: an object of this release, else the mismatch sentence. */
export function releaseDocument(document: unknown): Record<string, unknown> {
  const record = asRecord(document, CORPUS_MESSAGES.mismatch);
  if (record.releaseId !== CORPUS_RELEASE_ID) throw new ContentError(CORPUS_MESSAGES.mismatch);
  return record;
}

const isText = (value: unknown): value is string => typeof value === "string";
const isCount = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 0;

function manifestBook(value: unknown): ManifestBook {
  const book = asRecord(value, CORPUS_MESSAGES.inventory);
  const chapters = asList(book.chapters, CORPUS_MESSAGES.inventory);
  if (!isText(book.code) || !isText(book.name) || !isCount(book.verses) || !chapters.every(isCount)) {
    throw new ContentError(CORPUS_MESSAGES.inventory);
  }
  return book as unknown as ManifestBook;
}

/** The manifest of the asked edition with the tree's book and verse counts. */
export function checkManifest(document: unknown, editionId: SourceEditionId, expected: { books: number; verses: number }): EditionManifest {
  const manifest = releaseDocument(document);
  const books = asList(manifest.books, CORPUS_MESSAGES.inventory).map(manifestBook);
  if (
    manifest.editionId !== editionId ||
    books.length !== expected.books ||
    manifest.verseCount !== expected.verses ||
    !isText(manifest.name) ||
    !isText(manifest.language) ||
    (manifest.direction !== "rtl" && manifest.direction !== "ltr")
  ) {
    throw new ContentError(CORPUS_MESSAGES.inventory);
  }
  return { ...(manifest as unknown as EditionManifest), books };
}

/** A book file's shape; `matchBookRow` compares it with the manifest's row. */
export function checkBookDocument(document: unknown): EditionBook {
  const book = releaseDocument(document);
  asList(book.chapters, CORPUS_MESSAGES.incompleteBook).forEach((value) => asList(asRecord(value, CORPUS_MESSAGES.incompleteBook).verses, CORPUS_MESSAGES.incompleteBook));
  return book as unknown as EditionBook;
}

/** A book file that agrees with its manifest row in code, verse total and chapter numbers. */
export function matchBookRow(book: EditionBook, row: ManifestBook): EditionBook {
  const total = book.chapters.reduce((sum, chapter) => sum + chapter.verses.length, 0);
  const numbers = book.chapters.map((chapter) => chapter.chapter);
  if (book.code !== row.code || total !== row.verses || numbers.length !== row.chapters.length || numbers.some((n, i) => n !== row.chapters[i])) {
    throw new ContentError(CORPUS_MESSAGES.incompleteBook);
  }
  return book;
}

/** The analysis file of the chapter asked for. */
export function checkAnalysis(document: unknown, code: string, chapter: number): AnalysisChapter {
  const analysis = releaseDocument(document);
  if (analysis.code !== code || analysis.chapter !== chapter) throw new ContentError(CORPUS_MESSAGES.mismatch);
  asList(analysis.verses, CORPUS_MESSAGES.load).forEach((verse) => asList(asRecord(verse, CORPUS_MESSAGES.load).tokens, CORPUS_MESSAGES.load));
  return analysis as unknown as AnalysisChapter;
}

export function checkLemmaIndex(document: unknown): LemmaIndex {
  const index = releaseDocument(document);
  asList(index.lemmas, CORPUS_MESSAGES.load);
  return index as unknown as LemmaIndex;
}

/** The occurrences file of the key asked for. */
export function checkOccurrences(document: unknown, key: string): LemmaOccurrences {
  const file = releaseDocument(document);
  if (file.key !== key) throw new ContentError(CORPUS_MESSAGES.mismatch);
  asList(file.occurrences, CORPUS_MESSAGES.load);
  return file as unknown as LemmaOccurrences;
}

export function checkSearchText(document: unknown): SearchText {
  const file = releaseDocument(document);
  asList(file.verses, CORPUS_MESSAGES.load);
  return file as unknown as SearchText;
}

export function checkMorphology(document: unknown): MorphologyTable {
  const file = releaseDocument(document);
  asRecord(file.codes, CORPUS_MESSAGES.load);
  return file as unknown as MorphologyTable;
}

export function checkNotice(document: unknown): CorpusNotice {
  const file = releaseDocument(document);
  if (!isText(file.text)) throw new ContentError(CORPUS_MESSAGES.load);
  return file as unknown as CorpusNotice;
}

/** The Hebrew studies index: its release, schema, the configured article count and usable articles. */
export function checkStudiesIndex(document: unknown, releaseId: string, schemaVersion: number, count: number): HebrewStudyArticle[] {
  const index = asRecord(document, CORPUS_MESSAGES.studiesIncomplete);
  const articles = asList(index.articles, CORPUS_MESSAGES.studiesIncomplete);
  const usable = (value: unknown) => {
    const article = asRecord(value, CORPUS_MESSAGES.studiesIncomplete);
    return isText(article.slug) && article.slug !== "" && Array.isArray(article.keys) && article.keys.length > 0;
  };
  if (index.releaseId !== releaseId || index.schemaVersion !== schemaVersion || articles.length !== count || !articles.every(usable)) {
    throw new ContentError(CORPUS_MESSAGES.studiesIncomplete);
  }
  return articles as HebrewStudyArticle[];
}
