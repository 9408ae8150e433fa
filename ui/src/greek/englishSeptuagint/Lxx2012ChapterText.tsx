// An LXX2012 chapter as read: publisher introduction, headings and heading notes, and each verse
// entry with its sync numbers, selecting label, supplied words in italics and publisher notes.
import type { ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import type { Lxx2012Book, Lxx2012Chapter, Lxx2012Verse } from "./lxx2012Documents";

export const lxx2012VerseId = (verse: number) => `lxx2012-verse-${verse}`;

/** "<chapter>:<n>" for every number the entry spans. */
export function syncNumbers(chapter: number, verse: Lxx2012Verse): string {
  const numbers: string[] = [];
  for (let n = verse.verse; n <= verse.endVerse; n += 1) numbers.push(`${chapter}:${n}`);
  return numbers.join(" ");
}

export interface Lxx2012ChapterTextProps {
  readonly book: Lxx2012Book;
  readonly chapter: Lxx2012Chapter;
  readonly title: string;
  readonly selected: Lxx2012Verse | null;
  readonly verseAddress: (verse: number) => string;
}

function VerseEntry({ chapter, verse, selected, address }: { chapter: number; verse: Lxx2012Verse; selected: boolean; address: string }): ReactNode {
  return (
    <div id={lxx2012VerseId(verse.verse)} className="source-verse" tabIndex={-1} data-selected={selected || undefined} data-sync-numbers={syncNumbers(chapter, verse)}>
      <sup>
        <AppLink href={address}>{verse.label}</AppLink>
      </sup>{" "}
      {verse.textState === "source-empty" ? (
        <span className="dictionary-help">No main text under this label in the supplied EPUB.</span>
      ) : (
        verse.parts.map((part, index) => (part.kind === "supplied" ? <em key={index}>{part.text}</em> : <span key={index}>{part.text}</span>))
      )}
      {verse.notes.length > 0 && (
        <details>
          <summary>{`${verse.notes.length === 1 ? "Publisher note" : "Publisher notes"} · ${chapter}:${verse.label}`}</summary>
          {verse.notes.map((note) => (
            <p key={note.id}>{note.text}</p>
          ))}
        </details>
      )}
    </div>
  );
}

export function Lxx2012ChapterText({ book, chapter, title, selected, verseAddress }: Lxx2012ChapterTextProps): ReactNode {
  const introduction = chapter.chapter === 1 && book.preface.length > 0;
  return (
    <>
      <p className="dictionary-help">English Septuagint reading · Source numbering retained.</p>
      <p>LXX2012 · English Septuagint</p>
      <h1>{title}</h1>
      {introduction && (
        <details>
          <summary>Publisher book heading and introduction</summary>
          {book.preface.map((paragraph, index) => (
            <p key={index}>{paragraph}</p>
          ))}
          {book.otherNotes.map((note) => (
            <p key={note.id}>{`Publisher note: ${note.text}`}</p>
          ))}
        </details>
      )}
      {chapter.headings.map((heading, index) => (
        <h2 key={index} className="lxx2012-heading">
          {heading}
        </h2>
      ))}
      {chapter.headingNotes.length > 0 && (
        <details>
          <summary>Publisher heading notes</summary>
          {chapter.headingNotes.map((note) => (
            <p key={note.id}>{note.text}</p>
          ))}
        </details>
      )}
      <div className="source-text">
        {chapter.verses.map((verse) => (
          <VerseEntry key={verse.verse} chapter={chapter.chapter} verse={verse} selected={verse === selected} address={verseAddress(verse.verse)} />
        ))}
      </div>
    </>
  );
}
