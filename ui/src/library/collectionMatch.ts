// Matching, order and the match text of the three collections the library index holds. Each
// entry's match text is normalised at most once per load; a query once per filtering.
import { transliterateGreek } from "../greek/transliteration";
import { compareReferences, displayPassage, parseReference } from "../scripture/references";
import type { ComparisonUnit, LemmaEntry, LibraryIndex, WordStudy } from "./libraryIndex";

/** An index entry with its normalised match text. */
export interface Searchable<T> {
  readonly entry: T;
  readonly matchText: string;
}

export interface LibraryCollections {
  readonly index: LibraryIndex;
  /** By canonical order of the first range's start. */
  readonly comparisons: readonly Searchable<ComparisonUnit>[];
  /** By transliteration. */
  readonly articles: readonly Searchable<WordStudy>[];
  /** By lemma in Greek collation. */
  readonly words: readonly Searchable<LemmaEntry>[];
  /** Book codes in which some comparison unit begins. */
  readonly coveredBooks: ReadonlySet<string>;
}

/** NFD, every combining mark removed, locale-aware lower case. */
export function normaliseForMatch(text: string): string {
  return text.normalize("NFD").replace(/\p{M}/gu, "").toLocaleLowerCase();
}

function matchText(fields: readonly string[]): string {
  return normaliseForMatch(fields.filter((field) => field !== "").join(" "));
}

export function comparisonMatchText(unit: ComparisonUnit): string {
  return matchText([unit.title, displayPassage(unit.ranges), unit.summary, unit.searchText]);
}

export function studyMatchText(study: WordStudy): string {
  const { title, headword, transliteration, gloss, description, category, tags } = study;
  return matchText([title, headword, transliteration, gloss, description, category, tags.join(" ")]);
}

export function lemmaMatchText(word: LemmaEntry): string {
  const definitions = word.definitions.flatMap((definition) => [definition.brief, definition.strongs]);
  return matchText([word.lemma, transliterateGreek(word.lemma), String(word.occurrenceCount), ...definitions]);
}

const studyCollator = new Intl.Collator();
const greekCollator = new Intl.Collator("el");

export function compareComparisons(a: ComparisonUnit, b: ComparisonUnit): number {
  return compareReferences(a.ranges[0].start, b.ranges[0].start);
}

export function compareStudies(a: WordStudy, b: WordStudy): number {
  return studyCollator.compare(a.transliteration, b.transliteration);
}

export function compareLemmas(a: LemmaEntry, b: LemmaEntry): number {
  return greekCollator.compare(a.lemma, b.lemma);
}

// The match text is made on the first search of the load and kept: pages without a query never
// pay for the transliteration of every lemma.
function searchable<T>(entries: readonly T[], order: (a: T, b: T) => number, text: (entry: T) => string): Searchable<T>[] {
  return [...entries].sort(order).map((entry) => {
    let matchText: string | undefined;
    return {
      entry,
      get matchText() {
        matchText ??= text(entry);
        return matchText;
      },
    };
  });
}

/** The index's collections in their order, each entry with its match text. */
export function prepareCollections(index: LibraryIndex): LibraryCollections {
  return {
    index,
    comparisons: searchable(index.comparisons, compareComparisons, comparisonMatchText),
    articles: searchable(index.articles, compareStudies, studyMatchText),
    words: searchable(index.words, compareLemmas, lemmaMatchText),
    coveredBooks: new Set(index.comparisons.map((unit) => parseReference(unit.ranges[0].start).book.code)),
  };
}

/** The entries whose match text contains the trimmed, normalised query; all of them for an empty query. */
export function filterByQuery<T>(entries: readonly Searchable<T>[], query: string): T[] {
  const needle = normaliseForMatch(query.trim());
  const kept = needle === "" ? entries : entries.filter((item) => item.matchText.includes(needle));
  return kept.map((item) => item.entry);
}
