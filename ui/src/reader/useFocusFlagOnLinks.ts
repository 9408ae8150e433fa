// Every in-app link the reader page follows is a full page load that first asks the next page to
// focus its reading region (links to the library and links within the page excepted).
import { useEffect } from "react";
import { markFocusReading } from "./navigation";

export function isReaderPageLoad(href: string, current: URL): boolean {
  const target = new URL(href, current);
  if (target.origin !== current.origin) return false;
  if (target.pathname === "/library") return false;
  return target.pathname !== current.pathname || target.search !== current.search;
}

export function useFocusFlagOnLinks(): void {
  useEffect(() => {
    const onClick = (event: MouseEvent) => {
      const plain = event.button === 0 && !event.metaKey && !event.ctrlKey && !event.shiftKey && !event.altKey;
      if (!plain || event.defaultPrevented) return;
      const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
      if (link instanceof HTMLAnchorElement && !link.target && isReaderPageLoad(link.href, new URL(window.location.href))) {
        markFocusReading();
      }
    };
    document.addEventListener("click", onClick);
    return () => document.removeEventListener("click", onClick);
  }, []);
}
