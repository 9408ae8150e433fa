// A small LXX2012 tree for tests: Genesis with a preface, notes, heading notes, a verse spanning two
// numbers and a label without main text; Nehemiah; Joel; the Prayer of Azariah among the Apocrypha.
import type { ReleaseProfile } from "../../content/releaseProfile";
import { LXX2012_RELEASE_ID, type Lxx2012Book, type Lxx2012Verse } from "./lxx2012Documents";

const verse = (number: number, text: string, extra: Partial<Lxx2012Verse> = {}): Lxx2012Verse => ({
  verse: number,
  endVerse: number,
  label: String(number),
  parts: [{ kind: "text", text }],
  notes: [],
  text,
  textState: "present",
  ...extra,
});

export const FIXTURE_BOOKS: readonly Lxx2012Book[] = [
  {
    code: "GEN",
    name: "Genesis",
    preface: ["The first book of Moses."],
    otherNotes: [{ id: "n0", text: "Called Genesis in the Greek." }],
    chapters: [
      {
        chapter: 1,
        headings: ["The Creation"],
        headingNotes: [{ id: "h1", text: "A heading supplied by the publisher." }],
        verses: [
          { ...verse(1, "In the beginning God made the heaven and the earth."), notes: [{ id: "v1", text: "Or: the sky." }] },
          verse(2, "But the earth was unsightly and unfurnished.", {
            parts: [
              { kind: "text", text: "But the earth was " },
              { kind: "supplied", text: "unsightly" },
              { kind: "text", text: " and unfurnished." },
            ],
          }),
          verse(3, "", { parts: [], textState: "source-empty" }),
        ],
      },
      { chapter: 2, headings: [], headingNotes: [], verses: [verse(1, "And the heavens and the earth were finished."), { ...verse(2, "Grace upon grace in the seventh day."), endVerse: 3, label: "2-3" }] },
    ],
  },
  { code: "NEH", name: "Esdras II", preface: [], otherNotes: [], chapters: [{ chapter: 1, headings: [], headingNotes: [], verses: [verse(1, "The words of Neemias.")] }] },
  {
    code: "JOL",
    name: "Joel",
    preface: [],
    otherNotes: [],
    chapters: [1, 2, 3].map((chapter) => ({ chapter, headings: [], headingNotes: [], verses: [verse(1, `Joel chapter ${chapter}.`)] })),
  },
  { code: "S3Y", name: "Song of the Three Children", preface: [], otherNotes: [], chapters: [{ chapter: 1, headings: [], headingNotes: [], verses: [verse(1, "And they walked in the midst of the fire.")] }] },
];

const GREEK_BOOKS: Readonly<Record<string, string>> = { GEN: "genesis", NEH: "2-esdras", JOL: "joel", S3Y: "daniel-theodotion" };

const verseCount = (book: Lxx2012Book) => book.chapters.reduce((sum, chapter) => sum + chapter.verses.length, 0);
export const FIXTURE_VERSES = FIXTURE_BOOKS.reduce((sum, book) => sum + verseCount(book), 0);

const ROOT = `/corpus/${LXX2012_RELEASE_ID}`;

/** The release's files by store path; `sampleScope` marks a partial tree. */
export function lxx2012FixtureFiles(options: { sampleScope?: boolean } = {}): Record<string, string> {
  const manifest = {
    releaseId: LXX2012_RELEASE_ID,
    editionId: "LXX2012",
    name: "LXX2012 · English Septuagint",
    verseCount: FIXTURE_VERSES,
    numbering: "Source numbering.",
    books: FIXTURE_BOOKS.map((book) => ({
      code: book.code,
      name: book.name,
      apocrypha: book.code === "S3Y",
      greekBook: GREEK_BOOKS[book.code],
      chapters: book.chapters.map((chapter) => chapter.chapter),
      verses: verseCount(book),
    })),
    ...(options.sampleScope ? { sampleScope: { books: FIXTURE_BOOKS.map((book) => book.code), note: "Sample content: only the listed books are included." } } : {}),
  };
  const search = FIXTURE_BOOKS.flatMap((book) => book.chapters.flatMap((chapter) => chapter.verses.map((entry) => ({ book: book.code, chapter: chapter.chapter, verse: entry.verse, text: entry.text }))));
  return {
    [`${ROOT}/manifest.json`]: JSON.stringify(manifest),
    [`${ROOT}/search.json`]: JSON.stringify({ releaseId: LXX2012_RELEASE_ID, verses: search }),
    [`${ROOT}/notice.json`]: JSON.stringify({ releaseId: LXX2012_RELEASE_ID, text: "LXX2012 fixture notice." }),
    ...Object.fromEntries(FIXTURE_BOOKS.map((book) => [`${ROOT}/books/${book.code}.json`, JSON.stringify({ releaseId: LXX2012_RELEASE_ID, ...book })])),
  };
}

export function lxx2012FixtureProfile(): ReleaseProfile {
  return {
    tree: "partial",
    releases: [`corpus/${LXX2012_RELEASE_ID}`],
    files: [],
    scripture: {},
    digests: {},
    counts: { [`corpus/${LXX2012_RELEASE_ID}`]: { books: FIXTURE_BOOKS.length, verses: FIXTURE_VERSES } },
  };
}
