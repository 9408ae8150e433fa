// What an article shows around its text: related entries, the same base heading in the other work,
// and its alphabetical neighbours, all from the catalog.
import type { CatalogEntry, EncyclopediaCatalog, EncyclopediaWork } from "./encyclopediaCatalog";
import type { ArticleRedirect } from "./encyclopediaArticle";

export interface RelatedSource {
  readonly redirect: ArticleRedirect | null;
  /** The annotation file's `related` entries, once loaded. */
  readonly annotated: readonly { readonly work: string; readonly id: string }[];
}

function lookup(catalog: EncyclopediaCatalog, work: string, id: string): CatalogEntry | undefined {
  return catalog.works.find((candidate) => candidate.id === work)?.entries.find((entry) => entry.id === id);
}

/**
 * One entry per distinct id: the redirect's targets, the work's other entries with exactly the same
 * title, then the annotated related entries; ids the catalog lacks are left out.
 */
export function relatedEntries(catalog: EncyclopediaCatalog, entry: CatalogEntry, source: RelatedSource): CatalogEntry[] {
  const work = catalog.works.find((candidate) => candidate.id === entry.work);
  const candidates: Array<{ work: string; id: string }> = [
    ...(source.redirect?.targets ?? []).map((id) => ({ work: entry.work, id })),
    ...(work?.entries ?? []).filter((other) => other.title === entry.title && other.id !== entry.id),
    ...source.annotated,
  ];
  const seen = new Set<string>([`${entry.work}:${entry.id}`]);
  const result: CatalogEntry[] = [];
  for (const candidate of candidates) {
    const key = `${candidate.work}:${candidate.id}`;
    if (seen.has(key)) continue;
    seen.add(key);
    const found = lookup(catalog, candidate.work, candidate.id);
    if (found) result.push(found);
  }
  return result;
}

const TRAILING_PART = /\s*\([^()]*\)\s*$/;

/** A folded title without its trailing parenthesised part: "ab (1)" -> "ab". */
export function baseHeading(folded: string): string {
  return folded.replace(TRAILING_PART, "");
}

/** The other works' articles with the same base heading, with their work. */
export function sameBaseHeading(catalog: EncyclopediaCatalog, entry: CatalogEntry): Array<{ entry: CatalogEntry; work: EncyclopediaWork }> {
  const base = baseHeading(entry.folded);
  return catalog.works
    .filter((work) => work.id !== entry.work)
    .flatMap((work) => work.entries.filter((other) => other.kind === "article" && baseHeading(other.folded) === base).map((other) => ({ entry: other, work })));
}

export interface Neighbours {
  readonly previous: CatalogEntry | null;
  readonly next: CatalogEntry | null;
}

/** The entry's neighbours among its work's articles in catalog order; none for the front matter. */
export function neighbours(catalog: EncyclopediaCatalog, entry: CatalogEntry): Neighbours {
  const articles = catalog.works.find((work) => work.id === entry.work)?.entries.filter((other) => other.kind === "article") ?? [];
  const at = entry.kind === "article" ? articles.findIndex((other) => other.id === entry.id) : -1;
  if (at < 0) return { previous: null, next: null };
  return { previous: articles[at - 1] ?? null, next: articles[at + 1] ?? null };
}

/** The entry of a work, or undefined when the work or the entry is not in the catalog. */
export function findEntry(catalog: EncyclopediaCatalog, work: string, id: string): CatalogEntry | undefined {
  if (work !== "") return lookup(catalog, work, id);
  for (const candidate of catalog.works) {
    const found = lookup(catalog, candidate.id, id);
    if (found) return found;
  }
  return undefined;
}
