// The chapter correspondence between LXX2012 chapters and the Greek source chapters, both ways,
// and the source verses that make up an LXX2012 chapter's Greek context.

/** Greek source chapter numbers of an LXX2012 chapter. */
export function greekChaptersOf(code: string, chapter: number): readonly number[] {
  switch (code) {
    case "NEH":
      return [chapter + 10];
    case "PRO":
      return chapter >= 25 && chapter <= 29 ? [chapter + 7] : [chapter];
    case "JER":
      return chapter === 9 ? [8, 9] : chapter === 26 ? [25, 26] : [chapter];
    case "S3Y":
      return [3];
    case "MAN":
      return [12];
    case "JOL":
      return chapter === 2 ? [2, 3] : chapter === 3 ? [4] : [1];
    case "MAL":
      return chapter === 4 ? [3] : [chapter];
    case "DAN":
      return chapter === 3 ? [3, 4] : [chapter];
    default:
      return [chapter];
  }
}

export interface SourceRef {
  readonly book: string;
  /** As written: a chapter can be "0" (a prologue). */
  readonly chapter: string;
  /** As written: labels can carry letters ("35a"). */
  readonly verse: string;
}

/** `<book id>/<chapter>:<verse>`, else null. */
export function parseSourceRef(sourceRef: string): SourceRef | null {
  const match = /^([^/]+)\/([^:]+):(.+)$/.exec(sourceRef);
  return match ? { book: match[1]!, chapter: match[2]!, verse: match[3]! } : null;
}

const PLAIN_NUMBER = /^(0|[1-9]\d*)$/;

/** Verse limits within one Greek chapter of a context; absent means the whole chapter. */
interface VerseLimit {
  readonly greekChapter: number;
  readonly from: number;
  readonly to: number;
}

function verseLimits(code: string, chapter: number): readonly VerseLimit[] {
  if (code === "JER" && chapter === 9) return [{ greekChapter: 8, from: 23, to: 23 }];
  if (code === "JER" && chapter === 26) return [{ greekChapter: 25, from: 20, to: 20 }];
  if (code === "S3Y") return [{ greekChapter: 3, from: 24, to: 90 }];
  return [];
}

/** The source refs (of one Greek book's verses, in their order) that form the chapter's Greek context. */
export function greekContextRefs(code: string, chapter: number, verses: readonly { readonly sourceRef: string }[]): string[] {
  const chapters = greekChaptersOf(code, chapter);
  const limits = verseLimits(code, chapter);
  return verses
    .map((verse) => verse.sourceRef)
    .filter((sourceRef) => {
      const ref = parseSourceRef(sourceRef);
      if (ref === null || !PLAIN_NUMBER.test(ref.chapter)) return false;
      const greekChapter = Number(ref.chapter);
      if (!chapters.includes(greekChapter)) return false;
      const limit = limits.find((entry) => entry.greekChapter === greekChapter);
      if (limit === undefined) return true;
      // A label that is not a plain number never satisfies a verse limit.
      if (!PLAIN_NUMBER.test(ref.verse)) return false;
      const verse = Number(ref.verse);
      return verse >= limit.from && verse <= limit.to;
    });
}

// The source book LXX2012 follows where the Greek has more than one text.
const FOLLOWED_SOURCE_BOOK: Readonly<Record<string, string>> = {
  "tobit-sinaiticus": "tobit",
  susanna: "susanna-theodotion",
  "bel-and-the-dragon": "bel-and-the-dragon-theodotion",
  daniel: "daniel-theodotion",
  joshua: "joshua-vaticanus-b",
  "judges-vaticanus-b": "judges",
};

export interface GreekBookRow {
  readonly code: string;
  readonly greekBook: string;
  readonly chapters: readonly number[];
}

export interface ChapterLink {
  readonly book: string;
  readonly chapter: number;
}

/** LXX2012 chapters whose Greek chapters hold the source verse, in manifest order. */
export function lxx2012ChaptersOf(books: readonly GreekBookRow[], sourceRef: string): ChapterLink[] {
  const ref = parseSourceRef(sourceRef);
  if (ref === null || !/^[1-9]\d*$/.test(ref.chapter)) return [];
  const greekBook = FOLLOWED_SOURCE_BOOK[ref.book] ?? ref.book;
  const greekChapter = Number(ref.chapter);
  return books
    .filter((book) => book.greekBook === greekBook)
    .flatMap((book) => book.chapters.filter((chapter) => greekChaptersOf(book.code, chapter).includes(greekChapter)).map((chapter) => ({ book: book.code, chapter })));
}
