// A link to another study: a plain left click moves within studies (keeping the trail), a
// modified click keeps the browser's default.
import type { ReactNode } from "react";
import { isPlainClick } from "../../library/libraryLinks";
import { AppLink } from "../../shell/AppLink";

export interface StudyLinkProps {
  readonly href: string;
  readonly navigateWithinStudies: (address: string) => void;
  readonly children: ReactNode;
}

export function StudyLink({ href, navigateWithinStudies, children }: StudyLinkProps): ReactNode {
  return (
    <AppLink
      href={href}
      onClick={(event) => {
        if (!isPlainClick(event)) return;
        event.preventDefault();
        navigateWithinStudies(href);
      }}
    >
      {children}
    </AppLink>
  );
}
