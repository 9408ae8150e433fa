// Between verse ids (what the audio names) and the verse anchors the text carries.

import type { ChapterFile } from "../../scripture/chapterData";

type Segments = Pick<ChapterFile, "segments">;

/**
 * The verse id of the first selected verse of the chapter, in segment order; a selected verse the
 * text does not carry (an absent verse) stays as its reference, which has no timing. Null without
 * a selection in the chapter.
 */
export function initialVerseId(chapter: Segments & Pick<ChapterFile, "book" | "chapter">, selected: ReadonlySet<string>): string | null {
  const segment = chapter.segments.find(
    (item) => item.text.trim() !== "" && item.anchors.some((anchor) => selected.has(anchor)),
  );
  if (segment) return segment.sourceRef ?? segment.id;
  const prefix = `${chapter.book}.${chapter.chapter}.`;
  const inChapter = [...selected].filter((reference) => reference.startsWith(prefix));
  inChapter.sort((a, b) => Number(verseNumberOf(a)) - Number(verseNumberOf(b)));
  return inChapter[0] ?? null;
}

/** The anchors of the verse the audio reports (a joined segment carries several). */
export function verseAnchors(chapter: Segments, verseId: string | null): ReadonlySet<string> {
  if (verseId === null) return new Set();
  const segment = chapter.segments.find((item) => item.text.trim() !== "" && (item.sourceRef ?? item.id) === verseId);
  return new Set(segment ? segment.anchors : [verseId]);
}

/** The verse number shown for a verse id: its last part. */
export function verseNumberOf(verseId: string): string {
  return verseId.split(".").at(-1) ?? verseId;
}
