// The Hebrew part of the release profile: books and verses of each source edition counted from
// its book files, the book files' codes, and the article count of the Hebrew studies index. Imported by
// write-release-profile.mjs.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

export const ORIGINAL_LANGUAGES_RELEASE = "original-languages-2026-10-09-v1";
export const HEBREW_STUDIES_RELEASE = "hebrew-studies-2026-11-07-v5";
const SOURCE_EDITIONS = ["WLC", "CVUL"];

// The full release: figures the conformance check compares.
const FULL_EDITIONS = { WLC: { books: 39, verses: 23213 }, CVUL: { books: 73, verses: 35810 } };
const FULL_STUDIES = 250;
// The Vulgate's source joins these verses with the next one in every state since 2017, so a tree
// may be one verse short of the full figure when exactly these joins account for it.
const CVUL_JOINED_VERSES = [
  { book: "2CO", chapter: 1, verse: 23, joins: 24 },
  { book: "JHN", chapter: 11, verse: 56, joins: 57 },
];

export const editionCountKey = (editionId) => `corpus/${ORIGINAL_LANGUAGES_RELEASE}/${editionId}`;
export const studiesCountKey = `qv/${HEBREW_STUDIES_RELEASE}`;

const editionDir = (tree, editionId) => join(tree, "corpus", ORIGINAL_LANGUAGES_RELEASE, editionId);

/** Codes of the edition's book files, in name order. */
function bookCodes(editionDir) {
  const dir = join(editionDir, "books");
  if (!existsSync(dir)) return [];
  return readdirSync(dir)
    .map((name) => /^([A-Z0-9]{3})\.json$/.exec(name)?.[1])
    .filter(Boolean)
    .sort();
}

const readBooks = (editionDir) => bookCodes(editionDir).map((code) => JSON.parse(readFileSync(join(editionDir, "books", `${code}.json`), "utf8")));

/** Book file codes of each source edition the tree holds (the reader asks for them with the manifest). */
export function hebrewSourceBooks(tree) {
  const books = {};
  for (const editionId of SOURCE_EDITIONS) {
    const codes = bookCodes(editionDir(tree, editionId));
    if (codes.length > 0) books[editionId] = codes;
  }
  return books;
}

const verseTotal = (book) => (Array.isArray(book.chapters) ? book.chapters : []).reduce((sum, chapter) => sum + (Array.isArray(chapter.verses) ? chapter.verses.length : 0), 0);

/** Books and verses per source edition and the studies article count, as profile counts. */
export function hebrewCounts(tree) {
  const counts = {};
  for (const editionId of SOURCE_EDITIONS) {
    const books = readBooks(editionDir(tree, editionId));
    if (books.length === 0) continue;
    counts[editionCountKey(editionId)] = { books: books.length, verses: books.reduce((sum, book) => sum + verseTotal(book), 0) };
  }
  const studies = join(tree, "qv", HEBREW_STUDIES_RELEASE, "index.json");
  if (existsSync(studies)) {
    const index = JSON.parse(readFileSync(studies, "utf8"));
    counts[studiesCountKey] = { articleCount: Array.isArray(index.articles) ? index.articles.length : 0 };
  }
  return counts;
}

/** The joined verses the tree's Vulgate shows: each is the last verse of its chapter. */
function joinedVersesPresent(tree) {
  const dir = join(tree, "corpus", ORIGINAL_LANGUAGES_RELEASE, "CVUL", "books");
  return CVUL_JOINED_VERSES.every(({ book, chapter, verse, joins }) => {
    const file = join(dir, `${book}.json`);
    if (!existsSync(file)) return false;
    const found = JSON.parse(readFileSync(file, "utf8")).chapters?.find((entry) => entry.chapter === chapter);
    const numbers = (found?.verses ?? []).map((entry) => entry.verse);
    return numbers.includes(verse) && !numbers.includes(joins);
  });
}

/** Differences between the Hebrew families of a full tree and the full release's figures. */
export function hebrewConformanceProblems(profile, tree, expect) {
  for (const [editionId, full] of Object.entries(FULL_EDITIONS)) {
    const counts = profile.counts[editionCountKey(editionId)];
    expect(`${editionId} books`, counts?.books, full.books);
    const joinedShort = editionId === "CVUL" && counts?.verses === full.verses - 1 && joinedVersesPresent(tree);
    if (!joinedShort) expect(`${editionId} verses`, counts?.verses, full.verses);
  }
  expect(`${HEBREW_STUDIES_RELEASE} articles`, profile.counts[studiesCountKey]?.articleCount, FULL_STUDIES);
}
