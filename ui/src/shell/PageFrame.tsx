// The page frame the top-level views share: skip link, masthead with the primary navigation (a
// "Menu" disclosure on narrow windows), the focusable main region and the footer with the imprint.
import { useEffect, useRef, type MouseEvent, type ReactNode, type Ref } from "react";
import { AppLink } from "./AppLink";
import { Imprint } from "./Imprint";
import "./pageFrame.css";

export const PRODUCT_NAME = "Orlenta";
export const PRODUCT_LINE = "A biblical study environment from Calvenor.";

export interface FrameLink {
  label: string;
  href: string;
  current?: boolean;
}

export interface PageFrameProps {
  /** Text of the skip link to the main region. */
  skipLabel: string;
  /** Identifier of the main region, the skip link's target. */
  mainId: string;
  /** Accessible name of the main region. */
  mainLabel: string;
  /** Where the brand leads. */
  brandHref: string;
  navigation: readonly FrameLink[];
  footerNavigation: { label: string; links: readonly FrameLink[] };
  /** Hides skip link, masthead and footer (the reader's focus mode). */
  chromeHidden?: boolean;
  /** Holds back the imprint's image while the page's own content is still on its way. */
  imprintWaiting?: boolean;
  mainRef?: Ref<HTMLElement>;
  children?: ReactNode;
}

function FrameLinks({ links }: { links: readonly FrameLink[] }): ReactNode {
  return (
    <ul>
      {links.map((link) => (
        <li key={link.label}>
          <AppLink href={link.href} aria-current={link.current ? "page" : undefined}>
            {link.label}
          </AppLink>
        </li>
      ))}
    </ul>
  );
}

// Focus the region without writing its identifier into the address, which holds the view's state.
function skipTo(event: MouseEvent<HTMLAnchorElement>, mainId: string): void {
  const region = document.getElementById(mainId);
  if (!region) return;
  event.preventDefault();
  region.focus();
}

// The compact menu closes on a press outside it and on Escape (returning focus to "Menu").
function useDismissibleMenu() {
  const menuRef = useRef<HTMLDetailsElement>(null);
  useEffect(() => {
    const close = (event: Event): void => {
      const menu = menuRef.current;
      if (!menu?.open) return;
      if (event instanceof KeyboardEvent) {
        if (event.key !== "Escape") return;
        menu.open = false;
        menu.querySelector("summary")?.focus();
      } else if (!(event.target instanceof Node && menu.contains(event.target))) {
        menu.open = false;
      }
    };
    document.addEventListener("pointerdown", close);
    document.addEventListener("keydown", close);
    return () => {
      document.removeEventListener("pointerdown", close);
      document.removeEventListener("keydown", close);
    };
  }, []);
  return menuRef;
}

export function PageFrame(props: PageFrameProps): ReactNode {
  const { skipLabel, mainId, mainLabel, brandHref, navigation, footerNavigation, chromeHidden, imprintWaiting, mainRef, children } =
    props;
  const menuRef = useDismissibleMenu();
  return (
    <div className={chromeHidden ? "page-frame chrome-hidden" : "page-frame"}>
      {!chromeHidden && (
        <>
          <a className="skip-link" href={`#${mainId}`} onClick={(event) => skipTo(event, mainId)}>
            {skipLabel}
          </a>
          <header className="masthead">
            <div className="masthead-inner">
              <AppLink className="brand" href={brandHref}>
                <span className="brand-name">{PRODUCT_NAME}</span>
                <span className="brand-line">{PRODUCT_LINE}</span>
              </AppLink>
              <nav className="primary-nav" aria-label="Primary">
                <FrameLinks links={navigation} />
              </nav>
              <details className="compact-menu" ref={menuRef}>
                <summary>Menu</summary>
                <div className="compact-menu-panel">
                  <p className="brand-line">{PRODUCT_LINE}</p>
                  <nav aria-label="Primary (compact)">
                    <FrameLinks links={navigation} />
                  </nav>
                </div>
              </details>
            </div>
          </header>
        </>
      )}
      <main id={mainId} className="page-main" tabIndex={-1} aria-label={mainLabel} ref={mainRef}>
        {children}
      </main>
      {!chromeHidden && (
        <footer className="site-footer">
          <div className="site-footer-inner">
            <Imprint waiting={imprintWaiting ?? false} />
            <nav aria-label={footerNavigation.label}>
              <FrameLinks links={footerNavigation.links} />
            </nav>
          </div>
        </footer>
      )}
    </div>
  );
}
