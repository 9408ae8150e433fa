// The footer links to the publisher's website pages, shown only when not running offline.
import type { FrameLink } from "./PageFrame";

export const DOWNLOADS_LINK: FrameLink = { label: "Downloads", href: "/downloads" };

/** "Privacy", "Terms" and "Support"; none in offline mode. */
export function policyLinks(offline: boolean): FrameLink[] {
  if (offline) return [];
  return [
    { label: "Privacy", href: "/privacy" },
    { label: "Terms", href: "/terms" },
    { label: "Support", href: "/support" },
  ];
}
