// How a followed link leaves a library page: library addresses move inside the page, other
// addresses of the program load the page, and the rest is the browser's (or the outside-link policy's).
import { LIBRARY_PATH } from "./collections";

export type LinkMove = { kind: "in-page"; address: string } | { kind: "page-load"; address: string } | { kind: "default" };

/** A primary-button click without command, control, shift or alt. */
export function isPlainClick(event: Pick<MouseEvent, "button" | "metaKey" | "ctrlKey" | "shiftKey" | "altKey">): boolean {
  return event.button === 0 && !event.metaKey && !event.ctrlKey && !event.shiftKey && !event.altKey;
}

/** The move for a link's address seen from the current page; a fragment of the same page stays the browser's. */
export function libraryLinkMove(href: string, current: URL): LinkMove {
  let target: URL;
  try {
    target = new URL(href, current);
  } catch {
    return { kind: "default" };
  }
  if (target.origin !== current.origin) return { kind: "default" };
  const address = target.pathname + target.search;
  if (target.pathname === LIBRARY_PATH) {
    const samePlace = address === current.pathname + current.search;
    return samePlace && target.hash !== "" ? { kind: "default" } : { kind: "in-page", address };
  }
  return { kind: "page-load", address: address + target.hash };
}
