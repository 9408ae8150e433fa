// The "Go to a passage" popup of the source readers: a book (in optional groups) and a chapter.
import { Fragment, useState, type ReactNode } from "react";

export interface PassageBook {
  readonly code: string;
  readonly name: string;
  readonly chapters: readonly number[];
}

export interface PassageBookGroup {
  /** Without a label the books are listed plainly. */
  readonly label?: string;
  readonly books: readonly PassageBook[];
}

export interface SourcePassagePopupProps {
  readonly groups: readonly PassageBookGroup[];
  readonly book: string;
  readonly onGo: (book: string, chapter: number) => void;
}

export function SourcePassagePopup({ groups, book, onGo }: SourcePassagePopupProps): ReactNode {
  const [chosenBook, setChosenBook] = useState(book);
  const [chosenChapter, setChosenChapter] = useState(1);
  const chapters = groups.flatMap((group) => group.books).find((entry) => entry.code === chosenBook)?.chapters ?? [];
  const options = (books: readonly PassageBook[]) =>
    books.map((entry) => (
      <option key={entry.code} value={entry.code}>
        {entry.name}
      </option>
    ));
  return (
    <div role="dialog" aria-label="Go to a passage" className="source-passage-popup">
      <label>
        Book{" "}
        <select
          value={chosenBook}
          onChange={(event) => {
            setChosenBook(event.target.value);
            setChosenChapter(1);
          }}
        >
          {groups.map((group, index) =>
            group.label === undefined ? (
              <Fragment key={index}>{options(group.books)}</Fragment>
            ) : (
              <optgroup key={index} label={group.label}>
                {options(group.books)}
              </optgroup>
            ),
          )}
        </select>
      </label>
      <label>
        Chapter{" "}
        <select value={chosenChapter} onChange={(event) => setChosenChapter(Number(event.target.value))}>
          {chapters.map((number) => (
            <option key={number} value={number}>
              {number}
            </option>
          ))}
        </select>
      </label>
      <button type="button" onClick={() => onGo(chosenBook, chosenChapter)}>
        OK
      </button>
    </div>
  );
}
