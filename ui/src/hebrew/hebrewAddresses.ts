// In-app addresses into the Hebrew views and the checks that guard return addresses.
import { bookByCode } from "../scripture/canon";

/** "<book name> C:V" for a `BOOK.C.V` reference; the code stands in for an unknown book. */
export function shortReferenceLabel(reference: string): string {
  const [code = "", chapter = "", verse = ""] = reference.split(".");
  return `${bookByCode(code)?.name ?? code} ${chapter}:${verse}`;
}

export function sourceReaderAddress(editionId: string, book: string, chapter = 1, verse?: number, tokenId?: string): string {
  let address = `/read/${book}/${chapter}?translation=${editionId}`;
  if (verse !== undefined) address += `&verses=${verse}`;
  if (tokenId !== undefined) address += `&word=${tokenId}`;
  return address;
}

export function hebrewExplorerAddress(key = "", returnTo = ""): string {
  const query = new URLSearchParams({ view: "hebrew" });
  if (key !== "") query.set("hebrew", key);
  const safeReturn = readerReturnCheck(returnTo);
  if (safeReturn !== "") query.set("returnTo", safeReturn);
  return `/library?${query.toString()}`;
}

const READER_PATH = /^\/read\/[A-Z0-9]+\/\d+\?/;
const PANEL_EDITIONS = new Set(["BSB", "BLB", "MSB", "YLT", "LXX2012", "CVUL"]);

/** A reader address that may be returned to from the explorer, without `explorer`; else "". */
export function readerReturnCheck(address: string): string {
  if (!READER_PATH.test(address)) return "";
  const mark = address.indexOf("?");
  const query = new URLSearchParams(address.slice(mark + 1));
  query.delete("explorer");
  const translation = query.get("translation");
  const kept = translation === "WLC" || (translation !== null && PANEL_EDITIONS.has(translation) && query.get("panel") === "hebrew");
  return kept ? `${address.slice(0, mark)}?${query.toString()}` : "";
}

/** An explorer address the source reader may link back to; else "". */
export function explorerReturnCheck(address: string): string {
  if (!address.startsWith("/library?")) return "";
  return new URLSearchParams(address.slice("/library?".length)).get("view") === "hebrew" ? address : "";
}
