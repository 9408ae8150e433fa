// The parallels view's state as its query string holds it, the address of a changed state, and the
// query ranges of the `passage` text.
import { ContentError } from "../../content/contentError";
import { EDITIONS } from "../../scripture/catalog";
import { parsePassage, type ReferenceRange } from "../../scripture/references";
import { readPageNumber } from "../libraryRoute";
import { inGospel } from "./parallelsIndex";

export const DEFAULT_PARALLEL_EDITION = "BSB";
/** Editions a reading can be shown in: the English editions of the catalog. */
export const PARALLEL_EDITIONS = EDITIONS.filter((edition) => edition.language === "en");

export const GOSPEL_ONLY_MESSAGE = "Choose a reference within Matthew, Mark, Luke or John.";

export interface ParallelsState {
  /** The reference list text; also the first text of the reference box. */
  readonly passage: string;
  /** The heading filter as typed. */
  readonly q: string;
  /** The record id of the open reading; empty when none. */
  readonly parallel: string;
  /** An English edition of the catalog; anything else reads as BSB. */
  readonly edition: string;
  /** At least 1; capped by the page count when shown. */
  readonly page: number;
}

export function readParallelsState(query: string): ParallelsState {
  const params = new URLSearchParams(query);
  const edition = params.get("parallelEdition");
  return {
    passage: params.get("passage") ?? "",
    q: params.get("q") ?? "",
    parallel: params.get("parallel") ?? "",
    edition: PARALLEL_EDITIONS.some((entry) => entry.editionId === edition) ? (edition as string) : DEFAULT_PARALLEL_EDITION,
    page: readPageNumber(params.get("page")),
  };
}

/** `view`, then `passage`, `q`, `parallel`, `parallelEdition` and `page`, each only when not empty (`page` when not 1). */
export function parallelsStateAddress(state: ParallelsState): string {
  const params = new URLSearchParams({ view: "parallels" });
  if (state.passage !== "") params.append("passage", state.passage);
  if (state.q !== "") params.append("q", state.q);
  if (state.parallel !== "") params.append("parallel", state.parallel);
  if (state.edition !== "") params.append("parallelEdition", state.edition);
  if (state.page !== 1) params.append("page", String(state.page));
  return `/library?${params.toString()}`;
}

export type QueryRanges = { readonly ranges: readonly ReferenceRange[]; readonly error: null } | { readonly ranges: readonly []; readonly error: string };

/** No ranges for an empty text; else the parsed ranges, or the sentence saying why there are none. */
export function queryRanges(passage: string): QueryRanges {
  if (passage === "") return { ranges: [], error: null };
  let ranges: ReferenceRange[];
  try {
    ranges = parsePassage(passage);
  } catch (error) {
    if (error instanceof ContentError) return { ranges: [], error: error.message };
    throw error;
  }
  if (!ranges.every((range) => inGospel(range.start) && inGospel(range.end))) return { ranges: [], error: GOSPEL_ONLY_MESSAGE };
  return { ranges, error: null };
}
