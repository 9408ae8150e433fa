// The three stored lists the library shows, read on mount, and the bookmark toggle over them.
import { useCallback, useEffect, useMemo, useState } from "react";
import { LOCAL_KEYS, readList, toggleBookmark, type NewRecentEntry } from "../shell/storage";
import type { LibraryBookmarks } from "./embeddedViews";
import { readLibraryLists, type StoredLibraryLists } from "./libraryShelves";

const NO_LISTS: StoredLibraryLists = { passages: [], studies: [], bookmarks: [] };

export interface LibraryLists {
  lists: StoredLibraryLists;
  bookmarks: LibraryBookmarks;
  /** Re-reads the recent studies and bookmarks after a view changed them. */
  rereadLinks: () => void;
}

export function useLibraryLists(): LibraryLists {
  const [lists, setLists] = useState<StoredLibraryLists>(NO_LISTS);
  useEffect(() => setLists(readLibraryLists()), []);

  // Toggled on the list shown: where storage refuses writes, the page keeps every change it made.
  const toggle = useCallback(
    (entry: NewRecentEntry) => {
      const bookmarks = toggleBookmark(entry, Date.now(), lists.bookmarks);
      setLists((current) => ({ ...current, bookmarks }));
    },
    [lists.bookmarks],
  );

  const rereadLinks = useCallback(() => {
    const studies = readList(LOCAL_KEYS.recentStudies);
    const bookmarks = readList(LOCAL_KEYS.libraryBookmarks);
    setLists((current) => ({ ...current, studies, bookmarks }));
  }, []);

  const bookmarks = useMemo<LibraryBookmarks>(() => {
    const saved = new Set(lists.bookmarks.map((entry) => entry.url));
    return { list: lists.bookmarks, isSaved: (url) => saved.has(url), toggle };
  }, [lists.bookmarks, toggle]);

  return { lists, bookmarks, rereadLinks };
}
