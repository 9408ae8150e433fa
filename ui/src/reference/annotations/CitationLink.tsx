// A verified citation: a link to the cited range in BSB whose preview popup (opened by focus or
// pointer) shows the opening verse; drawn inside the dialog that holds the link, if any.
import { useEffect, useLayoutEffect, useRef, useState, type KeyboardEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";
import type { ReferenceRange } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { MixedDirectionText } from "../../shell/MixedDirectionText";
import { PREVIEW_TEXTS, previewHeading } from "./citationPreview";

type PreviewState = { readonly status: "loading" } | { readonly status: "ready"; readonly text: string } | { readonly status: "failed" };

const POPUP_GAP_PX = 4;

function CitationPreview({ range, anchor, verseText }: { range: ReferenceRange; anchor: HTMLElement; verseText: (reference: string) => Promise<string> }): ReactNode {
  const [state, setState] = useState<PreviewState>({ status: "loading" });
  const [place, setPlace] = useState<{ top: number; left: number } | null>(null);
  const container = useRef<HTMLElement>(anchor.closest("dialog") ?? document.body);

  useEffect(() => {
    let current = true;
    verseText(range.start).then(
      (text) => current && setState({ status: "ready", text }),
      () => current && setState({ status: "failed" }),
    );
    return () => {
      current = false;
    };
  }, [range.start, verseText]);

  useLayoutEffect(() => {
    const measure = () => {
      const box = anchor.getBoundingClientRect();
      setPlace({ top: box.bottom + POPUP_GAP_PX, left: Math.max(0, Math.min(box.left, window.innerWidth - 320)) });
    };
    measure();
    window.addEventListener("scroll", measure, true);
    window.addEventListener("resize", measure);
    return () => {
      window.removeEventListener("scroll", measure, true);
      window.removeEventListener("resize", measure);
    };
  }, [anchor]);

  let body: string;
  if (state.status === "loading") body = PREVIEW_TEXTS.loading;
  else if (state.status === "failed") body = PREVIEW_TEXTS.failed;
  else body = state.text === "" ? PREVIEW_TEXTS.empty : state.text;
  return createPortal(
    <div className="citation-preview" role="tooltip" style={place ? { top: place.top, left: place.left } : { visibility: "hidden" }}>
      <p className="citation-preview-heading">{previewHeading(range)}</p>
      <p className="citation-preview-text" role={state.status === "loading" ? "status" : undefined}>
        {body}
      </p>
      {range.start !== range.end && <p className="citation-preview-note">{PREVIEW_TEXTS.openingVerse}</p>}
    </div>,
    container.current,
  );
}

export interface CitationLinkProps {
  text: string;
  range: ReferenceRange;
  address: string;
  verseText: (reference: string) => Promise<string>;
}

export function CitationLink({ text, range, address, verseText }: CitationLinkProps): ReactNode {
  // The link the popup is placed under while open; null when closed.
  const [anchor, setAnchor] = useState<HTMLAnchorElement | null>(null);
  const openAt = (event: { currentTarget: HTMLAnchorElement }) => setAnchor(event.currentTarget);
  const close = () => setAnchor(null);
  const onKeyDown = (event: KeyboardEvent<HTMLAnchorElement>) => {
    if (event.key !== "Escape" || anchor === null) return;
    event.preventDefault();
    event.stopPropagation();
    close();
  };
  return (
    <>
      <AppLink
        href={address}
        className="source-citation"
        onFocus={openAt}
        onBlur={close}
        onPointerEnter={openAt}
        onPointerLeave={close}
        onKeyDown={onKeyDown}
      >
        <MixedDirectionText text={text} />
      </AppLink>
      {anchor !== null && <CitationPreview range={range} anchor={anchor} verseText={verseText} />}
    </>
  );
}
