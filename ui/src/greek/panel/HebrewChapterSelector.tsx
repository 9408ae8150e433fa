// "Hebrew chapter · <book>" beside a source chapter in Explore Hebrew.
import { useEffect, useState, type ReactNode } from "react";
import { bookByCode } from "../../scripture/canon";
import { useLatestLoad } from "../useLatestLoad";
import { HEBREW_CHAPTER_TEXTS, hebrewChapterAddress, hebrewChapterList, initialHebrewChapter, type HebrewChapterList } from "./hebrewChapters";

export interface HebrewChapterSelectorProps {
  book: string;
  sourceChapter: number;
  chapters?: HebrewChapterList;
  /** Told the chapter shown, once known and on every choice (0: none). */
  onChapter?: (chapter: number) => void;
}

export function HebrewChapterSelector({ book, sourceChapter, chapters = hebrewChapterList(), onChapter }: HebrewChapterSelectorProps): ReactNode {
  const state = useLatestLoad(() => chapters(book), book);
  const [chosen, setChosen] = useState<number | null>(null);
  const name = bookByCode(book)?.name ?? book;
  const chapter = state.status !== "ready" ? null : (chosen ?? initialHebrewChapter(new URLSearchParams(window.location.search), sourceChapter, state.value));
  useEffect(() => {
    if (chapter !== null) onChapter?.(chapter);
  }, [chapter, onChapter]);
  if (state.status === "failed") return <p role="alert" className="study-alert">{state.message}</p>;
  if (state.status !== "ready" || chapter === null) return <p>{HEBREW_CHAPTER_TEXTS.loading}</p>;
  return (
    <div className="hebrew-chapter">
      <p>{`Hebrew chapter · ${name}`}</p>
      <label>
        {HEBREW_CHAPTER_TEXTS.label}{" "}
        <select
          value={chapter}
          onChange={(event) => {
            const next = Number(event.target.value);
            setChosen(next);
            const { pathname, search } = window.location;
            window.history.replaceState(window.history.state, "", hebrewChapterAddress(pathname, search, next));
          }}
        >
          <option value={0}>{HEBREW_CHAPTER_TEXTS.choose}</option>
          {state.value.map((number) => (
            <option key={number} value={number}>
              {number}
            </option>
          ))}
        </select>
      </label>
      {chapter === 0 && <p className="notice">{HEBREW_CHAPTER_TEXTS.unavailable}</p>}
    </div>
  );
}
