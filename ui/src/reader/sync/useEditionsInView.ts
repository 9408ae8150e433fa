// The names of the comparison pane's edition blocks at its reading line, measured at most once per
// display frame on scroll and again whenever the pane or its content changes size.
import { useEffect, useState } from "react";
import { box, paneLine } from "./paneMeasure";
import { editionsInViewLabel } from "./syncRules";

const EDITION_BLOCK_SELECTOR = "[data-study-edition]";

function measure(pane: HTMLElement): string {
  const blocks = Array.from(pane.querySelectorAll<HTMLElement>(EDITION_BLOCK_SELECTOR))
    .filter((block) => block.getClientRects().length > 0)
    .map((block) => ({ ...box(block), name: block.getAttribute("data-study-edition") ?? "" }));
  return editionsInViewLabel(blocks, paneLine(pane), pane.getBoundingClientRect().bottom);
}

export function useEditionsInView(pane: HTMLElement | null, enabled: boolean, key: string): string {
  const [label, setLabel] = useState({ key, text: "" });

  useEffect(() => {
    if (pane === null || !enabled) return;
    let frame: number | null = null;
    const update = () => {
      if (frame !== null) return;
      frame = requestAnimationFrame(() => {
        frame = null;
        const text = measure(pane);
        setLabel((last) => (last.key === key && last.text === text ? last : { key, text }));
      });
    };
    const resizes = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(update);
    resizes?.observe(pane);
    for (const child of Array.from(pane.children)) resizes?.observe(child);
    // Content drawn later (a load finishing) joins the observed children.
    const additions = new MutationObserver(() => {
      for (const child of Array.from(pane.children)) resizes?.observe(child);
      update();
    });
    additions.observe(pane, { childList: true });
    pane.addEventListener("scroll", update, { passive: true });
    update();
    return () => {
      pane.removeEventListener("scroll", update);
      resizes?.disconnect();
      additions.disconnect();
      if (frame !== null) cancelAnimationFrame(frame);
    };
  }, [pane, enabled, key]);

  return enabled && label.key === key ? label.text : "";
}
