// The parameters of the Hebrew collection's address and the addresses it links to.
import { LIBRARY_PATH } from "../../library/collections";
import { hebrewStudyAddress, readPageNumber } from "../../library/libraryRoute";
import { hebrewExplorerAddress, readerReturnCheck } from "../hebrewAddresses";

export interface HebrewRoute {
  /** The lemma key of a lemma page, or "". */
  readonly hebrew: string;
  /** The explorer face: a lemma key is set or `words` is "1". */
  readonly explorer: boolean;
  readonly article: string;
  readonly q: string;
  readonly page: number;
  /** The return address once it passed the reader return check, or "". */
  readonly returnTo: string;
}

export function readHebrewRoute(query: string): HebrewRoute {
  const parameters = new URLSearchParams(query);
  const hebrew = parameters.get("hebrew") ?? "";
  return {
    hebrew,
    explorer: hebrew !== "" || parameters.get("words") === "1",
    article: parameters.get("article") ?? "",
    q: parameters.get("q") ?? "",
    page: readPageNumber(parameters.get("page")),
    returnTo: readerReturnCheck(parameters.get("returnTo") ?? ""),
  };
}

export const STUDY_LIST_ADDRESS = `${LIBRARY_PATH}?view=hebrew`;

export function explorerHomeAddress(returnTo: string): string {
  return `${hebrewExplorerAddress("", returnTo)}&words=1`;
}

/** The current query with some parameters changed; "" (or page 1) removes them. */
export function withParameters(query: string, changes: Readonly<Record<string, string | number>>): string {
  const parameters = new URLSearchParams(query);
  for (const [name, value] of Object.entries(changes)) {
    if (value === "" || (name === "page" && value === 1)) parameters.delete(name);
    else parameters.set(name, String(value));
  }
  return `${LIBRARY_PATH}?${parameters.toString()}`;
}

/** The list a study was opened from: the current query without `article`. */
export function studyListQuery(query: string): string {
  return hebrewStudyAddress(query, "").slice(`${LIBRARY_PATH}?`.length);
}
