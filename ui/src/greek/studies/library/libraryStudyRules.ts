// Rules of the library's Greek word-study and lexicon pages: filters, counts, the definition
// summary and the checks of the files they read against the library index.
import type { LemmaDefinition, LemmaEntry, WordStudy } from "../../../library/libraryIndex";
import { buildLibraryAddress, DEFAULT_ROUTE } from "../../../library/libraryRoute";

export const LIBRARY_STUDY_TEXTS = {
  allCategories: "All categories",
  categoryFilter: "Topic category",
  noStudies: "No Greek word studies match these filters.",
  studiesHeading: "Calvenor commentary",
  studiesIntro: "Approved, article-length studies. Scripture quotations remain part of the authored commentary.",
  studyCard: "Greek word study",
  readStudy: "Read the study →",
  articleFailed: "The article could not be loaded.",
  articleMismatch: "The article does not match the released Library index.",
  backToStudies: "← Back to Greek Word Studies",
  articleEyebrow: "Calvenor Greek word study",
  articleDistinct: "Commentary is distinct from Scripture and dictionary data.",
  availabilityFilter: "Availability",
  allLemmas: "All indexed lemmas",
  withStudy: "Calvenor study available",
  lexiconHeading: "Dictionary and corpus data",
  lexiconIntro: "Indexed lemmas from the pinned Nestle 1904 analysis. Definitions describe possible meaning ranges; occurrence counts are edition-specific.",
  noLemmas: "No Greek lemmas match these filters.",
  studyBadge: "Word study available",
  multipleDefinitions: "Multiple source-numbered dictionary entries",
  noDefinition: "Dodson definition unavailable",
  occurrencesFailed: "The occurrence list could not be loaded.",
  occurrencesMismatch: "The occurrence list does not match the released Library index.",
  loadingOccurrences: "Loading occurrences…",
  lemmaEyebrow: "Greek lexicon and corpus data",
  meaningRange: "Meaning range",
  severalDefinitions: "Multiple source-numbered dictionary entries share this headword; open an occurrence for source-matched detail.",
  noneDefinition: "No unambiguous Dodson definition is available for this indexed lemma.",
  commentaryAvailable: "Calvenor commentary available",
  countsNote: "Counts use the pinned main reading only. The highlighted token opens in its verse-level Greek explorer; no English word alignment is implied.",
} as const;

export const WITH_STUDY = "with-study";
export const HITS_PER_PAGE = 30;

/** "<n> <singular>" or "<n> <plural>", with digit grouping. */
export function countText(count: number, singular: string, plural: string): string {
  return `${count.toLocaleString("en-US")} ${count === 1 ? singular : plural}`;
}

export function studyCategories(studies: readonly WordStudy[]): string[] {
  return [...new Set(studies.map((study) => study.category).filter((category) => category !== ""))].sort((a, b) => a.localeCompare(b));
}

export function studiesInCategory(studies: readonly WordStudy[], category: string): WordStudy[] {
  return category === "" ? [...studies] : studies.filter((study) => study.category === category);
}

export function lemmasOfKind(words: readonly LemmaEntry[], kind: string): LemmaEntry[] {
  return kind === WITH_STUDY ? words.filter((word) => word.articleSlugs.length > 0) : [...words];
}

/** The row's definition: the single brief, or what stands for several or none. */
export function definitionSummary(definitions: readonly LemmaDefinition[]): string {
  if (definitions.length === 1) return definitions[0]!.brief;
  return definitions.length > 1 ? LIBRARY_STUDY_TEXTS.multipleDefinitions : LIBRARY_STUDY_TEXTS.noDefinition;
}

/** The lemma whose entry lists the study, if any. */
export function lemmaOfStudy(words: readonly LemmaEntry[], slug: string): LemmaEntry | undefined {
  return words.find((word) => word.articleSlugs.includes(slug));
}

export function studiesOfLemma(studies: readonly WordStudy[], word: LemmaEntry): WordStudy[] {
  return word.articleSlugs.flatMap((slug) => studies.filter((study) => study.slug === slug));
}

export function occurrenceNote(textReleaseId: string): string {
  return `Unless individually labeled otherwise, occurrence counts are NFC-normalized lemma totals from the main reading of pinned Nestle 1904 (${textReleaseId}). Cognate lemmas, variant readings, the appended shorter ending, and two verses with unavailable analysis are excluded.`;
}

export function dodsonLine(strongs: string): string {
  return `Dodson Greek Lexicon (2010) · Strong’s ${strongs}. A dictionary meaning range is not an automatic interpretation of any passage.`;
}

/** The address of a study's library page, as bookmarks and links between studies give it. */
export function studyPageAddress(slug: string): string {
  return buildLibraryAddress(DEFAULT_ROUTE, { view: "articles", article: slug });
}

/** The address of a lemma's library page. */
export function lemmaPageAddress(lemmaId: string): string {
  return buildLibraryAddress(DEFAULT_ROUTE, { view: "lexicon", lemma: lemmaId });
}
