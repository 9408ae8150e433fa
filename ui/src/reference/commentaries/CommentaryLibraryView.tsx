// The library's commentary view: the two works' book lists, and a book's chapters with the
// resource header, prose, chapter navigation and the per-book search.
import type { ReactNode } from "react";
import type { SelfAddressedViewProps, LinksChangedProps } from "../../library/embeddedViews";
import { chapterCount } from "../../scripture/canon";
import { AppLink } from "../../shell/AppLink";
import { CommentaryAbout } from "./CommentaryAbout";
import { CommentaryBookPage } from "./CommentaryBookPage";
import { commentaryAddress, readCommentaryRoute } from "./commentaryRoute";
import { COMMENTARY_TEXTS } from "./commentaryTexts";
import { COMMENTARY_WORKS, hasCommentaryWork, LENSKI_NOT_INSTALLED, testamentBooks, type CommentaryWork } from "./commentaryWorks";
import "./commentaries.css";

export type CommentaryLibraryViewProps = SelfAddressedViewProps & LinksChangedProps;

function CollectionLinks({ current }: { current: CommentaryWork }): ReactNode {
  const links = [
    { work: COMMENTARY_WORKS.kd, label: COMMENTARY_TEXTS.kdCollection, href: commentaryAddress({ work: "kd" }) },
    { work: COMMENTARY_WORKS.lenski, label: COMMENTARY_TEXTS.lenskiCollection, href: commentaryAddress() },
  ];
  return (
    <nav aria-label={COMMENTARY_TEXTS.collections} className="commentary-collections">
      {links.map((link) => (
        <AppLink key={link.work.id} href={link.href} aria-current={link.work.id === current.id ? "page" : undefined}>
          {link.label}
        </AppLink>
      ))}
    </nav>
  );
}

function BookList({ work }: { work: CommentaryWork }): ReactNode {
  if (work.id === "lenski" && !hasCommentaryWork(work)) return <p className="notice">{LENSKI_NOT_INSTALLED}</p>;
  return (
    <>
      <h1>{work.title}</h1>
      <p>{`${work.author} · ${work.books} books`}</p>
      <CommentaryAbout work={work} />
      <ul className="library-cards commentary-books">
        {testamentBooks(work).map((book) => {
          const chapters = chapterCount(book);
          return (
            <li key={book.code} className="library-card">
              <AppLink href={commentaryAddress({ book: book.code })}>{book.name}</AppLink>
              <span className="muted">{`${chapters} ${chapters === 1 ? "chapter" : "chapters"}`}</span>
            </li>
          );
        })}
      </ul>
    </>
  );
}

export function CommentaryLibraryView({ navigate, onLinksChanged }: CommentaryLibraryViewProps): ReactNode {
  const route = readCommentaryRoute(window.location.search);
  return (
    <section className="commentary-view" aria-label={COMMENTARY_TEXTS.typeLine}>
      <p className="library-eyebrow">{COMMENTARY_TEXTS.typeLine}</p>
      <CollectionLinks current={route.work} />
      {route.book === "" ? <BookList work={route.work} /> : <CommentaryBookPage route={route} navigate={navigate} onLinksChanged={onLinksChanged} />}
    </section>
  );
}
