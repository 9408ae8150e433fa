// The run's Septuagint: the canonical and research files behind passage analysis, lemma files,
// source verses, search books and lemma occurrences. Installed into the Greek analysis seam.
import type { ContentFetch } from "../../content/loadDocument";
import { releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import type { GreekAnalysis } from "../greekAnalysis";
import { greekAnalysis } from "../greekAnalysis";
import { installSeptuagintAnalysis, type SeptuagintAnalysis } from "../septuagintAnalysis";
import { installSeptuagintSourceVerses } from "../englishSeptuagint/greekContext";
import { analysisError } from "../analysisMessages";
import { CanonicalFiles } from "./canonicalFiles";
import { highlightOccurrences, lemmaOccurrences, type LemmaOccurrence, type OccurrenceSide, type OccurrenceSpan } from "./lemmaOccurrences";
import { septuagintPassage } from "./passageSegments";
import { ResearchFiles, type LemmaIndexEntry } from "./researchFiles";
import { septuagintLemma } from "./septuagintLemma";
import { SEPTUAGINT_MESSAGES } from "./septuagintMessages";
import { septuagintRelease } from "./septuagintRelease";

export interface Septuagint extends SeptuagintAnalysis {
  /** Null when this build holds no research release. */
  readonly research: ResearchFiles | null;
  unpaired(): ReturnType<CanonicalFiles["segments"]>;
  occurrences(entry: LemmaIndexEntry, side: OccurrenceSide): Promise<LemmaOccurrence[]>;
  highlight(rows: readonly LemmaOccurrence[], side: OccurrenceSide): Promise<OccurrenceSpan[]>;
}

export interface SeptuagintOptions {
  readonly profile?: ReleaseProfile;
  readonly fetch?: ContentFetch;
  /** The New Testament side of occurrences; default the run's Greek analysis. */
  readonly analysis?: () => Pick<GreekAnalysis, "lemma" | "resolveOccurrences">;
}

export function createSeptuagint(options: SeptuagintOptions = {}): Septuagint {
  const release = septuagintRelease(options.profile ?? releaseProfile);
  const canonical = new CanonicalFiles(release, options.fetch);
  const research = release.research === null ? null : new ResearchFiles(release.research, canonical, options.fetch);
  const analysis = options.analysis ?? greekAnalysis;
  const needResearch = (): ResearchFiles => {
    if (research === null) throw analysisError(SEPTUAGINT_MESSAGES.researchLoad);
    return research;
  };
  return {
    research,
    passageAnalysis: async (ranges) => septuagintPassage(ranges, canonical),
    lemma: async (lemmaId) => septuagintLemma(lemmaId, canonical),
    chapterSegments: async (path) => canonical.segments(path),
    unpaired: async () => canonical.segments("unpaired.json"),
    occurrences: async (entry, side) => lemmaOccurrences(entry, side, needResearch(), analysis()),
    highlight: async (rows, side) => highlightOccurrences(rows, side, needResearch(), analysis()),
  };
}

let shared: Septuagint | null = null;

/** The run's Septuagint over the packaged content. */
export function septuagint(): Septuagint {
  shared ??= createSeptuagint();
  return shared;
}

/**
 * Puts the run's Septuagint behind the Greek analysis seam (which checks the build holds it) and,
 * when the research release is packaged, its source verses behind the LXX2012 Greek context.
 */
export function installSeptuagint(run: () => Septuagint = septuagint): void {
  installSeptuagintAnalysis({
    passageAnalysis: (ranges) => run().passageAnalysis(ranges),
    lemma: (id) => run().lemma(id),
    chapterSegments: (path) => run().chapterSegments(path),
  });
  const research = run().research;
  if (research === null) return;
  installSeptuagintSourceVerses({
    bookVerses: (bookId) => research.book(bookId),
    sourceVerse: async (sourceRef) => (await research.sourceVerse(sourceRef)).segment,
  });
}
