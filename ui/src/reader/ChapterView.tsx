// One chapter in drawing order: disclosure line, heading, commentary, notices, text, edition
// alternatives and the publisher notes.
import type { CSSProperties, ReactNode } from "react";
import { AudioMarkContext } from "./audio/audioMark";
import { NoteContent, type NotePart } from "../shell/NoteContent";
import type { ChapterModel, ChapterSection } from "./chapterModel";
import { ChapterText, UnitMarker } from "./ChapterText";
import type { ReviewedUnitRef } from "./reviewedUnit";
import { UNITS_UNAVAILABLE } from "./reviewedUnitsLoader";
import { textSizeRem } from "./textSize";

export interface ChapterViewProps {
  model: ChapterModel;
  editionId: string;
  textSize: number;
  onOpenUnit: (unit: ReviewedUnitRef, focusId: string) => void;
  /** Chapter audio, drawn after the chapter's heading lines (absent when audio is not offered). */
  audio?: ReactNode;
  /** The anchors of the verse being heard, marked in the text. */
  heardAnchors?: ReadonlySet<string>;
}

const AUDIO_BEFORE = new Set<ChapterSection["kind"]>(["ot-disclosure", "heading"]);

function openNote(noteId: string): void {
  const entry = document.getElementById(noteId);
  if (!(entry instanceof HTMLDetailsElement)) return;
  entry.open = true;
  entry.scrollIntoView({ block: "center" });
  entry.querySelector("summary")?.focus({ preventScroll: true });
}

function Section({ section, props }: { section: ChapterSection; props: ChapterViewProps }): ReactNode {
  const { editionId, onOpenUnit } = props;
  switch (section.kind) {
    case "ot-disclosure":
      return <p className="disclosure-line">{section.text}</p>;
    case "heading":
      return (
        <h2 className="chapter-heading">
          <span className="chapter-edition">{section.editionName}</span>
          <span className="chapter-title">{props.model.title}</span>
        </h2>
      );
    case "commentary":
      return (
        <details className="commentary-disclosure">
          <summary>
            Calvenor commentary <span className="count">{section.units.length}</span>
          </summary>
          <p className="help">QV beside a verse opens its reviewed commentary. Coverage is selective.</p>
          <ul>
            {section.units.map(({ unit, label }) => (
              <li key={unit.id}>
                <button type="button" className="link-button" onClick={() => onOpenUnit(unit, "reading")}>
                  {label}
                </button>
              </li>
            ))}
          </ul>
        </details>
      );
    case "commentary-failed":
      return <p className="notice commentary-failed">{UNITS_UNAVAILABLE}</p>;
    case "notices":
      return (
        <div className="coverage-notices">
          {section.notices.map((notice) => (
            <p key={notice.label} id={notice.id ?? undefined} className="coverage-notice">
              <strong>{notice.label}</strong> {notice.text}
              {notice.units.map((unit) => (
                <UnitMarker key={unit.id} unit={unit} focusId="reading" onOpenUnit={onOpenUnit} />
              ))}
              {notice.noteIds.map((noteId) => (
                <button key={noteId} type="button" className="link-button" onClick={() => openNote(noteId)}>
                  Read publisher note
                </button>
              ))}
            </p>
          ))}
        </div>
      );
    case "text": {
      const style: CSSProperties = { fontSize: textSizeRem(props.textSize) };
      return (
        <div className="scripture-text" lang={section.language} style={style}>
          <ChapterText blocks={section.blocks} editionId={editionId} onOpenUnit={onOpenUnit} />
        </div>
      );
    }
    case "alternatives":
      return (
        <details className="edition-alternatives">
          <summary>Edition’s alternative readings</summary>
          <p className="help">{`These are separate alternatives supplied with ${section.editionName}.`}</p>
          {section.items.map((item) => (
            <div key={`${item.label}-${item.sourceRef}`} className="alternative-item">
              <p className="alternative-label">{`${item.label} · ${item.sourceRef}`}</p>
              <p lang="grc" className="alternative-text">
                {item.text}
              </p>
            </div>
          ))}
        </details>
      );
    case "notes":
      return (
        <section className="publisher-notes" aria-label={section.heading}>
          <h2>{section.heading}</h2>
          <p className="help">
            Where shown, note categories are added by Orlenta to describe the publisher’s footnotes. Calvenor commentary is linked
            separately.
          </p>
          {section.notes.map((note) => (
            <details key={note.id} id={note.id} className="publisher-note">
              <summary>{note.summary}</summary>
              <p className="note-original">
                <NoteContent note={note.original as NotePart} />
              </p>
              {note.about !== null && <p className="muted note-category-about">{note.about}</p>}
              <div className="note-actions">
                <button type="button" onClick={() => document.getElementById(note.callId)?.focus()}>
                  Return to verse
                </button>
                {note.units.map(({ unit, label }) => (
                  <button key={unit.id} type="button" onClick={() => onOpenUnit(unit, note.id)}>
                    {label}
                  </button>
                ))}
              </div>
            </details>
          ))}
        </section>
      );
  }
}

export function ChapterView(props: ChapterViewProps): ReactNode {
  const { sections } = props.model;
  const audioAt = sections.findIndex((section) => !AUDIO_BEFORE.has(section.kind));
  const drawn = sections.map((section, index) => <Section key={index} section={section} props={props} />);
  if (props.audio) drawn.splice(audioAt < 0 ? sections.length : audioAt, 0, <div key="audio">{props.audio}</div>);
  return (
    <article className="chapter" aria-label={props.model.title}>
      <AudioMarkContext.Provider value={props.heardAnchors ?? NO_HEARD}>{drawn}</AudioMarkContext.Provider>
    </article>
  );
}

const NO_HEARD: ReadonlySet<string> = new Set();
