// The study buttons of a source chapter (Greek, Hebrew): which study the address opens and the
// addresses that open and close one (history replacements).
import { isOldTestament } from "../../scripture/canon";
import { joinAddress } from "../../reader/readerAddress";

export type SourceStudyMode = "greek" | "hebrew";

export interface SourceStudyOffer {
  readonly book: string;
  readonly offersGreek: boolean;
}

export const offersHebrew = ({ book }: SourceStudyOffer): boolean => isOldTestament(book);

/** The study the address keeps open: Hebrew for `panel=hebrew` in the first 39 books; Greek for `panel=greek` or `parallel=1`. */
export function openSourceStudy(params: URLSearchParams, offer: SourceStudyOffer): SourceStudyMode | null {
  if (params.get("panel") === "hebrew" && offersHebrew(offer)) return "hebrew";
  if (offer.offersGreek && (params.get("panel") === "greek" || params.get("parallel") === "1")) return "greek";
  return null;
}

/** Opening writes `panel` and drops `parallel`; closing (null) drops `panel`, `parallel` and the selected words. */
export function sourceStudyAddress(pathname: string, search: string, mode: SourceStudyMode | null): string {
  const params = new URLSearchParams(search);
  params.delete("parallel");
  if (mode !== null) {
    params.set("panel", mode);
  } else {
    for (const name of ["panel", "token", "hebrewToken"]) params.delete(name);
  }
  return joinAddress(pathname, params);
}
