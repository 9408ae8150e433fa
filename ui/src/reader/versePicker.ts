// The "Select verses" picker of one chapter: From and Through verse numbers.

export interface VersePick {
  from: number;
  through: number;
}

interface Place {
  book: string;
  chapter: number;
  verse: number;
}

/**
 * The picker's starting values: the first range's start, and its end when that lies in the same
 * chapter, else the chapter's last verse; without a selection both are 1.
 */
export function openVersePick(selection: { start: Place; end: Place } | null, verseCount: number): VersePick {
  if (!selection) return { from: 1, through: 1 };
  const { start, end } = selection;
  const sameChapter = start.book === end.book && start.chapter === end.chapter;
  return { from: start.verse, through: sameChapter ? end.verse : verseCount };
}

export function chooseFrom(pick: VersePick, from: number): VersePick {
  return { from, through: Math.max(pick.through, from) };
}

export function chooseThrough(pick: VersePick, through: number): VersePick {
  return { from: pick.from, through: Math.max(through, pick.from) };
}

export function verseNumbers(first: number, last: number): number[] {
  return Array.from({ length: Math.max(0, last - first + 1) }, (_, i) => first + i);
}
