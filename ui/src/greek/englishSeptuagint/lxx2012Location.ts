// The English Septuagint reader's state as its address holds it, and the addresses its moves lead to.
import { bookByCode } from "../../scripture/canon";
import { LXX2012_EDITION_ID } from "./lxx2012Documents";

export interface Lxx2012Location {
  readonly book: string;
  readonly chapter: number;
  /** The selected verse number; 0 = none. */
  readonly verse: number;
}

const PATH = /^\/read\/([A-Z0-9]{3})\/([1-9]\d*)$/;

/** `/read/<code>/<chapter>` (Genesis 1 when the path does not match) and `verses`. */
export function parseLxx2012Location(pathname: string, search: string): Lxx2012Location {
  const match = PATH.exec(pathname);
  const verse = new URLSearchParams(search).get("verses") ?? "";
  return { book: match?.[1] ?? "GEN", chapter: match ? Number(match[2]) : 1, verse: /^[1-9]\d*$/.test(verse) ? Number(verse) : 0 };
}

export function lxx2012Address(book: string, chapter: number, verse = 0): string {
  return `/read/${book}/${chapter}?translation=${LXX2012_EDITION_ID}${verse > 0 ? `&verses=${verse}` : ""}`;
}

/** A move that keeps an open study (Greek for `parallel=1`) and, within the book, `hebrewChapter`. */
export function keepStudyAddress(currentPathname: string, currentSearch: string, book: string, chapter: number, verse = 0): string {
  const current = new URLSearchParams(currentSearch);
  const panel = current.get("panel");
  const study = panel === "greek" || panel === "hebrew" ? panel : current.get("parallel") === "1" ? "greek" : null;
  let address = lxx2012Address(book, chapter, verse);
  if (study !== null) address += `&panel=${study}`;
  const hebrewChapter = current.get("hebrewChapter");
  if (hebrewChapter !== null && parseLxx2012Location(currentPathname, currentSearch).book === book) {
    address += `&hebrewChapter=${encodeURIComponent(hebrewChapter)}`;
  }
  return address;
}

/** Edition choice: chapter 1 of the book where the target has it (source editions by their manifest books, the others by the canon table), else Genesis 1. */
export function editionChoiceAddress(target: string, book: string, sourceBooks: readonly string[] | null): string {
  const has = sourceBooks !== null ? sourceBooks.includes(book) : bookByCode(book) !== undefined;
  return `/read/${has ? book : "GEN"}/1?translation=${target}`;
}
