// Assembly of a Hebrew study passage: WLC verses with their tokens for English ranges or for one
// source chapter.
import { ContentError } from "../content/contentError";
import { isOldTestament } from "../scripture/canon";
import { expandRange, type ReferenceRange } from "../scripture/references";
import type { AnalysisChapter, EditionBook, HebrewToken, SourceVerse } from "./corpusDocuments";
import { CORPUS_MESSAGES } from "./corpusRelease";
import { validEnglishReferences } from "./englishReferences";

export const STUDY_VERSE_LIMIT = 180;

export interface StudyVerse extends SourceVerse {
  /** WLC-numbered `BOOK.C.V`. */
  readonly reference: string;
  /** The requested English references this verse covers, in catalogue order. */
  readonly anchors: readonly string[];
  readonly partial: boolean;
  readonly tokens: readonly HebrewToken[];
}

export interface HebrewStudyPassage {
  readonly verses: readonly StudyVerse[];
  /** Requested English references no study verse covers, in request order. */
  readonly missing: readonly string[];
}

/** What the assembly reads: the WLC book and a chapter's analysis. */
export interface StudySources {
  wlcBook(code: string): Promise<EditionBook>;
  analysis(code: string, chapter: number): Promise<AnalysisChapter>;
}

const tokensOf = (analysis: AnalysisChapter, verse: number): readonly HebrewToken[] =>
  analysis.verses.find((entry) => entry.verse === verse)?.tokens ?? [];

export async function studyPassageForRanges(sources: StudySources, ranges: readonly ReferenceRange[]): Promise<HebrewStudyPassage> {
  const requested = ranges.flatMap((range) => expandRange(range));
  if (requested.length > STUDY_VERSE_LIMIT) throw new ContentError(CORPUS_MESSAGES.tooManyVerses);
  const wanted = new Set(requested);
  const books = [...new Set(requested.map((reference) => reference.split(".")[0]!))].filter(isOldTestament);

  const perBook = await Promise.all(books.map(async (code) => studyVersesOfBook(sources, code, wanted)));
  const verses = perBook.flat();
  const covered = new Set(verses.flatMap((verse) => verse.anchors));
  return { verses, missing: requested.filter((reference) => !covered.has(reference)) };
}

async function studyVersesOfBook(sources: StudySources, code: string, wanted: ReadonlySet<string>): Promise<StudyVerse[]> {
  const book = await sources.wlcBook(code);
  const chapters = book.chapters
    .map((chapter) => ({
      chapter: chapter.chapter,
      taken: chapter.verses
        .map((verse) => ({ verse, entries: validEnglishReferences(verse).filter((entry) => wanted.has(entry.reference)) }))
        .filter(({ entries }) => entries.length > 0),
    }))
    .filter(({ taken }) => taken.length > 0);
  const analysed = await Promise.all(chapters.map(async ({ chapter, taken }) => ({ chapter, taken, analysis: await sources.analysis(code, chapter) })));
  return analysed.flatMap(({ chapter, taken, analysis }) =>
    taken.map(({ verse, entries }) => ({
      ...verse,
      reference: `${code}.${chapter}.${verse.verse}`,
      anchors: entries.map((entry) => entry.reference),
      partial: entries.some((entry) => entry.type === "partial"),
      tokens: tokensOf(analysis, verse.verse),
    })),
  );
}

export async function studyPassageForChapter(sources: StudySources, code: string, chapter: number): Promise<HebrewStudyPassage> {
  const [bookResult, analysisResult] = await Promise.allSettled([sources.wlcBook(code), sources.analysis(code, chapter)]);
  if (bookResult.status === "rejected") throw bookResult.reason;
  // A chapter the book lacks is named as such, whatever its analysis request answered.
  const found = bookResult.value.chapters.find((entry) => entry.chapter === chapter);
  if (found === undefined) throw new ContentError(CORPUS_MESSAGES.chapterUnavailable);
  if (analysisResult.status === "rejected") throw analysisResult.reason;
  const analysis = analysisResult.value;
  return {
    verses: found.verses.map((verse) => ({
      ...verse,
      reference: `${code}.${chapter}.${verse.verse}`,
      anchors: [],
      partial: false,
      tokens: tokensOf(analysis, verse.verse),
    })),
    missing: [],
  };
}
