// A publisher note call in the reading text: "†" opens the note's popover beside it, with the
// reviewed commentary on its verse. Opening that commentary remembers the note for the session, so
// coming back to the chapter reopens the popover once. The call is an inline link to the note's
// entry below, so the mark never wraps away from the word it follows.
import { useCallback, useEffect, useId, useRef, useState, type ReactNode } from "react";
import { parseReference } from "../scripture/references";
import type { ChapterNote } from "../scripture/chapterData";
import { NoteContent, type NotePart } from "../shell/NoteContent";
import { SESSION_KEYS, readPreference, removePreference, writePreference } from "../shell/storage";
import type { NoteCategoryTexts } from "./chapterModel";
import type { ReviewedUnitRef } from "./reviewedUnit";
import { useDismiss } from "./useDismiss";
import { useKeepInView } from "./useKeepInView";

export const PUBLISHER_NOTE_TEXTS = {
  returnToVerse: "Return to verse",
  readCommentary: "Read Calvenor commentary",
  closing: "Publisher wording is preserved. Note categories are supplied by Orlenta.",
} as const;

/** "John 1:18" of a note's anchor. */
export function noteVerseLabel(anchor: string): string {
  const verse = parseReference(anchor);
  return `${verse.book.name} ${verse.chapter}:${verse.verse}`;
}

/** Whether this note's popover should reopen by itself: the stored id is its own and no panel is open. */
export function takeReopenRequest(noteId: string, search: string): boolean {
  if (new URLSearchParams(search).has("panel")) return false;
  if (readPreference(SESSION_KEYS.publisherOrigin, "session") !== noteId) return false;
  removePreference(SESSION_KEYS.publisherOrigin, "session");
  return true;
}

interface NoteCallProps {
  callId: string;
  note: ChapterNote | null;
  category: NoteCategoryTexts;
  units: readonly ReviewedUnitRef[];
  editionId: string;
  onOpenUnit: (unit: ReviewedUnitRef, focusId: string) => void;
}

export function NoteCall({ callId, note, category, units, editionId, onOpenUnit }: NoteCallProps): ReactNode {
  const [open, setOpen] = useState(false);
  const rootRef = useRef<HTMLSpanElement>(null);
  const callRef = useRef<HTMLAnchorElement>(null);
  const panelId = useId();
  const titleId = useId();
  const dismiss = useCallback((returnFocus: boolean) => {
    setOpen(false);
    if (returnFocus) callRef.current?.focus();
  }, []);
  useDismiss(open, rootRef, dismiss);
  const panelRef = useRef<HTMLSpanElement>(null);
  useKeepInView(open, panelRef);
  const noteId = note?.id;
  useEffect(() => {
    if (noteId !== undefined && takeReopenRequest(noteId, window.location.search)) setOpen(true);
  }, [noteId]);

  if (note === null) {
    const label = `${editionId} publisher note unavailable`;
    return (
      <span className="note-call unavailable" role="img" aria-label={label} title={label}>
        †
      </span>
    );
  }
  const verse = noteVerseLabel(note.anchor);
  const label = `${editionId} publisher note for ${verse}`;
  const readCommentary = (unit: ReviewedUnitRef) => {
    writePreference(SESSION_KEYS.publisherOrigin, note.id, "session");
    setOpen(false);
    onOpenUnit(unit, callId);
  };
  return (
    <span className="note-call" ref={rootRef}>
      <a
        ref={callRef}
        id={callId}
        href={`#${note.id}`}
        role="button"
        aria-label={label}
        title={label}
        aria-expanded={open}
        aria-controls={panelId}
        onClick={(event) => {
          event.preventDefault();
          setOpen(!open);
        }}
        onKeyDown={(event) => {
          if (event.key === " ") {
            event.preventDefault();
            setOpen(!open);
          }
        }}
      >
        †
      </a>
      {open && (
        <span ref={panelRef} id={panelId} className="note-popover" role="dialog" aria-labelledby={titleId}>
          <strong id={titleId} className="note-popover-title">{`${editionId} publisher’s note · ${verse}`}</strong>
          {category.name !== null && <span className="note-popover-category">{category.name}</span>}
          <span className="note-popover-body">
            <NoteContent note={note.original as NotePart} />
          </span>
          {category.about !== null && <span className="note-popover-about">{category.about}</span>}
          <span className="note-popover-actions">
            <button type="button" onClick={() => dismiss(true)}>
              {PUBLISHER_NOTE_TEXTS.returnToVerse}
            </button>
            {units.map((unit) => (
              <button key={unit.id} type="button" onClick={() => readCommentary(unit)}>
                {PUBLISHER_NOTE_TEXTS.readCommentary}
              </button>
            ))}
          </span>
          <small className="note-popover-closing">{PUBLISHER_NOTE_TEXTS.closing}</small>
        </span>
      )}
    </span>
  );
}
