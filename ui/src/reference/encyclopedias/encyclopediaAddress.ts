// The encyclopedia browser's address: its parameters as written, the address built from them, and
// what the browser derives from them (letter filter, page, the way back, links to entries).
export const ENCYCLOPEDIAS_ADDRESS = "/library?view=encyclopedias";

export interface EncyclopediaQuery {
  readonly work: string;
  readonly entry: string;
  readonly q: string;
  readonly letter: string;
  readonly page: string;
  readonly browseWork: string;
}

const PARAMETERS = ["work", "entry", "q", "letter", "page", "browseWork"] as const;
/** The work filter value that means both works. */
export const ALL_WORKS = "all";
export const ALL_LETTERS = "all";
const LETTER_OR_PREFIX = /^[A-Z]{1,2}$/;
const DECIMAL_NUMBER = /^\d+(\.\d+)?$/;

export function readEncyclopediaQuery(query: string): EncyclopediaQuery {
  const parameters = new URLSearchParams(query);
  const text = (name: (typeof PARAMETERS)[number]) => parameters.get(name) ?? "";
  return { work: text("work"), entry: text("entry"), q: text("q"), letter: text("letter"), page: text("page"), browseWork: text("browseWork") };
}

/** The browser's address with the changes applied: the non-empty parameters in a fixed order. */
export function encyclopediaAddress(current: EncyclopediaQuery, changes: Partial<EncyclopediaQuery> = {}): string {
  const next = { ...current, ...changes };
  const parameters = new URLSearchParams({ view: "encyclopedias" });
  for (const name of PARAMETERS) if (next[name] !== "") parameters.append(name, next[name]);
  return `/library?${parameters.toString()}`;
}

/** The letter or two-letter prefix that filters the index; null when none applies. */
export function letterFilter(query: EncyclopediaQuery): string | null {
  if (query.letter === ALL_LETTERS) return null;
  if (LETTER_OR_PREFIX.test(query.letter)) return query.letter;
  return query.q === "" && query.entry === "" ? "A" : null;
}

/** The one letter whose catalog files serve the index, or null when it needs the full catalog. */
export function catalogLetter(query: EncyclopediaQuery): string | null {
  if (query.q !== "" || query.entry !== "") return null;
  return letterFilter(query)?.charAt(0) ?? null;
}

/** The page asked for: a positive whole number, anything else 1 (the view caps it at the last). */
export function requestedPage(query: EncyclopediaQuery): number {
  if (!DECIMAL_NUMBER.test(query.page)) return 1;
  const value = Number(query.page);
  // However large, a whole number asks for the last page.
  return Number.isInteger(value) && value >= 1 ? Math.min(value, Number.MAX_SAFE_INTEGER) : 1;
}

/** The index an article was opened from: `work` back to `browseWork` ("all": both works). */
export function backAddress(query: EncyclopediaQuery): string {
  const work = query.browseWork === "" ? query.work : query.browseWork === ALL_WORKS ? "" : query.browseWork;
  return encyclopediaAddress(query, { entry: "", browseWork: "", work });
}

/**
 * An entry opened from the index: the index's own parameters stay, so that the way back leads to
 * the same list, and `browseWork` remembers its work filter ("all" for both works).
 */
export function entryAddress(index: EncyclopediaQuery, work: string, id: string): string {
  return encyclopediaAddress(index, { work, entry: id, browseWork: index.work === "" ? ALL_WORKS : index.work });
}

/** The plain address of an entry, as links from other views carry it. */
export function plainEntryAddress(work: string, id: string): string {
  return encyclopediaAddress(readEncyclopediaQuery(""), { work, entry: id });
}

/** "Search full article text →": the full-text view, for one work and the query when there are. */
export function fullTextAddress(work: string, q: string): string {
  const parameters = new URLSearchParams({ view: "fulltext" });
  if (work !== "") parameters.append("collection", work);
  if (q !== "") parameters.append("q", q);
  return `/library?${parameters.toString()}`;
}
