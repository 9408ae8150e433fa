// The publisher's own note behind a connection, read from the chapter file that carries it: each
// file once per run, a failed read forgotten so a later display asks again.
import { contentPath } from "../../content/contentPath";
import { loadDocument } from "../../content/loadDocument";
import { PendingCache } from "../../content/pendingCache";
import { hasScriptureChapter } from "../../content/releaseProfile";
import type { ChapterNote } from "../../scripture/chapterData";
import { parseReference } from "../../scripture/references";
import type { NotePart } from "../../shell/NoteContent";
import type { ConnectionRecord } from "./connectionRecords";

const CITATION_READ_FAILED = "The publisher note could not be read.";
const chapterNotes = new PendingCache<readonly ChapterNote[]>();

function checkNotes(document: unknown): readonly ChapterNote[] {
  const notes = typeof document === "object" && document !== null ? (document as { notes?: unknown }).notes : undefined;
  if (!Array.isArray(notes)) throw new Error(CITATION_READ_FAILED);
  return notes as ChapterNote[];
}

/** The note's structured original when the chapter file holds the same note, else null (show `publisherNote`). */
export async function publisherCitation(connection: ConnectionRecord): Promise<readonly NotePart[] | null> {
  if (connection.kind !== "publisher-cross-reference") return null;
  const first = connection.sourceRanges[0];
  if (first === undefined) return null;
  const { book, chapter } = parseReference(first.start);
  if (!hasScriptureChapter(connection.sourceRelease, book.code, chapter)) return null;
  const path = contentPath("corpus", connection.sourceRelease, `${book.code}/${chapter}.json`);
  const notes = await chapterNotes.get(path, () => loadDocument(path, { messages: { load: CITATION_READ_FAILED }, check: checkNotes }));
  const note = notes.find((entry) => entry.id === connection.noteId && entry.body === connection.publisherNote);
  if (note === undefined || note.original === undefined || note.original === null) return null;
  return Array.isArray(note.original) ? (note.original as NotePart[]) : [note.original as NotePart];
}
