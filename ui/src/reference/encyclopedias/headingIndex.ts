// The heading index: article entries of the shown works kept by letter and query, ordered with an
// exact heading match first, and the two-letter prefixes of a letter. The catalog is put in order
// once; each query then only filters.
import type { CatalogEntry, EncyclopediaCatalog } from "./encyclopediaCatalog";
import { foldHeading } from "./encyclopediaCatalog";

export const INDEX_PAGE_SIZE = 100;

const titleCollator = new Intl.Collator("en");
const labelCollator = new Intl.Collator("en", { numeric: true });

/** Title (English collation), then work id, then label (numbers compared as numbers), then id. */
export function compareHeadings(a: CatalogEntry, b: CatalogEntry): number {
  return (
    titleCollator.compare(a.title, b.title) ||
    (a.work < b.work ? -1 : a.work > b.work ? 1 : 0) ||
    labelCollator.compare(a.label, b.label) ||
    (a.id < b.id ? -1 : a.id > b.id ? 1 : 0)
  );
}

const ordered = new WeakMap<EncyclopediaCatalog, readonly CatalogEntry[]>();

/** Every article of the catalog in heading order, computed once per catalog. */
export function articlesInHeadingOrder(catalog: EncyclopediaCatalog): readonly CatalogEntry[] {
  let list = ordered.get(catalog);
  if (list === undefined) {
    list = catalog.works.flatMap((work) => work.entries.filter((entry) => entry.kind === "article")).sort(compareHeadings);
    ordered.set(catalog, list);
  }
  return list;
}

export interface IndexFilter {
  /** A work id, or "" for both works. */
  readonly work: string;
  /** A letter or two-letter prefix, or null. */
  readonly letter: string | null;
  readonly q: string;
}

/** The headings the index lists, exact matches of the query first. */
export function indexHeadings(catalog: EncyclopediaCatalog, filter: IndexFilter): CatalogEntry[] {
  const prefix = filter.letter === null ? "" : foldHeading(filter.letter);
  const query = foldHeading(filter.q.trim());
  const exact: CatalogEntry[] = [];
  const rest: CatalogEntry[] = [];
  for (const entry of articlesInHeadingOrder(catalog)) {
    if (filter.work !== "" && entry.work !== filter.work) continue;
    if (!entry.folded.startsWith(prefix) || !entry.folded.includes(query)) continue;
    (query !== "" && entry.folded === query ? exact : rest).push(entry);
  }
  return exact.length === 0 ? rest : exact.concat(rest);
}

/** The distinct two-letter prefixes, in capitals and sorted, of the shown articles of a letter. */
export function subletters(catalog: EncyclopediaCatalog, work: string, letter: string): string[] {
  const initial = foldHeading(letter.charAt(0));
  const found = new Set<string>();
  for (const w of catalog.works) {
    if (work !== "" && w.id !== work) continue;
    for (const entry of w.entries) {
      if (entry.kind === "article" && entry.folded.startsWith(initial) && entry.folded.length >= 2) {
        found.add(entry.folded.slice(0, 2).toUpperCase());
      }
    }
  }
  return [...found].sort();
}
