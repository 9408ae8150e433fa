// Explore Greek's display choices: text or interlinear and the additional rows, kept in the
// address (history replace) and the rows also in local storage.
import { joinAddress } from "../../reader/readerAddress";
import { LOCAL_KEYS, readPreference, writePreference } from "../../shell/storage";

export const INTERLINEAR_ROWS = ["transliteration", "lemma", "strongs", "grammar"] as const;
export type InterlinearRow = (typeof INTERLINEAR_ROWS)[number];

export const ROW_LABELS: Readonly<Record<InterlinearRow, string>> = {
  transliteration: "Transliteration",
  lemma: "Lemma (standard form)",
  strongs: "Strong’s number",
  grammar: "Grammar",
};

/** Known row names in their fixed order; anything else is dropped. */
export function parseRows(value: string): readonly InterlinearRow[] {
  const names = new Set(value.split(",").map((name) => name.trim()));
  return INTERLINEAR_ROWS.filter((row) => names.has(row));
}

/** Rows from `greekRows` when present, else from storage. */
export function initialRows(params: URLSearchParams, stored: string | null): readonly InterlinearRow[] {
  const fromAddress = params.get("greekRows");
  return parseRows(fromAddress ?? stored ?? "");
}

export const isInterlinear = (params: URLSearchParams): boolean => params.get("greekView") === "interlinear";

/** The address with Explore Greek's display and selection written in. */
export function greekAddress(pathname: string, search: string, change: { token?: string | null; interlinear?: boolean; rows?: readonly InterlinearRow[] }): string {
  const params = new URLSearchParams(search);
  if (change.token !== undefined) {
    if (change.token === null) params.delete("token");
    else params.set("token", change.token);
  }
  if (change.interlinear !== undefined) {
    if (change.interlinear) params.set("greekView", "interlinear");
    else params.delete("greekView");
  }
  if (change.rows !== undefined) params.set("greekRows", change.rows.join(","));
  return joinAddress(pathname, params);
}

/** Writes the change into the address without a new history entry; rows go to storage too. */
export function replaceGreekAddress(change: Parameters<typeof greekAddress>[2]): void {
  const { pathname, search } = window.location;
  window.history.replaceState(window.history.state, "", greekAddress(pathname, search, change));
  if (change.rows !== undefined) writePreference(LOCAL_KEYS.interlinearRows, change.rows.join(","));
}

export function readDisplay(): { interlinear: boolean; rows: readonly InterlinearRow[] } {
  const params = new URLSearchParams(window.location.search);
  return { interlinear: isInterlinear(params), rows: initialRows(params, readPreference(LOCAL_KEYS.interlinearRows)) };
}
