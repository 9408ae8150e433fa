// The single policy for links that leave the program. It runs in the capture phase, before any
// other click handling: in-app links proceed, https addresses go to the system browser, and every
// other scheme is dropped.
import { invokeHost, isDesktopHost } from "./hostBridge";
import { PUBLISHER_WEBSITE, PUBLISHER_WEBSITE_PATHS } from "./publisher";

export const WEBSITE_OPEN_FAILED = "The website could not be opened. Please try again when your browser is available.";

export type LinkAction = { kind: "in-app" } | { kind: "open"; url: string } | { kind: "drop" };

function isPublisherWebsitePath(path: string): boolean {
  return (PUBLISHER_WEBSITE_PATHS as readonly string[]).includes(path.replace(/\/+$/, ""));
}

// Scheme and host rather than `origin`: a custom desktop scheme has the opaque origin "null", which
// would otherwise equal that of every mailto: or tel: address.
function sameOrigin(a: URL, b: URL): boolean {
  return a.protocol === b.protocol && a.host === b.host;
}

/** Where a clicked address leads, seen from the page at `page`. */
export function outsideLinkAction(href: string, page: URL, website: string = PUBLISHER_WEBSITE): LinkAction {
  let target: URL;
  try {
    target = new URL(href, page);
  } catch {
    return { kind: "drop" };
  }
  if (sameOrigin(target, page) && isPublisherWebsitePath(target.pathname)) {
    target = new URL(target.pathname + target.search + target.hash, website);
  }
  if (sameOrigin(target, page)) return { kind: "in-app" };
  // A file the page made itself (a download it offers) is the page's own.
  if (target.protocol === "blob:" && URL.canParse(target.pathname) && sameOrigin(new URL(target.pathname), page)) return { kind: "in-app" };
  return target.protocol === "https:" ? { kind: "open", url: target.href } : { kind: "drop" };
}

export interface OutsideLinkServices {
  isDesktop(): boolean;
  openInHost(url: string): Promise<unknown>;
  openInNewContext(url: string): void;
  alert(message: string): void;
}

const browserServices: OutsideLinkServices = {
  isDesktop: isDesktopHost,
  openInHost: (url) => invokeHost("plugin:opener|open_url", { url }),
  openInNewContext: (url) => void window.open(url, "_blank", "noopener,noreferrer"),
  alert: (message) => window.alert(message),
};

function linkAddress(target: EventTarget | null): string | null {
  if (!(target instanceof Element)) return null;
  const link = target.closest("a[href], area[href]");
  return link?.getAttribute("href") ?? null;
}

/** Installs the handler on the document in the capture phase; returns its removal. */
export function installOutsideLinkHandler(
  doc: Document = document,
  services: OutsideLinkServices = browserServices,
): () => void {
  const onClick = (event: MouseEvent): void => {
    const href = linkAddress(event.target);
    if (href === null) return;
    const action = outsideLinkAction(href, new URL(doc.location.href));
    if (action.kind === "in-app") return;
    event.preventDefault();
    event.stopPropagation();
    if (action.kind === "drop") return;
    if (services.isDesktop()) {
      services.openInHost(action.url).catch(() => services.alert(WEBSITE_OPEN_FAILED));
    } else {
      services.openInNewContext(action.url);
    }
  };
  doc.addEventListener("click", onClick, { capture: true });
  return () => doc.removeEventListener("click", onClick, { capture: true });
}
