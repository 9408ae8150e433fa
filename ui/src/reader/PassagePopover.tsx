// "Go to a passage": book and chapter choosers, and the latest recent passages.
import { useId, useState, type ReactNode } from "react";
import { BOOKS, bookByCode } from "../scripture/canon";
import type { RecentEntry } from "../shell/storage";
import { Popover } from "./Popover";
import { AppLink } from "../shell/AppLink";
import { verseNumbers } from "./versePicker";

export interface PassagePopoverProps {
  book: string;
  chapter: number;
  recent: readonly RecentEntry[];
  onGo: (book: string, chapter: number) => void;
}

export const RECENT_SHOWN = 4;

export function PassagePopover({ book, chapter, recent, onGo }: PassagePopoverProps): ReactNode {
  const [chosenBook, setChosenBook] = useState(book);
  const [chosenChapter, setChosenChapter] = useState(chapter);
  const chapterTotal = bookByCode(chosenBook)?.verses.length ?? 1;
  const bookId = useId();
  const chapterId = useId();
  return (
    <Popover
      className="passage-popover"
      panelLabel="Go to a passage"
      label={`${bookByCode(book)?.name ?? book} ${chapter} ⌄`}
      onOpen={() => {
        setChosenBook(book);
        setChosenChapter(chapter);
      }}
    >
      {() => (
        <>
          <form
            className="passage-form"
            onSubmit={(event) => {
              event.preventDefault();
              onGo(chosenBook, chosenChapter);
            }}
          >
            <h2 className="popover-title">Go to a passage</h2>
            <label htmlFor={bookId}>Book</label>
            <select
                id={bookId}
                value={chosenBook}
                onChange={(event) => {
                  setChosenBook(event.target.value);
                  setChosenChapter(1);
                }}
              >
                {BOOKS.map((candidate) => (
                  <option key={candidate.code} value={candidate.code}>
                    {candidate.name}
                  </option>
                ))}
              </select>
            <label htmlFor={chapterId}>Chapter</label>
            <select id={chapterId} value={chosenChapter} onChange={(event) => setChosenChapter(Number(event.target.value))}>
                {verseNumbers(1, chapterTotal).map((number) => (
                  <option key={number} value={number}>
                    {number}
                  </option>
                ))}
              </select>
            <button type="submit" className="primary">
              OK
            </button>
          </form>
          {recent.length > 0 && (
            <section className="recent-passages" aria-labelledby="recent-passages-title">
              <h2 className="popover-title" id="recent-passages-title">
                Recent passages
              </h2>
              <ul>
                {recent.slice(0, RECENT_SHOWN).map((entry) => (
                  <li key={entry.url}>
                    <AppLink href={entry.url}>
                      <span className="recent-label">{entry.label}</span>
                      <span className="recent-detail">{entry.detail}</span>
                    </AppLink>
                  </li>
                ))}
              </ul>
            </section>
          )}
        </>
      )}
    </Popover>
  );
}
