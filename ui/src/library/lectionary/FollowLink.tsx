// A link the lectionary follows itself: plain clicks go through the view's navigation (in-page
// for library addresses, a page load for the reader); modified clicks keep the browser's behaviour.
import type { ComponentPropsWithoutRef, ReactNode } from "react";
import { isPlainClick } from "../libraryLinks";

export interface FollowLinkProps extends Omit<ComponentPropsWithoutRef<"a">, "href" | "onClick"> {
  href: string;
  onFollow: (href: string) => void;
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
