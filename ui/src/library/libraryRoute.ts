// The library route: the parameters of a "/library" address that the shell reads, and the
// addresses built from it. Collection views read any further parameters themselves.
import { isLibraryViewId, LIBRARY_PATH, OVERVIEW_ADDRESS, type LibraryViewId } from "./collections";

export interface LibraryRoute {
  view: LibraryViewId;
  q: string;
  book: string;
  kind: string;
  category: string;
  page: number;
  article: string;
  lemma: string;
}

export const DEFAULT_ROUTE: Readonly<LibraryRoute> = Object.freeze({
  view: "overview",
  q: "",
  book: "",
  kind: "",
  category: "",
  page: 1,
  article: "",
  lemma: "",
});

const OLD_COMPARISON_PAGE = /^[1-9]\d*$/;
const DECIMAL_NUMBER = /^\d+(\.\d+)?$/;

// Addresses from before `view` existed name their collection by the parameters they carry.
function viewOfOlderAddress(parameters: URLSearchParams): LibraryViewId {
  const has = (name: string) => (parameters.get(name) ?? "") !== "";
  const blank = (name: string) => (parameters.get(name) ?? "").trim() === "";
  if (has("article")) return "articles";
  if (has("lemma")) return "lexicon";
  if (has("hebrew")) return "hebrew";
  if (!blank("q") || !blank("book") || !blank("kind") || OLD_COMPARISON_PAGE.test(parameters.get("page") ?? "")) {
    return "comparisons";
  }
  return "overview";
}

/** The page parameter as a whole number from 1 to the largest exact integer; 1 for anything else. */
export function readPageNumber(text: string | null): number {
  if (text === null || !DECIMAL_NUMBER.test(text)) return 1;
  const value = Number(text);
  return Number.isSafeInteger(value) && value >= 1 ? value : 1;
}

/** The route of a query string ("?view=lexicon&q=…" or without the "?"). */
export function readLibraryRoute(query: string): LibraryRoute {
  const parameters = new URLSearchParams(query);
  const given = parameters.get("view");
  let view: LibraryViewId;
  if (given !== null && isLibraryViewId(given)) view = given;
  else if (given === null) view = viewOfOlderAddress(parameters);
  else view = "overview";
  if (view === "overview") return { ...DEFAULT_ROUTE };
  const text = (name: string) => parameters.get(name) ?? "";
  return {
    view,
    q: text("q"),
    book: text("book"),
    kind: text("kind"),
    category: text("category"),
    page: readPageNumber(parameters.get("page")),
    article: text("article"),
    lemma: text("lemma"),
  };
}

/**
 * The address of the route with the changes applied. A change of view starts from the defaults;
 * each parameter is written only where its view uses it, in a fixed order, form-encoded.
 */
export function buildLibraryAddress(route: LibraryRoute, changes: Partial<LibraryRoute> = {}): string {
  const base = changes.view !== undefined && changes.view !== route.view ? DEFAULT_ROUTE : route;
  const next: LibraryRoute = { ...base, ...changes };
  if (next.view === "overview") return OVERVIEW_ADDRESS;
  const { view } = next;
  const parameters = new URLSearchParams({ view });
  if (next.q !== "") parameters.append("q", next.q);
  if (view === "comparisons" && next.book !== "") parameters.append("book", next.book);
  if ((view === "comparisons" || view === "lexicon") && next.kind !== "") parameters.append("kind", next.kind);
  if (view === "articles" && next.category !== "") parameters.append("category", next.category);
  if (next.page > 1) parameters.append("page", String(next.page));
  if ((view === "articles" || view === "hebrew") && next.article !== "") parameters.append("article", next.article);
  if (view === "lexicon" && next.lemma !== "") parameters.append("lemma", next.lemma);
  return `${LIBRARY_PATH}?${parameters.toString()}`;
}

/** The query string with `view` set to "hebrew" and `article` set to the slug (removed when empty). */
export function hebrewStudyAddress(query: string, slug: string): string {
  const parameters = new URLSearchParams(query);
  parameters.set("view", "hebrew");
  if (slug === "") parameters.delete("article");
  else parameters.set("article", slug);
  return `${LIBRARY_PATH}?${parameters.toString()}`;
}
