// An in-app link of the reader: a full page load that first asks for focus on the reading region.
import type { ReactNode } from "react";
import { AppLink, type AppLinkProps } from "../shell/AppLink";
import { markFocusReading } from "./navigation";

export function ReaderLink({ onClick, ...props }: AppLinkProps): ReactNode {
  return (
    <AppLink
      {...props}
      onClick={(event) => {
        onClick?.(event);
        const plainClick = event.button === 0 && !event.metaKey && !event.ctrlKey && !event.shiftKey && !event.altKey;
        if (!event.defaultPrevented && plainClick) markFocusReading();
      }}
    />
  );
}
