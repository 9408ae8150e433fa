// Telling the kinds of chapter runs apart (verse number, note call, text).

import type { ChapterRun, NoteCallRun, VerseNumberRun } from "../scripture/chapterData";

export function isVerseNumberRun(run: ChapterRun): run is VerseNumberRun {
  return "verse" in run;
}

export function isNoteCallRun(run: ChapterRun): run is NoteCallRun {
  return "noteId" in run;
}
