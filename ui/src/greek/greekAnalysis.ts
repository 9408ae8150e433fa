// The operations of the Greek analysis for the run: one file cache behind passage analysis,
// lemma and dictionary lookups and occurrence resolution.
import type { ContentFetch } from "../content/loadDocument";
import { releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import type { ReferenceRange } from "../scripture/references";
import { editionProvider } from "../scripture/editionProviders";
import { AnalysisFiles } from "./analysisFiles";
import { analysisRelease, ANALYSIS_EDITION_ID } from "./analysisRelease";
import { loadDictionaryEntry } from "./dictionaryEntry";
import type { AnalysisSegment, DictionaryEntry, LemmaFile, OccurrenceRow, ResolvedOccurrence } from "./greekToken";
import { loadLemma } from "./lemmaLoader";
import { resolveOccurrences } from "./occurrences";
import { passageAnalysis, type TextPassages } from "./passageAnalysis";
import { septuagintAnalysis, type SeptuagintAnalysis } from "./septuagintAnalysis";

export interface GreekAnalysis {
  /** A parsed file of the analysis release by relative path, shared while it succeeds. */
  loadAnalysisFile(relativePath: string): Promise<unknown>;
  passageAnalysis(ranges: readonly ReferenceRange[]): Promise<readonly AnalysisSegment[]>;
  lemma(lemmaId: string): Promise<LemmaFile>;
  dictionaryEntry(strongs: string): Promise<DictionaryEntry | null>;
  resolveOccurrences<R extends OccurrenceRow>(rows: readonly R[]): Promise<ResolvedOccurrence<R>[]>;
}

export interface GreekAnalysisOptions {
  readonly fetch?: ContentFetch;
  readonly profile?: ReleaseProfile;
  /** The N1904 passages the analysis is matched against; default the run's N1904 provider. */
  readonly text?: TextPassages;
  readonly septuagint?: SeptuagintAnalysis;
}

export function createGreekAnalysis(options: GreekAnalysisOptions = {}): GreekAnalysis {
  const profile = options.profile ?? releaseProfile;
  const files = new AnalysisFiles(analysisRelease(profile), options.fetch);
  const septuagint = () => options.septuagint ?? septuagintAnalysis(profile);
  const text = () => options.text ?? editionProvider(ANALYSIS_EDITION_ID);
  return {
    loadAnalysisFile: (relativePath) => files.load(relativePath),
    passageAnalysis: async (ranges) => passageAnalysis(ranges, files, text(), septuagint()),
    lemma: async (lemmaId) => loadLemma(lemmaId, files, septuagint()),
    dictionaryEntry: async (strongs) => loadDictionaryEntry(strongs, files),
    resolveOccurrences: async (rows) => resolveOccurrences(rows, files, septuagint()),
  };
}

let shared: GreekAnalysis | null = null;

/** The run's Greek analysis over the packaged content. */
export function greekAnalysis(): GreekAnalysis {
  shared ??= createGreekAnalysis();
  return shared;
}
