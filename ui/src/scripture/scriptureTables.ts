// The book and edition tables of data/scripture-tables.json, the one copy that the interface, the
// release-profile script and the packer all read. Checked once on import, so a mistake in the file
// fails every build and test instead of drawing a wrong canon.
import tables from "../../../data/scripture-tables.json";

export type Testament = "OT" | "NT";
export type EditionLanguage = "en" | "grc";

export interface BookRow {
  /** USFM book identifier. */
  readonly code: string;
  readonly name: string;
  readonly osis: string;
  /** Names accepted in typed input besides code, name and OSIS name. */
  readonly aliases: readonly string[];
  readonly testament: Testament;
  /** Verse count of each chapter. */
  readonly verses: readonly number[];
}

/** An edition and the Scripture release it reads. */
export interface EditionRelease {
  readonly id: string;
  readonly releaseId: string;
}

export interface NewTestamentRelease extends EditionRelease {
  readonly language: EditionLanguage;
}

export interface ScriptureTables {
  /** The 66 books in canonical order, the Old Testament first. */
  readonly books: readonly BookRow[];
  /** The New Testament editions in catalog order. */
  readonly newTestament: readonly NewTestamentRelease[];
  readonly oldTestament: readonly EditionRelease[];
  /** Editions with readers of their own. */
  readonly source: readonly EditionRelease[];
}

const BOOK_CODE = /^[A-Z0-9]{3}$/;

function fail(reason: string): never {
  throw new Error(`scripture-tables.json: ${reason}`);
}

function record(value: unknown, what: string): Record<string, unknown> {
  if (typeof value !== "object" || value === null || Array.isArray(value)) fail(`${what} is not an object`);
  return value as Record<string, unknown>;
}

function list(value: unknown, what: string): readonly unknown[] {
  if (!Array.isArray(value)) fail(`${what} is not a list`);
  return value;
}

function text(value: unknown, what: string): string {
  if (typeof value !== "string" || value === "") fail(`${what} is not a text`);
  return value;
}

function readBook(value: unknown, index: number): BookRow {
  const row = record(value, `books[${index}]`);
  const code = text(row.code, `books[${index}].code`);
  if (!BOOK_CODE.test(code)) fail(`book code ${code} is not three capitals or digits`);
  const testament = row.testament;
  if (testament !== "OT" && testament !== "NT") fail(`${code} testament is neither OT nor NT`);
  const verses = list(row.verses, `${code} verses`).map((count) => {
    if (typeof count !== "number" || !Number.isInteger(count) || count < 1) fail(`${code} has a chapter without verses`);
    return count;
  });
  if (verses.length === 0) fail(`${code} has no chapters`);
  return {
    code,
    name: text(row.name, `${code} name`),
    osis: text(row.osis, `${code} osis`),
    aliases: list(row.aliases, `${code} aliases`).map((alias) => text(alias, `${code} alias`)),
    testament,
    verses,
  };
}

function readRelease(value: unknown, what: string): EditionRelease {
  const row = record(value, what);
  return { id: text(row.id, `${what}.id`), releaseId: text(row.releaseId, `${what}.releaseId`) };
}

function readNewTestament(value: unknown, what: string): NewTestamentRelease {
  const release = readRelease(value, what);
  const language = record(value, what).language;
  if (language !== "en" && language !== "grc") fail(`${release.id} language is neither en nor grc`);
  return { ...release, language };
}

function readReleases<Row extends EditionRelease>(value: unknown, what: string, read: (row: unknown, what: string) => Row): readonly Row[] {
  const releases = list(value, what).map((row, index) => read(row, `${what}[${index}]`));
  const ids = releases.map((release) => release.id);
  if (new Set(ids).size !== ids.length) fail(`${what} names an edition twice`);
  return releases;
}

/** The checked tables of the file's parsed text; throws naming the first fault. */
export function readScriptureTables(value: unknown): ScriptureTables {
  const file = record(value, "the file");
  const books = list(file.books, "books").map(readBook);
  const codes = books.map((book) => book.code);
  if (new Set(codes).size !== codes.length) fail("a book code appears twice");
  const firstNew = books.findIndex((book) => book.testament === "NT");
  if (firstNew >= 0 && books.slice(firstNew).some((book) => book.testament === "OT")) {
    fail("an Old Testament book follows the New Testament");
  }
  const editions = record(file.editions, "editions");
  return {
    books,
    newTestament: readReleases(editions.newTestament, "editions.newTestament", readNewTestament),
    oldTestament: readReleases(editions.oldTestament, "editions.oldTestament", readRelease),
    source: readReleases(editions.source, "editions.source", readRelease),
  };
}

export const SCRIPTURE_TABLES: ScriptureTables = readScriptureTables(tables);

/**
 * The rows of a release list in the file's order joined with the program's own record of each
 * edition; an edition on one side only is a fault of the build, named at once.
 */
export function joinReleases<Id extends string, Row extends EditionRelease, Details>(
  releases: readonly Row[],
  details: Readonly<Record<Id, Details>>,
  what: string,
): Array<{ id: Id; release: Row; details: Details }> {
  const known = Object.keys(details);
  const listed = releases.map((release) => release.id);
  const missing = known.filter((id) => !listed.includes(id));
  if (missing.length > 0) fail(`${what} lacks ${missing.join(", ")}`);
  return releases.map((release) => {
    if (!known.includes(release.id)) fail(`${what} names ${release.id}, which this program does not describe`);
    const id = release.id as Id;
    return { id, release, details: details[id] };
  });
}
