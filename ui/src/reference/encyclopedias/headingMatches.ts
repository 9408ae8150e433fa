// Encyclopedia heading matches: article entries whose folded heading equals (exact mode) or begins
// with (prefix mode) one of the given terms. The full catalog they read is loaded once per run.
import { PendingValue } from "../../content/pendingCache";
import { referenceRelease, type ReferenceRelease } from "../annotations/referenceRelease";
import { foldHeading, loadEncyclopediaCatalog, type CatalogEntry, type EncyclopediaCatalog } from "./encyclopediaCatalog";

export type MatchMode = "prefix" | "exact";

export const MATCH_LIMITS: Readonly<Record<MatchMode, number>> = { prefix: 5, exact: 10 };
export const SUGGESTION_PAUSE_MS = 250;
const SHORTEST_TERM = 3;

/** The folded, trimmed terms of at least three characters. */
export function matchTerms(terms: readonly string[]): string[] {
  return terms.map((term) => foldHeading(term).trim()).filter((term) => term.length >= SHORTEST_TERM);
}

/** For each work in catalog order, its matching articles in catalog order; the first 5 or 10. */
export function headingMatches(catalog: EncyclopediaCatalog, folded: readonly string[], mode: MatchMode): CatalogEntry[] {
  const matches: CatalogEntry[] = [];
  if (folded.length === 0) return matches;
  const limit = MATCH_LIMITS[mode];
  const fits = mode === "prefix" ? (title: string) => folded.some((term) => title.startsWith(term)) : (title: string) => folded.includes(title);
  for (const work of catalog.works) {
    for (const entry of work.entries) {
      if (entry.kind !== "article" || !fits(entry.folded)) continue;
      matches.push(entry);
      if (matches.length === limit) return matches;
    }
  }
  return matches;
}

/** The full catalog for heading matches, shared by the run; a failure is forgotten. */
export function createSharedCatalog(release: () => ReferenceRelease = referenceRelease): () => Promise<EncyclopediaCatalog> {
  const value = new PendingValue<EncyclopediaCatalog>();
  return () => value.get(() => loadEncyclopediaCatalog(release()));
}

export const sharedFullCatalog = createSharedCatalog();
