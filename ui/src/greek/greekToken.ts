// The shared records of analysed Greek: one word (token), one verse (segment), and the files
// of the analysis release that hold them.

export interface GreekToken {
  readonly id: string;
  readonly surface: string;
  readonly start: number;
  readonly end: number;
  readonly sourceText: string;
  readonly sourceId: string;
  readonly lemma: string;
  readonly lemmaId: string;
  readonly functional: string;
  readonly form: string;
  /** Raw Strong's field: "01768", "1510&5719". */
  readonly strongs: string;
  readonly gloss: string | null;
  readonly glossSourceId: string | null;
  /** Present only on Septuagint tokens; its presence marks one for display. */
  readonly analysisReleaseId?: string;
  readonly confidence?: number | string | null;
  readonly analysisSource?: string | null;
}

export interface AnalysisSegment {
  readonly sourceRef: string;
  readonly anchors: readonly string[];
  readonly text: string;
  readonly status: "available" | "unavailable";
  readonly reason?: string;
  readonly tokens: readonly GreekToken[];
  /** Septuagint segments carry their source label (and alignment fields of their own). */
  readonly sourceLabel?: string;
}

export interface ChapterAnalysis {
  readonly editionId: string;
  readonly releaseId: string;
  readonly textReleaseId: string;
  readonly book: string;
  readonly chapter: number;
  readonly segments: readonly AnalysisSegment[];
}

export interface LemmaHit {
  readonly tokenId: string;
  readonly sourceRef: string;
  readonly anchor: string;
  readonly surface: string;
  readonly text: string;
}

export interface LemmaFile {
  readonly lemma: string;
  readonly lemmaId: string;
  readonly releaseId: string;
  readonly hits: readonly LemmaHit[];
}

export interface DictionaryEntry {
  readonly id: string;
  readonly headword: string;
  readonly text: string;
  readonly originalXml: string;
  readonly sourceId: string;
  readonly transliteration: string | null;
  readonly pronunciation: string | null;
}

/** A stored occurrence to place exactly in its chapter; Septuagint rows name their chapter file. */
export interface OccurrenceRow {
  readonly tokenId: string;
  readonly sourceRef: string;
  readonly text: string;
  readonly surface: string;
  readonly chapterPath?: string;
}

export type ResolvedOccurrence<R extends OccurrenceRow> = R & { readonly start: number; readonly end: number };

export const isSeptuagintToken = (token: GreekToken): boolean => token.analysisReleaseId !== undefined;
export const isSeptuagintId = (id: string): boolean => id.startsWith("lxx-");
