// The pager the collection views share: previous and next page links around "Page N of M".
import type { ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import { buildLibraryAddress, type LibraryRoute } from "./libraryRoute";

export interface PagerProps {
  route: LibraryRoute;
  /** The page shown, already capped at the last. */
  page: number;
  pageCount: number;
  /** The address of a page, for views whose addresses carry parameters of their own. */
  addressFor?: (page: number) => string;
}

export function Pager({ route, page, pageCount, addressFor = (shown) => buildLibraryAddress(route, { page: shown }) }: PagerProps): ReactNode {
  if (pageCount <= 1) return null;
  return (
    <nav className="library-pager" aria-label="Result pages">
      <span>{page > 1 && <AppLink href={addressFor(page - 1)}>← Previous</AppLink>}</span>
      <span>
        Page {page} of {pageCount}
      </span>
      <span>{page < pageCount && <AppLink href={addressFor(page + 1)}>Next →</AppLink>}</span>
    </nav>
  );
}
