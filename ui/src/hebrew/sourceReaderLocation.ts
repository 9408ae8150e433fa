// The source reader's state as its address holds it, and the addresses its moves lead to.
import { explorerReturnCheck, sourceReaderAddress } from "./hebrewAddresses";
import type { SourceEditionId } from "./corpusRelease";

export interface SourceReaderLocation {
  readonly edition: SourceEditionId;
  readonly book: string;
  readonly chapter: number;
  readonly verse?: number;
  readonly word?: string;
  readonly analysis: boolean;
  readonly parallel: boolean;
  readonly panel: string;
  /** A valid explorer return address, else "". */
  readonly explorer: string;
}

const POSITIVE = /^[1-9]\d*$/;

/** Reads `/read/<BOOK>/<chapter>?…`; missing parts mean Genesis 1, any translation but CVUL the WLC. */
export function parseSourceReaderLocation(pathname: string, search: string): SourceReaderLocation {
  const [, , book = "", chapter = ""] = pathname.split("/");
  const query = new URLSearchParams(search);
  const verse = query.get("verses") ?? "";
  const word = query.get("word") ?? "";
  return {
    edition: query.get("translation") === "CVUL" ? "CVUL" : "WLC",
    book: /^[A-Z0-9]{3}$/.test(book) ? book : "GEN",
    chapter: POSITIVE.test(chapter) ? Number(chapter) : 1,
    ...(POSITIVE.test(verse) ? { verse: Number(verse) } : {}),
    ...(word !== "" ? { word } : {}),
    analysis: query.get("hebrewView") === "analysis",
    parallel: query.get("parallel") === "1" || query.get("panel") === "compare",
    panel: query.get("panel") ?? "",
    explorer: explorerReturnCheck(query.get("explorer") ?? ""),
  };
}

/** Where a move leads: the chapter (and verse) keeping the open context and the analysis display. */
export function moveAddress(location: SourceReaderLocation, book: string, chapter: number, verse?: number): string {
  let address = sourceReaderAddress(location.edition, book, chapter, verse);
  if (location.parallel) address += "&parallel=1";
  if (location.edition === "WLC" && location.analysis) address += "&hebrewView=analysis";
  return address;
}

/** The current address with parameters set or removed (history replacements). */
export function withParameters(pathname: string, search: string, changes: Readonly<Record<string, string | null>>): string {
  const query = new URLSearchParams(search);
  for (const [name, value] of Object.entries(changes)) {
    if (value === null) query.delete(name);
    else query.set(name, value);
  }
  return `${pathname}?${query.toString()}`;
}
