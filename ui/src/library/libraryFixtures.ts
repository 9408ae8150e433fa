// Small library index records for the tests of this folder.
import type { ComparisonUnit, LemmaEntry, LibraryIndex, WordStudy } from "./libraryIndex";

export function unit(id: string, start: string, changes: Partial<ComparisonUnit> = {}): ComparisonUnit {
  return {
    id,
    title: `Unit ${id}`,
    ranges: [{ start, end: start }],
    presentation: "comparison",
    publisherNoteCount: 0,
    relatedUnits: [],
    summary: "",
    searchText: "",
    ...changes,
  };
}

export function study(slug: string, changes: Partial<WordStudy> = {}): WordStudy {
  return {
    slug,
    title: slug,
    headword: "",
    subtitle: "",
    author: "Tavelin",
    url: `https://www.calvenor.invalid/studies/${slug}/`,
    snapshotDate: "2026-11-07",
    contentSha256: "0".repeat(64),
    transliteration: slug,
    gloss: "",
    description: "",
    category: "Prayer and Worship",
    tags: [],
    ...changes,
  };
}

export function word(lemma: string, changes: Partial<LemmaEntry> = {}): LemmaEntry {
  return {
    lemmaId: `id-${lemma}`,
    lemma,
    occurrenceCount: 1,
    firstOccurrence: { anchor: "MRK.14.36", tokenId: "MRK.14.36!3", surface: lemma },
    definitions: [],
    articleSlugs: [],
    ...changes,
  };
}

export function libraryIndex(parts: Partial<Pick<LibraryIndex, "comparisons" | "articles" | "words">>): LibraryIndex {
  const comparisons = parts.comparisons ?? [];
  const articles = parts.articles ?? [];
  const words = parts.words ?? [];
  return {
    comparisonCount: comparisons.length,
    articleCount: articles.length,
    lemmaCount: words.length,
    analysisReleaseId: "nestle-analysis-1.3-m3-v1",
    textReleaseId: "n1904-2026-09-05-m2-v1",
    lexicalReleaseId: "dodson-2010-v6",
    articleReleaseId: "qv-studies-2026-11-07-v9",
    comparisons,
    articles,
    words,
  };
}
