// The parameters of the full-text view in the library address, and the addresses it builds.
import { LIBRARY_PATH } from "../collections";

export interface FulltextParams {
  readonly q: string;
  readonly collection: string;
  readonly searchBook: string;
  readonly page: number;
  /** A document id: the context reader is open. */
  readonly resource: string;
  /** Block number within the resource; NaN when the parameter is not a whole number. */
  readonly match: number;
}

/** The whole part of the numeric value, at least 1; anything else reads as 1. */
export function readSearchPage(text: string | null): number {
  const value = text === null || text.trim() === "" ? NaN : Number(text);
  return Number.isFinite(value) && value >= 1 ? Math.min(Math.trunc(value), Number.MAX_SAFE_INTEGER) : 1;
}

export function readFulltextParams(query: string): FulltextParams {
  const parameters = new URLSearchParams(query);
  const text = (name: string) => parameters.get(name) ?? "";
  const match = parameters.get("match");
  return {
    q: text("q"),
    collection: text("collection"),
    searchBook: text("searchBook"),
    page: readSearchPage(parameters.get("page")),
    resource: text("resource"),
    match: match === null ? 0 : /^\d+$/.test(match) ? Number(match) : NaN,
  };
}

const address = (parameters: URLSearchParams) => `${LIBRARY_PATH}?${parameters.toString()}`;

/** The current query string without `resource` and `match`. */
export function resultsAddress(query: string): string {
  const parameters = new URLSearchParams(query);
  parameters.delete("resource");
  parameters.delete("match");
  return address(parameters);
}

export type SearchChange = Partial<Record<"q" | "collection" | "searchBook" | "page", string>>;

/** A changed search: `view` set, the reader closed, each change set or removed when empty. */
export function searchAddress(query: string, changes: SearchChange): string {
  const parameters = new URLSearchParams(query);
  parameters.set("view", "fulltext");
  parameters.delete("resource");
  parameters.delete("match");
  for (const [name, value] of Object.entries(changes)) {
    if (value === undefined || value === "") parameters.delete(name);
    else parameters.set(name, value);
  }
  return address(parameters);
}

export function matchAddress(query: string, documentId: string, block: number): string {
  const parameters = new URLSearchParams(query);
  parameters.set("view", "fulltext");
  parameters.set("resource", documentId);
  parameters.set("match", String(block));
  return address(parameters);
}
