// The plain list of the comparisons of one page, with the pager and a bookmark control, until
// their own collection view takes the same props.
import type { ReactNode } from "react";
import { panelAddress } from "../reader/readerAddress";
import { unitPanelMode } from "../reader/reviewedUnit";
import { AppLink } from "../shell/AppLink";
import type { NewRecentEntry } from "../shell/storage";
import { displayPassage, readerAddress } from "../scripture/references";
import { BookmarkButton } from "./BookmarkButton";
import type { EmbeddedViewProps, IndexCollectionProps } from "./embeddedViews";
import type { ComparisonUnit } from "./libraryIndex";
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

/** The reader address of a unit's passage with its study panel (always BSB from the library). */
export function unitAddress(unit: ComparisonUnit): string {
  return panelAddress(readerAddress(unit.ranges, "BSB"), unitPanelMode(unit), unit.id);
}

function describeComparison(unit: ComparisonUnit): ListItem {
  const href = unitAddress(unit);
  const ranges = displayPassage(unit.ranges);
  return { key: unit.id, title: unit.title, href, detail: ranges, bookmark: { url: href, label: unit.title, detail: ranges } };
}

export function ComparisonList(props: EmbeddedViewProps["comparisons"]): ReactNode {
  return (
    <EntryList
      {...props}
      pageSize={PAGE_SIZES.comparisons}
      empty="No textual comparisons match these filters."
      describe={describeComparison}
    />
  );
}
