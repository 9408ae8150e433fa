// Chapter steps through an edition's manifest, display names, and the passage-or-search box.
import { aliasKey, bookByCode } from "../scripture/canon";
import type { EditionBook, EditionManifest, ManifestBook } from "./corpusDocuments";
import { CORPUS_MESSAGES } from "./corpusRelease";

export const SOURCE_NAVIGATION_MESSAGES = {
  noBook: "That book is not included in this edition.",
  notAvailable: "That source reference is not available in this edition.",
} as const;

/** The manifest name without its parenthesised addition. */
export function plainBookName(name: string): string {
  return name.replace(/\s*\([^)]*\)\s*/g, " ").trim();
}

/** The book table's name, else the manifest name without its addition, else the code. */
export function sourceBookName(code: string, manifest?: EditionManifest): string {
  const known = bookByCode(code)?.name;
  if (known !== undefined) return known;
  const row = manifest?.books.find((book) => book.code === code);
  return row ? plainBookName(row.name) || code : code;
}

export interface ChapterStep {
  readonly book: string;
  readonly chapter: number;
}

/** The chapter before or after, across books, in manifest order; null at either end. */
export function neighbourSourceChapter(manifest: { readonly books: readonly Pick<ManifestBook, "code" | "chapters">[] }, book: string, chapter: number, step: 1 | -1): ChapterStep | null {
  const sequence = manifest.books.flatMap((entry) => entry.chapters.map((number) => ({ book: entry.code, chapter: number })));
  const index = sequence.findIndex((entry) => entry.book === book && entry.chapter === chapter);
  if (index < 0) return null;
  return sequence[index + step] ?? null;
}

const REFERENCE_INPUT = /^(.+?)\s*(\d+)(?::(\d+))?$/;

function bookMatches(row: ManifestBook, key: string): boolean {
  const names = [row.code, row.name, plainBookName(row.name), ...(bookByCode(row.code)?.aliases ?? [])];
  return names.some((name) => aliasKey(name) === key);
}

export type PassageInput =
  | { readonly kind: "reference"; readonly book: string; readonly chapter: number; readonly verse?: number }
  | { readonly kind: "search"; readonly query: string }
  | { readonly kind: "error"; readonly message: string };

/** A book name with a chapter and optional verse is a reference in this edition; anything else a search. */
export function readPassageInput(input: string, manifest: EditionManifest): PassageInput {
  const text = input.trim();
  const match = REFERENCE_INPUT.exec(text);
  if (match === null || !/\p{L}/u.test(match[1]!)) return { kind: "search", query: text };
  const key = aliasKey(match[1]!);
  const row = manifest.books.find((entry) => bookMatches(entry, key));
  if (row === undefined) return { kind: "error", message: SOURCE_NAVIGATION_MESSAGES.noBook };
  return { kind: "reference", book: row.code, chapter: Number(match[2]), ...(match[3] !== undefined ? { verse: Number(match[3]) } : {}) };
}

/** Whether the edition book holds the chapter (and verse). */
export function holdsSourceReference(book: EditionBook, chapter: number, verse?: number): boolean {
  const found = book.chapters.find((entry) => entry.chapter === chapter);
  return found !== undefined && (verse === undefined || found.verses.some((entry) => entry.verse === verse));
}

const SCOPED_MESSAGES: readonly string[] = [CORPUS_MESSAGES.bookNotIncluded, SOURCE_NAVIGATION_MESSAGES.noBook, SOURCE_NAVIGATION_MESSAGES.notAvailable, CORPUS_MESSAGES.chapterUnavailable];

/** On a partial tree, a refused book or chapter also says that only part is installed, and which. */
export function withScope(message: string, manifest: EditionManifest | undefined): string {
  const scope = manifest?.sampleScope;
  if (scope === undefined || !SCOPED_MESSAGES.includes(message)) return message;
  return [message, CORPUS_MESSAGES.partialTree, scope.note ?? ""].filter((part) => part !== "").join(" ");
}

/** The message of a failed load, scoped by the edition's manifest when that loads. */
export function scopedFailureMessage(manifest: () => Promise<EditionManifest>, error: unknown): Promise<string> {
  const message = error instanceof Error ? error.message : String(error);
  return manifest().then(
    (loaded) => withScope(message, loaded),
    () => message,
  );
}
