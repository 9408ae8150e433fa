// A publisher note call in the reading text: "†" opens the note's text beside it. It is an inline
// link to the note's entry below, so the mark never wraps away from the word it follows.
import { useCallback, useId, useRef, useState, type ReactNode } from "react";
import type { ChapterNote } from "../scripture/chapterData";
import { NoteContent, type NotePart } from "../shell/NoteContent";
import { useDismiss } from "./useDismiss";
import { useKeepInView } from "./useKeepInView";

export function NoteCall({ callId, note, editionId }: { callId: string; note: ChapterNote | null; editionId: string }): ReactNode {
  const [open, setOpen] = useState(false);
  const rootRef = useRef<HTMLSpanElement>(null);
  const callRef = useRef<HTMLAnchorElement>(null);
  const panelId = useId();
  const dismiss = useCallback((returnFocus: boolean) => {
    setOpen(false);
    if (returnFocus) callRef.current?.focus();
  }, []);
  useDismiss(open, rootRef, dismiss);
  const panelRef = useRef<HTMLSpanElement>(null);

  useKeepInView(open, panelRef);

  if (note === null) {
    const label = `${editionId} publisher note unavailable`;
    return (
      <span className="note-call unavailable" role="img" aria-label={label} title={label}>
        †
      </span>
    );
  }
  const label = `${editionId} publisher note`;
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
        <span ref={panelRef} id={panelId} className="note-popover" role="note" aria-label={label}>
          <NoteContent note={note.original as NotePart} />
        </span>
      )}
    </span>
  );
}
