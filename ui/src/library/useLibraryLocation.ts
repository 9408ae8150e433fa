// The library's place in history: the query string, its route and the "Find in this collection"
// box text, with in-page navigation and the back and forward steps that re-read them.
import { useCallback, useEffect, useMemo, useState } from "react";
import { navigate as loadPage } from "../reader/navigation";
import { LIBRARY_PATH } from "./collections";
import type { LibraryNavigate } from "./embeddedViews";
import { isPlainClick, libraryLinkMove } from "./libraryLinks";
import { readLibraryRoute, type LibraryRoute } from "./libraryRoute";

export interface LibraryLocation {
  /** The current query string with its "?" ("" when none). */
  query: string;
  route: LibraryRoute;
  boxText: string;
  setBoxText(text: string): void;
  navigate: LibraryNavigate;
}

export function useLibraryLocation(): LibraryLocation {
  const [query, setQuery] = useState(() => window.location.search);
  const [boxText, setBoxText] = useState(() => readLibraryRoute(window.location.search).q);
  const route = useMemo(() => readLibraryRoute(query), [query]);

  const show = useCallback((search: string) => {
    setQuery(search);
    setBoxText(readLibraryRoute(search).q);
  }, []);

  useEffect(() => {
    const onHistoryStep = (): void => show(window.location.search);
    window.addEventListener("popstate", onHistoryStep);
    return () => window.removeEventListener("popstate", onHistoryStep);
  }, [show]);

  const navigate = useCallback<LibraryNavigate>(
    (address, options) => {
      const target = new URL(address, window.location.href);
      if (target.origin !== window.location.origin || target.pathname !== LIBRARY_PATH) {
        loadPage(address);
        return;
      }
      if (options?.replace) window.history.replaceState(null, "", target.pathname + target.search);
      else window.history.pushState(null, "", target.pathname + target.search);
      show(target.search);
    },
    [show],
  );

  useLibraryLinkClicks(navigate);
  return { query, route, boxText, setBoxText, navigate };
}

// Plain clicks on links of the page follow the library's moves; modified clicks, links that open
// elsewhere and clicks a view has already handled are left alone.
function useLibraryLinkClicks(navigate: LibraryNavigate): void {
  useEffect(() => {
    const onClick = (event: MouseEvent): void => {
      if (event.defaultPrevented || !isPlainClick(event)) return;
      const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
      if (!(link instanceof HTMLAnchorElement) || link.target !== "" || link.hasAttribute("download")) return;
      const move = libraryLinkMove(link.getAttribute("href") ?? "", new URL(window.location.href));
      if (move.kind === "default") return;
      event.preventDefault();
      if (move.kind === "in-page") navigate(move.address);
      else loadPage(move.address);
    };
    document.addEventListener("click", onClick);
    return () => document.removeEventListener("click", onClick);
  }, [navigate]);
}
