// Searching the explorer index and the study list: one folding for query and text, each row
// folded once per load, then a substring scan.
import type { HebrewStudyArticle, LemmaIndexRow } from "../corpusDocuments";
import type { LexiconIndexRow } from "../hebrewLexicon";
import { foldSearchText } from "../hebrewSearch";

const COMBINING_MARK = /\p{M}/gu;

/** The source search folding, then NFD with every combining mark removed. */
export function foldExplorerText(text: string): string {
  return foldSearchText(text).normalize("NFD").replace(COMBINING_MARK, "");
}

export interface ExplorerRow {
  readonly lemma: LemmaIndexRow;
  readonly dictionary: LexiconIndexRow | undefined;
}

const studyWords = (study: HebrewStudyArticle): string[] => [study.slug, study.transliteration ?? "", study.description ?? "", study.headword ?? ""];

/**
 * The lemma rows with their dictionary rows, searchable by key, form, dictionary headword,
 * transliteration and gloss, and the words of every study with that key. Rows are folded on the
 * first search, once.
 */
export class ExplorerIndex {
  readonly rows: readonly ExplorerRow[];
  private folded: string[] | null = null;
  private readonly studiesByKey = new Map<string, HebrewStudyArticle[]>();

  constructor(lemmas: readonly LemmaIndexRow[], studies: readonly HebrewStudyArticle[], dictionary: readonly LexiconIndexRow[] | null) {
    const byKey = new Map((dictionary ?? []).map((row) => [row.key, row]));
    this.rows = lemmas.map((lemma) => ({ lemma, dictionary: byKey.get(lemma.key) }));
    for (const study of studies) {
      for (const key of new Set(study.keys)) this.studiesByKey.set(key, [...(this.studiesByKey.get(key) ?? []), study]);
    }
  }

  private rowText({ lemma, dictionary }: ExplorerRow): string {
    const words = [lemma.key, lemma.form];
    if (dictionary !== undefined) words.push(dictionary.headword, dictionary.transliteration, dictionary.gloss);
    for (const study of this.studiesByKey.get(lemma.key) ?? []) words.push(...studyWords(study));
    return foldExplorerText(words.join(" "));
  }

  /** The rows whose text holds the query, in index order; every row for an empty query. */
  search(query: string): readonly ExplorerRow[] {
    const folded = foldExplorerText(query.trim());
    if (folded === "") return this.rows;
    this.folded ??= this.rows.map((row) => this.rowText(row));
    const { rows, folded: texts } = this;
    const hits: ExplorerRow[] = [];
    for (let index = 0; index < texts.length; index++) if (texts[index]!.includes(folded)) hits.push(rows[index]!);
    return hits;
  }
}

const collator = new Intl.Collator();

/** The studies of a lemma page (by key) or of the list (by query), ordered by transliteration. */
export function keptStudies(studies: readonly HebrewStudyArticle[], filter: { readonly key?: string; readonly query?: string }): HebrewStudyArticle[] {
  const folded = foldExplorerText((filter.query ?? "").trim());
  const kept = studies.filter((study) => {
    if (filter.key !== undefined) return study.keys.includes(filter.key);
    if (folded === "") return true;
    return foldExplorerText([study.slug, study.headword ?? "", study.transliteration ?? "", study.description ?? "", ...study.keys].join(" ")).includes(folded);
  });
  return kept.sort((a, b) => collator.compare(a.transliteration ?? "", b.transliteration ?? ""));
}

export const GLOSS_LIMIT = 160;

/** The gloss cut to its first 160 characters, with "…" when it was longer. */
export function shortGloss(gloss: string): string {
  return gloss.length > GLOSS_LIMIT ? `${gloss.slice(0, GLOSS_LIMIT)}…` : gloss;
}
