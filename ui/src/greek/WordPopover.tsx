// The definition popover of one word: below the word, centred, 4 px away, drawn inside the
// dialog that holds the word when there is one (so it works inside modal panels).
import { useLayoutEffect, useRef, useState, type KeyboardEvent, type ReactNode, type RefObject } from "react";
import { createPortal } from "react-dom";
import { DefinitionBlock } from "./DefinitionBlock";
import type { GreekToken } from "./greekToken";
import { transliterateGreek } from "./transliteration";

export const POPOVER_GAP_PX = 4;

export interface WordPopoverProps {
  id: string;
  token: GreekToken;
  anchor: RefObject<HTMLElement | null>;
  popoverRef: RefObject<HTMLDivElement | null>;
  onKeyDown: (event: KeyboardEvent<HTMLDivElement>) => void;
  onBlur: (next: EventTarget | null) => void;
  onPointerEnter: () => void;
  onPointerLeave: () => void;
}

interface Placement {
  readonly top: number;
  readonly left: number;
}

/** Viewport position of the popover's top centre, kept inside the window horizontally. */
function placeBelow(anchor: HTMLElement, popover: HTMLElement | null): Placement {
  const box = anchor.getBoundingClientRect();
  const half = (popover?.offsetWidth ?? 0) / 2;
  const centre = box.left + box.width / 2;
  const left = half > 0 ? Math.min(Math.max(centre, half), Math.max(half, window.innerWidth - half)) : centre;
  return { top: box.bottom + POPOVER_GAP_PX, left };
}

export function WordPopover(props: WordPopoverProps): ReactNode {
  const { id, token, anchor, popoverRef } = props;
  const [placement, setPlacement] = useState<Placement | null>(null);
  const container = useRef<HTMLElement | null>(null);
  container.current ??= anchor.current?.closest("dialog") ?? document.body;

  useLayoutEffect(() => {
    const place = () => {
      if (anchor.current) setPlacement(placeBelow(anchor.current, popoverRef.current));
    };
    place();
    window.addEventListener("scroll", place, true);
    window.addEventListener("resize", place);
    return () => {
      window.removeEventListener("scroll", place, true);
      window.removeEventListener("resize", place);
    };
  }, [anchor, popoverRef]);

  return createPortal(
    <div
      ref={popoverRef}
      id={id}
      className="word-popover"
      role="dialog"
      aria-label={`${token.lemma} definition`}
      tabIndex={-1}
      style={placement ? { top: placement.top, left: placement.left } : { visibility: "hidden" }}
      onKeyDown={props.onKeyDown}
      onBlur={(event) => props.onBlur(event.relatedTarget)}
      onPointerEnter={props.onPointerEnter}
      onPointerLeave={props.onPointerLeave}
    >
      <p className="word-popover-lemma">
        <strong lang="grc">{token.lemma}</strong> · {transliterateGreek(token.lemma)}
      </p>
      <DefinitionBlock token={token} size="compact" />
    </div>,
    container.current,
  );
}
