// The collection selector and, outside the overview, the way back to all collections.
import type { MouseEvent, ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import { collectionAddress, COLLECTIONS, OVERVIEW_ADDRESS, type LibraryViewId } from "./collections";

export interface CollectionNavigationProps {
  view: LibraryViewId;
  /** Moves to a collection address and brings the top of the page into view. */
  onOpen: (address: string) => void;
  onBrowse: (event: MouseEvent<HTMLAnchorElement>, address: string) => void;
}

export function CollectionNavigation({ view, onOpen, onBrowse }: CollectionNavigationProps): ReactNode {
  return (
    <nav className="library-collection-nav" aria-label="Library collections">
      <label className="library-selector">
        <span>Library collection</span>
        <select value={view} onChange={(event) => onOpen(collectionAddress(event.target.value))}>
          <option value="overview">Browse all collections</option>
          {COLLECTIONS.map((collection) => (
            <option key={collection.id} value={collection.id}>
              {collection.label}
            </option>
          ))}
        </select>
      </label>
      {view !== "overview" && (
        <AppLink href={OVERVIEW_ADDRESS} onClick={(event) => onBrowse(event, OVERVIEW_ADDRESS)}>
          Browse collections
        </AppLink>
      )}
    </nav>
  );
}
