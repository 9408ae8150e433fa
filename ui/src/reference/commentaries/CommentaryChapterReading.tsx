// A commentary chapter (or Lenski book introduction) in the library: the resource header with
// citation and bookmark, the prose, and the chapter navigation. Showing it adds it to the recent list.
import { useState, type ReactNode } from "react";
import { bookByCode, chapterCount } from "../../scripture/canon";
import { readerAddress, wholeChapter } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { PUBLISHER_WEBSITE } from "../../shell/publisher";
import { isBookmarked, LOCAL_KEYS, pushEntry, toggleBookmark, type NewRecentEntry } from "../../shell/storage";
import type { ReadingServices } from "../annotations/readingServices";
import { ResourceHeader } from "../ResourceHeader";
import { useCancellableLoad } from "../useCancellableLoad";
import { loadCommentaryChapter, type CommentaryChapter, type CommentaryLoadOptions } from "./commentaryFiles";
import { CommentaryProse } from "./CommentaryProse";
import { commentaryAddress, type CommentaryRoute } from "./commentaryRoute";
import { COMMENTARY_TEXTS } from "./commentaryTexts";
import { bookName } from "./commentaryWorks";
import { RelatedSections } from "./RelatedSections";

export interface CommentaryChapterReadingProps {
  readonly route: CommentaryRoute;
  readonly onLinksChanged: () => void;
  readonly load?: Omit<CommentaryLoadOptions, "signal">;
  readonly services?: ReadingServices;
}

/** The bookmark and recent-list item of the route's book, chapter and view. */
export function commentaryItem(route: CommentaryRoute): NewRecentEntry {
  return {
    url: commentaryAddress({ work: route.work.id, book: route.book, chapter: route.chapter, page: route.page }),
    label: `${route.work.author} · ${bookName(route.book)} ${route.chapter}`,
    detail: route.work.title,
  };
}

/** "<author>, <work title>, <book>, introduction." or "…, chapter <n>.", a blank and the address on the web. */
export function commentaryCitation(route: CommentaryRoute, address: string): string {
  const place = route.page === "intro" ? "introduction" : `chapter ${route.chapter}`;
  return `${route.work.author}, ${route.work.title}, ${bookName(route.book)}, ${place}. ${PUBLISHER_WEBSITE}${address}`;
}

function ChapterBody({ route, chapter, services }: { route: CommentaryRoute; chapter: CommentaryChapter; services?: ReadingServices | undefined }): ReactNode {
  const prose = { scrollParagraph: route.paragraph, ...(services ? { services } : {}) };
  if (route.page !== "intro") return <CommentaryProse chapter={chapter} from={chapter.introEnd} {...prose} />;
  if (chapter.introEnd === 0) {
    return (
      <p>
        {COMMENTARY_TEXTS.noIntroduction}
        <AppLink href={commentaryAddress({ book: route.book, chapter: 1 })}>{COMMENTARY_TEXTS.readChapterOne}</AppLink>
      </p>
    );
  }
  return <CommentaryProse chapter={chapter} from={0} to={chapter.introEnd} {...prose} />;
}

function ChapterNavigation({ route }: { route: CommentaryRoute }): ReactNode {
  const last = chapterCount(bookByCode(route.book)!);
  return (
    <nav aria-label={COMMENTARY_TEXTS.chapters} className="commentary-chapter-nav">
      {route.chapter >= 2 && <AppLink href={commentaryAddress({ book: route.book, chapter: route.chapter - 1 })}>{COMMENTARY_TEXTS.previous}</AppLink>}
      {route.chapter < last && <AppLink href={commentaryAddress({ book: route.book, chapter: route.chapter + 1 })}>{COMMENTARY_TEXTS.next}</AppLink>}
    </nav>
  );
}

export function CommentaryChapterReading({ route, onLinksChanged, load = {}, services }: CommentaryChapterReadingProps): ReactNode {
  const item = commentaryItem(route);
  const [saved, setSaved] = useState(() => isBookmarked(item.url));
  const state = useCancellableLoad(`${route.book}.${route.chapter}`, (signal) => loadCommentaryChapter(route.book, route.chapter, { ...load, signal }), () => {
    pushEntry(LOCAL_KEYS.recentStudies, item);
    onLinksChanged();
  });

  if (state.status === "loading") return <p role="status">{COMMENTARY_TEXTS.loading}</p>;
  if (state.status === "failed") {
    return (
      <p role="alert" className="library-alert">
        {state.message}
      </p>
    );
  }
  const chapter = state.value;
  const name = bookName(route.book);
  const kd = route.work.id === "kd";
  const toggle = () => {
    const list = toggleBookmark(item);
    setSaved(list.some((entry) => entry.url === item.url));
    onLinksChanged();
  };
  return (
    <article className="commentary-reading">
      {kd && (
        <>
          <p className="notice">{COMMENTARY_TEXTS.kdNotice}</p>
          <RelatedSections chapter={chapter} />
        </>
      )}
      <ResourceHeader
        eyebrow={`${route.work.title} · ${route.work.author} · ${route.work.years}`}
        title={route.page === "intro" ? `${name} · Introduction` : `${name} · Chapter ${route.chapter}`}
        citation={commentaryCitation(route, item.url)}
        readerAddress={`${readerAddress([wholeChapter(route.book, route.chapter)], "BSB")}&panel=commentary`}
        actions={
          <button type="button" aria-pressed={saved} onClick={toggle}>
            {saved ? COMMENTARY_TEXTS.removeBookmark : COMMENTARY_TEXTS.bookmark}
          </button>
        }
      />
      <p className="commentary-help">{kd ? COMMENTARY_TEXTS.kdHelp : COMMENTARY_TEXTS.lenskiHelp}</p>
      <ChapterBody route={route} chapter={chapter} services={services} />
      <ChapterNavigation route={route} />
    </article>
  );
}
