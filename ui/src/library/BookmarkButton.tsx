// The bookmark control every library card and page shares: "Save", or "Saved" when bookmarked.
import type { ReactNode } from "react";
import type { NewRecentEntry } from "../shell/storage";
import type { LibraryBookmarks } from "./embeddedViews";

export function BookmarkButton({ entry, bookmarks }: { entry: NewRecentEntry; bookmarks: LibraryBookmarks }): ReactNode {
  const saved = bookmarks.isSaved(entry.url);
  return (
    <button
      type="button"
      className="bookmark-button"
      aria-pressed={saved}
      title={saved ? `Remove the bookmark of ${entry.label}` : `Bookmark ${entry.label}`}
      onClick={() => bookmarks.toggle(entry)}
    >
      {saved ? "Saved" : "Save"}
    </button>
  );
}
