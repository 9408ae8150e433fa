// LXX2012 book names, the passage-or-search box and verse coverage.
import { SOURCE_NAVIGATION_MESSAGES } from "../../hebrew/sourceNavigation";
import type { PassageBookGroup } from "../../hebrew/SourcePassagePopup";
import { aliasKey, bookByCode } from "../../scripture/canon";
import type { Lxx2012BookRow, Lxx2012Chapter, Lxx2012Verse } from "./lxx2012Documents";

const OWN_DISPLAY_NAMES: Readonly<Record<string, string>> = {
  S3Y: "Prayer of Azariah and Song of the Three",
  MAN: "Prayer of Manasseh",
  LJE: "Letter of Jeremiah",
  "1ES": "1 Esdras",
};

/** The reader's name of a book: its own name, the canon table's name, else the edition's title. */
export function lxx2012DisplayName(code: string, editionName?: string): string {
  return OWN_DISPLAY_NAMES[code] ?? bookByCode(code)?.name ?? editionName ?? code;
}

/** The passage selector's label: Psalms says that it holds Psalm 151. */
export function passageOptionLabel(row: Lxx2012BookRow): string {
  const name = lxx2012DisplayName(row.code, row.name);
  return row.code === "PSA" ? `${name} (including Psalm 151)` : name;
}

/** The passage selector's two groups, each in manifest order. */
export function passageGroups(books: readonly Lxx2012BookRow[]): PassageBookGroup[] {
  const group = (label: string, apocrypha: boolean) => ({
    label,
    books: books.filter((row) => row.apocrypha === apocrypha).map((row) => ({ code: row.code, name: passageOptionLabel(row), chapters: row.chapters })),
  });
  return [group("Old Testament", false), group("Apocrypha", true)];
}

export type Lxx2012Input =
  | { readonly kind: "reference"; readonly book: string; readonly chapter: number; readonly verse?: number }
  | { readonly kind: "search"; readonly query: string }
  | { readonly kind: "error"; readonly message: string };

const REFERENCE = /^(.*\p{L}.*?)\s*(\d+)(?::(\d+))?$/u;

function names(row: Lxx2012BookRow): string[] {
  return [row.code, row.name, lxx2012DisplayName(row.code, row.name), ...(bookByCode(row.code)?.aliases ?? [])];
}

/** A name, a chapter and an optional verse is a reference into a book of the manifest; else a search. */
export function readLxx2012Input(input: string, books: readonly Lxx2012BookRow[]): Lxx2012Input {
  const text = input.trim();
  const match = REFERENCE.exec(text);
  if (match === null) return { kind: "search", query: text };
  const key = aliasKey(match[1]!);
  const row = books.find((entry) => names(entry).some((name) => aliasKey(name) === key));
  if (row === undefined) return { kind: "error", message: SOURCE_NAVIGATION_MESSAGES.noBook };
  return { kind: "reference", book: row.code, chapter: Number(match[2]), ...(match[3] !== undefined ? { verse: Number(match[3]) } : {}) };
}

/** The verse entry that covers a number (an entry can span several). */
export function verseCovering(chapter: Lxx2012Chapter, verse: number): Lxx2012Verse | undefined {
  return chapter.verses.find((entry) => entry.verse <= verse && verse <= entry.endVerse);
}
