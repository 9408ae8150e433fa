// Plain lists of the word studies and lemmas of one page, with the pager and a
// bookmark control, until their own collection views take the same props.
import type { ReactNode } from "react";
import { transliterateGreek } from "../greek/transliteration";
import { AppLink } from "../shell/AppLink";
import type { NewRecentEntry } from "../shell/storage";
import { BookmarkButton } from "./BookmarkButton";
import type { EmbeddedViewProps, IndexCollectionProps } from "./embeddedViews";
import type { LemmaEntry, WordStudy } from "./libraryIndex";
import { buildLibraryAddress, DEFAULT_ROUTE } from "./libraryRoute";
import { Pager } from "./Pager";
import { pageOf, PAGE_SIZES } from "./paging";

interface ListItem {
  key: string;
  title: ReactNode;
  href: string;
  detail: string;
  bookmark: NewRecentEntry;
}

interface EntryListProps<T> extends IndexCollectionProps<T> {
  pageSize: number;
  empty: string;
  describe: (entry: T) => ListItem;
}

function EntryList<T>({ route, entries, bookmarks, pageSize, empty, describe }: EntryListProps<T>): ReactNode {
  const shown = pageOf(entries, route.page, pageSize);
  return (
    <>
      {shown.entries.length === 0 ? (
        <p className="library-empty">{empty}</p>
      ) : (
        <ol className="library-entry-list" start={(shown.page - 1) * pageSize + 1}>
          {shown.entries.map(describe).map((item) => (
            <li key={item.key}>
              <div>
                <AppLink className="library-entry-title" href={item.href}>
                  {item.title}
                </AppLink>
                {item.detail && <p className="muted">{item.detail}</p>}
              </div>
              <BookmarkButton entry={item.bookmark} bookmarks={bookmarks} />
            </li>
          ))}
        </ol>
      )}
      <Pager route={route} page={shown.page} pageCount={shown.pageCount} />
    </>
  );
}

export function StudyList(props: EmbeddedViewProps["articles"]): ReactNode {
  const describe = (study: WordStudy): ListItem => {
    const url = buildLibraryAddress(DEFAULT_ROUTE, { view: "articles", article: study.slug });
    return {
      key: study.slug,
      title: study.title,
      href: buildLibraryAddress(props.route, { article: study.slug }),
      detail: study.subtitle,
      bookmark: { url, label: study.title, detail: study.subtitle },
    };
  };
  return (
    <EntryList {...props} pageSize={PAGE_SIZES.articles} empty="No Greek word studies match these filters." describe={describe} />
  );
}

function occurrences(count: number): string {
  return `${count.toLocaleString("en-US")} ${count === 1 ? "occurrence" : "occurrences"}`;
}

export function LemmaList(props: EmbeddedViewProps["lexicon"]): ReactNode {
  const describe = (word: LemmaEntry): ListItem => {
    const transliteration = transliterateGreek(word.lemma);
    const briefs = word.definitions.map((definition) => definition.brief);
    return {
      key: word.lemmaId,
      title: <span lang="grc">{word.lemma}</span>,
      href: buildLibraryAddress(props.route, { lemma: word.lemmaId, page: 1 }),
      detail: [transliteration, ...briefs, occurrences(word.occurrenceCount)].join(" · "),
      bookmark: {
        url: buildLibraryAddress(DEFAULT_ROUTE, { view: "lexicon", lemma: word.lemmaId }),
        label: word.lemma,
        detail: transliteration,
      },
    };
  };
  return <EntryList {...props} pageSize={PAGE_SIZES.lexicon} empty="No Greek lemmas match these filters." describe={describe} />;
}
