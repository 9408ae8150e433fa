// One book of a commentary in the library: the way back, the book and chapter selectors, the
// search form, and either the search results or the chapter.
import { useState, type FormEvent, type ReactNode } from "react";
import type { LibraryNavigate } from "../../library/embeddedViews";
import { bookByCode, chapterCount } from "../../scripture/canon";
import { AppLink } from "../../shell/AppLink";
import { CommentaryChapterReading } from "./CommentaryChapterReading";
import { CommentarySearchResults } from "./CommentarySearchResults";
import { commentaryAddress, withCommentaryQuery, type CommentaryRoute } from "./commentaryRoute";
import { COMMENTARY_TEXTS, searchLabel } from "./commentaryTexts";
import { bookName, testamentBooks } from "./commentaryWorks";

export interface CommentaryBookPageProps {
  readonly route: CommentaryRoute;
  readonly navigate: LibraryNavigate;
  readonly onLinksChanged: () => void;
}

// The chapter selector's value: "intro" for the introduction, else the chapter number.
const chapterValue = (route: CommentaryRoute): string => (route.page === "intro" ? "intro" : String(route.chapter));

function Selectors({ route, navigate }: { route: CommentaryRoute; navigate: LibraryNavigate }): ReactNode {
  const chapters = chapterCount(bookByCode(route.book)!);
  const kd = route.work.id === "kd";
  return (
    <div className="commentary-selectors">
      <label className="library-selector">
        {COMMENTARY_TEXTS.book}
        <select value={route.book} onChange={(event) => navigate(commentaryAddress({ book: event.target.value }))}>
          {testamentBooks(route.work).map((book) => (
            <option key={book.code} value={book.code}>
              {book.name}
            </option>
          ))}
        </select>
      </label>
      <label className="library-selector">
        {COMMENTARY_TEXTS.chapter}
        <select
          value={chapterValue(route)}
          onChange={(event) => {
            const value = event.target.value;
            navigate(value === "intro" ? commentaryAddress({ book: route.book, chapter: 1, page: "intro" }) : commentaryAddress({ book: route.book, chapter: Number(value) }));
          }}
        >
          {!kd && <option value="intro">{COMMENTARY_TEXTS.introduction}</option>}
          {Array.from({ length: chapters }, (_, index) => index + 1).map((chapter) => (
            <option key={chapter} value={String(chapter)}>
              {kd && chapter === 1 ? COMMENTARY_TEXTS.kdFirstChapter : String(chapter)}
            </option>
          ))}
        </select>
      </label>
    </div>
  );
}

export function CommentaryBookPage({ route, navigate, onLinksChanged }: CommentaryBookPageProps): ReactNode {
  const [q, setQ] = useState(route.q.trim());
  const [box, setBox] = useState(route.q);
  const name = bookName(route.book);
  const label = searchLabel(route.work.id, name);

  const search = (words: string) => {
    window.history.replaceState(window.history.state, "", withCommentaryQuery(window.location.search, words));
    setBox(words);
    setQ(words);
  };
  const submit = (event: FormEvent) => {
    event.preventDefault();
    search(box.trim());
  };

  return (
    <>
      <p className="library-back">
        <AppLink href={commentaryAddress({ work: route.work.id })}>{COMMENTARY_TEXTS.back}</AppLink>
      </p>
      <Selectors route={route} navigate={navigate} />
      <form role="search" aria-label={label} className="commentary-search" onSubmit={submit}>
        <label className="library-selector">
          {label}
          <input type="search" value={box} onChange={(event) => setBox(event.target.value)} />
        </label>
        <button type="submit">{COMMENTARY_TEXTS.search}</button>
        {q !== "" && (
          <button type="button" onClick={() => search("")}>
            {COMMENTARY_TEXTS.clear}
          </button>
        )}
      </form>
      {q !== "" ? (
        <CommentarySearchResults key={q} work={route.work} book={route.book} query={q} />
      ) : (
        <CommentaryChapterReading route={route} onLinksChanged={onLinksChanged} />
      )}
    </>
  );
}
