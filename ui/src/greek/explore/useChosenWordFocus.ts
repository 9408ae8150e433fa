// A chosen word's detail heading takes focus: the side inspector starts at its top, a narrow
// window centres the heading. Only a choice moves focus, not a word selected by the address.
import { useEffect, useRef, type RefObject } from "react";

export interface ChosenWordFocus {
  readonly headingRef: RefObject<HTMLHeadingElement | null>;
  readonly inspectorRef: RefObject<HTMLElement | null>;
  /** Call when the reader chooses a word. */
  readonly markChosen: () => void;
}

export function useChosenWordFocus(selected: unknown, wide: boolean): ChosenWordFocus {
  const chosen = useRef(false);
  const headingRef = useRef<HTMLHeadingElement>(null);
  const inspectorRef = useRef<HTMLElement>(null);
  useEffect(() => {
    if (!chosen.current || selected === null) return;
    chosen.current = false;
    headingRef.current?.focus({ preventScroll: true });
    if (wide && inspectorRef.current) inspectorRef.current.scrollTop = 0;
    else headingRef.current?.scrollIntoView({ block: "center" });
  }, [selected, wide]);
  return { headingRef, inspectorRef, markChosen: () => (chosen.current = true) };
}
