// The English Septuagint part of the release profile: books and verses counted from the book files
// of the tree. Imported by write-release-profile.mjs.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

export const LXX2012_RELEASE = "lxx2012-2026-10-09-v2";
export const lxx2012CountKey = `corpus/${LXX2012_RELEASE}`;

// The full release: the figures the conformance check compares.
const FULL = { books: 54, verses: 28326 };

const verseTotal = (book) => (Array.isArray(book.chapters) ? book.chapters : []).reduce((sum, chapter) => sum + (Array.isArray(chapter.verses) ? chapter.verses.length : 0), 0);

/** Books and verses of the tree's LXX2012 book files, as a profile count; nothing without them. */
export function lxx2012Counts(tree) {
  const dir = join(tree, lxx2012CountKey, "books");
  if (!existsSync(dir)) return {};
  const books = readdirSync(dir)
    .filter((name) => /^[A-Z0-9]{3}\.json$/.test(name))
    .map((name) => JSON.parse(readFileSync(join(dir, name), "utf8")));
  return { [lxx2012CountKey]: { books: books.length, verses: books.reduce((sum, book) => sum + verseTotal(book), 0) } };
}

export function lxx2012ConformanceProblems(profile, expect) {
  expect(`${lxx2012CountKey} books`, profile.counts[lxx2012CountKey]?.books, FULL.books);
  expect(`${lxx2012CountKey} verses`, profile.counts[lxx2012CountKey]?.verses, FULL.verses);
}
