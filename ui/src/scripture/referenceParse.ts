// Typed passages and address parameters to ranges: endpoints, pieces split at ";" and dashes.

import { bookByAlias, bookByCode, chapterCount } from "./canon";
import {
  REFERENCE_MESSAGES,
  compareReferences,
  formatReference,
  parseReference,
  referenceError,
  validVerse,
  wholeChapter,
  type Reference,
  type ReferenceRange,
} from "./referenceCore";

const LOOSE_CANONICAL = /^([A-Za-z0-9]{3})\.(\d+)\.(\d+)$/;
const CHAPTER_AND_VERSE = /^(\d+):(\d+)$/;
const DIGITS = /^\d+$/;
// Lazy book part: the shortest prefix that lets the numbers match.
const BOOK_NUMBER = /^(.+?)\s+(\d+)(?::(\d+))?$/s;
const RANGE_DASH = /\s*[-–]\s*/;

function singleVerse(reference: Reference): ReferenceRange {
  return { start: reference, end: reference };
}

function validatedVerse(code: string, chapter: number, verse: number): ReferenceRange {
  const book = bookByCode(code);
  if (book === undefined || validVerse(book, chapter, verse) === undefined) {
    throw referenceError(REFERENCE_MESSAGES.outsideRegistry);
  }
  return singleVerse(formatReference(book.code, chapter, verse));
}

/** One endpoint: canonical (any case), relative "C:V"/"V" to `context`, a one-chapter book, or "Book C[:V]"; throws a Reference error. */
export function parseEndpoint(text: string, context?: Reference): ReferenceRange {
  const input = text.trim();

  const canonical = LOOSE_CANONICAL.exec(input);
  if (canonical !== null) {
    const reference = formatReference(
      (canonical[1] ?? "").toUpperCase(),
      Number(canonical[2]),
      Number(canonical[3]),
    );
    parseReference(reference);
    return singleVerse(reference);
  }

  if (context !== undefined) {
    const base = parseReference(context);
    const chapterVerse = CHAPTER_AND_VERSE.exec(input);
    if (chapterVerse !== null) {
      return validatedVerse(base.book.code, Number(chapterVerse[1]), Number(chapterVerse[2]));
    }
    if (DIGITS.test(input)) return validatedVerse(base.book.code, base.chapter, Number(input));
  }

  const namedBook = bookByAlias(input);
  if (namedBook !== undefined && chapterCount(namedBook) === 1) return wholeChapter(namedBook.code, 1);

  const parts = BOOK_NUMBER.exec(input);
  if (parts === null) throw referenceError(REFERENCE_MESSAGES.enterBookAndChapter);
  const book = bookByAlias(parts[1] ?? "");
  if (book === undefined) throw referenceError(REFERENCE_MESSAGES.chooseBook);

  const first = Number(parts[2]);
  const second = parts[3] === undefined ? undefined : Number(parts[3]);
  if (chapterCount(book) === 1 && second === undefined) return validatedVerse(book.code, 1, first);
  if (second !== undefined) return validatedVerse(book.code, first, second);
  return wholeChapter(book.code, first);
}

/** Ranges of a passage such as "John 3:16-18; Romans 4"; ordered and non-overlapping, or a Reference error. */
export function parsePassage(text: string): ReferenceRange[] {
  const ranges: ReferenceRange[] = [];
  for (const piece of text.trim().split(";")) {
    const parts = piece.trim().split(RANGE_DASH);
    const [first, second] = parts;
    if (parts.length > 2 || first === undefined || parts.some((part) => part === "")) {
      throw referenceError(REFERENCE_MESSAGES.startAndEnd);
    }

    const start = parseEndpoint(first);
    const startBook = parseReference(start.start).book;
    const chapterMode = !first.includes(":") && !LOOSE_CANONICAL.test(first) && chapterCount(startBook) > 1;

    let end = start.end;
    if (second !== undefined) {
      end =
        chapterMode && DIGITS.test(second)
          ? wholeChapter(startBook.code, Number(second)).end
          : parseEndpoint(second, start.start).end;
    }
    if (compareReferences(end, start.start) < 0) throw referenceError(REFERENCE_MESSAGES.endBeforeStart);

    const previous = ranges[ranges.length - 1];
    if (previous !== undefined && compareReferences(start.start, previous.end) <= 0) {
      throw referenceError(REFERENCE_MESSAGES.orderedRanges);
    }
    ranges.push({ start: start.start, end });
  }
  return ranges;
}
