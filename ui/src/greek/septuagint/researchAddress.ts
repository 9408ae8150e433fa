// Addresses of the research view: its parameters, the checked return address and the links to
// a source verse, the same for the stand-alone page and the library view.
import type { SearchMode } from "./researchSearch";

export const GREEK_PATH = "/greek";
export const LIBRARY_RESEARCH_PATH = "/library?view=research";
const SEARCH_KEYS = ["q", "mode", "book", "pos", "form", "fold", "only", "page"] as const;
const ORIGIN = "https://orlenta.invalid";

export interface ResearchParameters {
  readonly q: string;
  readonly mode: SearchMode;
  /** A source book id, or "" for every book. */
  readonly book: string;
  readonly pos: string;
  readonly form: string;
  readonly fold: boolean;
  readonly only: boolean;
  readonly page: number;
  readonly verse: string | null;
  readonly token: string | null;
  readonly from: string | null;
}

const MODES: readonly SearchMode[] = ["text", "lemma", "morphology"];

export function readResearchParameters(search: string): ResearchParameters {
  const params = new URLSearchParams(search);
  const mode = params.get("mode") ?? "";
  const page = Number(params.get("page") ?? "1");
  return {
    q: params.get("q") ?? "",
    mode: (MODES as readonly string[]).includes(mode) ? (mode as SearchMode) : "text",
    book: params.get("book") ?? "genesis",
    pos: params.get("pos") ?? "",
    form: params.get("form") ?? "",
    fold: params.get("fold") === "1",
    only: params.get("only") === "1",
    page: Number.isFinite(page) ? page : 1,
    verse: params.get("verse"),
    token: params.get("token"),
    from: params.get("from"),
  };
}

/** The view's own path with every search parameter. */
export function searchAddress(viewPath: string, parameters: Omit<ResearchParameters, "verse" | "token" | "from">): string {
  const params = new URLSearchParams(viewPath.includes("?") ? viewPath.slice(viewPath.indexOf("?") + 1) : "");
  params.set("q", parameters.q);
  params.set("mode", parameters.mode);
  params.set("book", parameters.book);
  params.set("pos", parameters.pos);
  params.set("form", parameters.form);
  params.set("fold", parameters.fold ? "1" : "0");
  params.set("only", parameters.only ? "1" : "0");
  params.set("page", String(parameters.page));
  return `${viewPath.split("?")[0]}?${params.toString()}`;
}

/** `from` when it is one of the two research paths of this application, with only its search parameters; else /greek. */
export function returnAddress(from: string | null): string {
  if (from === null) return GREEK_PATH;
  let url: URL;
  try {
    url = new URL(from, ORIGIN);
  } catch {
    return GREEK_PATH;
  }
  const library = url.pathname === "/library" && url.searchParams.get("view") === "research";
  if (url.origin !== ORIGIN || !(url.pathname === GREEK_PATH || library)) return GREEK_PATH;
  const kept = new URLSearchParams(library ? { view: "research" } : {});
  for (const key of SEARCH_KEYS) {
    const value = url.searchParams.get(key);
    if (value !== null) kept.set(key, value);
  }
  const query = kept.toString();
  return query === "" ? url.pathname : `${url.pathname}?${query}`;
}

/** "← Back to Study Library": the library's research view with the return address's search. */
export function libraryReturnAddress(from: string | null): string {
  const back = new URL(returnAddress(from), ORIGIN);
  const kept = new URLSearchParams({ view: "research" });
  for (const key of SEARCH_KEYS) {
    const value = back.searchParams.get(key);
    if (value !== null) kept.set(key, value);
  }
  return `/library?${kept.toString()}`;
}

/** The research view of a source verse, inside the library or stand-alone. */
export function researchVerseAddress(sourceRef: string, from: string, inLibrary: boolean, token?: string): string {
  const params = new URLSearchParams(inLibrary ? { view: "research" } : {});
  params.set("verse", sourceRef);
  if (token !== undefined) params.set("token", token);
  params.set("from", from);
  return `${inLibrary ? "/library" : GREEK_PATH}?${params.toString()}`;
}
