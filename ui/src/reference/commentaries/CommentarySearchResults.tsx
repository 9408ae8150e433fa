// The per-book search: the count and the first 100 matching paragraphs as cards with excerpts.
import type { ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { useCancellableLoad } from "../useCancellableLoad";
import { loadCommentarySearch, type CommentaryLoadOptions } from "./commentaryFiles";
import { commentaryAddress } from "./commentaryRoute";
import { searchCommentary, searchCountText, searchHitLabel } from "./commentaryRules";
import { COMMENTARY_TEXTS } from "./commentaryTexts";
import { bookName, type CommentaryWork } from "./commentaryWorks";

export interface CommentarySearchResultsProps {
  readonly work: CommentaryWork;
  readonly book: string;
  readonly query: string;
  readonly load?: Omit<CommentaryLoadOptions, "signal">;
}

export function CommentarySearchResults({ work, book, query, load = {} }: CommentarySearchResultsProps): ReactNode {
  const state = useCancellableLoad(`${work.id}\u0000${book}\u0000${query}`, async (signal) => searchCommentary(await loadCommentarySearch(work, book, { ...load, signal }), query));
  if (state.status === "loading") return <p role="status">{COMMENTARY_TEXTS.searching}</p>;
  if (state.status === "failed") {
    return (
      <p role="alert" className="library-alert">
        {state.message}
      </p>
    );
  }
  const name = bookName(book);
  const { count, hits } = state.value;
  return (
    <section className="commentary-results" aria-label={searchCountText(count)}>
      <p role="status">{searchCountText(count)}</p>
      <ol className="commentary-hits">
        {hits.map(({ row, excerpt }) => (
          <li key={`${row.chapter}-${row.paragraph}`} className="library-card">
            <AppLink href={commentaryAddress({ book, chapter: row.chapter, page: row.intro ? "intro" : "chapter", paragraph: row.paragraph })}>
              {searchHitLabel(name, row)}
            </AppLink>
            <p>{excerpt}</p>
          </li>
        ))}
      </ol>
    </section>
  );
}
