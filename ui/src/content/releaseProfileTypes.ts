/** Chapters of one book that a Scripture release holds: a count when they run 1..n, else the list. */
export type ChapterSet = number | readonly number[];

export interface ScriptureReleaseProfile {
  /** Book code -> chapters present. */
  readonly chapters: Readonly<Record<string, ChapterSet>>;
  /** Whether the release has its search index. */
  readonly search: boolean;
}

/** The coverage object of the Greek analysis manifest. */
export interface AnalysisCoverage {
  readonly sourceRows: number;
  readonly matchedVerses: number;
  readonly glossMatchedVerses: number;
  readonly glossUnavailableVerses: number;
  readonly excludedSourceRefs: readonly string[];
  readonly tokens: number;
  readonly lemmas: number;
  readonly lexiconEntries: number;
}

/** Sources of contextual glosses the interface has words for. */
export type GlossSourceId = "berean" | "macula-greek";

export interface GreekAnalysisReleaseProfile {
  /** Book code -> chapters with an analysis file. */
  readonly chapters: Readonly<Record<string, ChapterSet>>;
  readonly coverage: AnalysisCoverage;
  readonly glossSource: GlossSourceId;
}

export interface CommentaryReleaseProfile {
  /** Book code -> chapter files present. */
  readonly chapters: Readonly<Record<string, ChapterSet>>;
  /** Books with a search file. */
  readonly search: readonly string[];
}

/** What belongs to the packaged content tree; generated at build time, never edited. */
export interface ReleaseProfile {
  /** "full" when every Scripture release of the catalog is present in full. */
  readonly tree: "full" | "partial";
  /** Release directories present, as "{family folder}/{releaseId}" ("library/reference/…" nests). */
  readonly releases: readonly string[];
  /** Single data files outside release directories, without the leading "/". */
  readonly files: readonly string[];
  readonly scripture: Readonly<Record<string, ScriptureReleaseProfile>>;
  /** Pinned SHA-256 of the entry files of digest-verified families, by store path. */
  readonly digests: Readonly<Record<string, string>>;
  /** Completeness counts by release ("{family folder}/{releaseId}"). */
  readonly counts: Readonly<Record<string, Readonly<Record<string, number>>>>;
  /** SHA-256 of the BSB text chapter audio is timed against; null (or absent) without a BSB release. */
  readonly timedTextSha256?: string | null;
  /** Greek analysis releases present, by release id. */
  readonly greekAnalysis?: Readonly<Record<string, GreekAnalysisReleaseProfile>>;
  /** Book file codes of the original-language source editions present, by edition id. */
  readonly sourceBooks?: Readonly<Record<string, readonly string[]>>;
  /** Commentary releases present, by release id. */
  readonly commentaries?: Readonly<Record<string, CommentaryReleaseProfile>>;
  /** Bodies of the pinned publisher notes the tree holds, by "{releaseId}/{noteId}". */
  readonly publisherNoteBodies?: Readonly<Record<string, string>>;
}
