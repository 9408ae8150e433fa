// The "Recent and saved" shelves: the stored lists, cleaned as the library shows them and cut to
// each shelf's length; a shelf without entries is left out.
import { cleanLibraryList } from "../shell/libraryLists";
import { LOCAL_KEYS, readList, type RecentEntry } from "../shell/storage";

export interface StoredLibraryLists {
  passages: RecentEntry[];
  studies: RecentEntry[];
  bookmarks: RecentEntry[];
}

export interface Shelf {
  title: string;
  entries: RecentEntry[];
}

export const SHELF_LENGTHS = { passages: 4, studies: 4, bookmarks: 6 } as const;

/** The three lists as stored (empty when storage cannot be read). */
export function readLibraryLists(): StoredLibraryLists {
  return {
    passages: readList(LOCAL_KEYS.recentPassages),
    studies: readList(LOCAL_KEYS.recentStudies),
    bookmarks: readList(LOCAL_KEYS.libraryBookmarks),
  };
}

export function libraryShelves(lists: StoredLibraryLists): Shelf[] {
  const shelves: Shelf[] = [
    { title: "Continue reading", entries: cleanLibraryList(lists.passages, "passage").slice(0, SHELF_LENGTHS.passages) },
    { title: "Recently studied", entries: cleanLibraryList(lists.studies, "study").slice(0, SHELF_LENGTHS.studies) },
    { title: "Bookmarks", entries: cleanLibraryList(lists.bookmarks, "bookmark").slice(0, SHELF_LENGTHS.bookmarks) },
  ];
  return shelves.filter((shelf) => shelf.entries.length > 0);
}
