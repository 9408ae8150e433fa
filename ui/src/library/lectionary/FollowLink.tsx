// A link the lectionary follows itself: plain clicks go through the view's navigation (in-page
// for library addresses, a page load for the reader); modified clicks keep the browser's behaviour.
import type { ComponentPropsWithoutRef, MouseEvent, ReactNode } from "react";

export interface FollowLinkProps extends Omit<ComponentPropsWithoutRef<"a">, "href" | "onClick"> {
  href: string;
  onFollow: (href: string) => void;
}

function isPlainClick(event: MouseEvent): boolean {
  return event.button === 0 && !event.metaKey && !event.ctrlKey && !event.shiftKey && !event.altKey;
}

export function FollowLink({ href, onFollow, children, ...rest }: FollowLinkProps): ReactNode {
  return (
    <a
      {...rest}
      href={href}
      onClick={(event) => {
        if (!isPlainClick(event)) return;
        event.preventDefault();
        onFollow(href);
      }}
    >
      {children}
    </a>
  );
}
