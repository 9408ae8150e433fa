// Every link of the interface goes through here so outside addresses get their attributes.
import type { ComponentPropsWithoutRef, ReactNode } from "react";
import { outsideLinkAttributes } from "./linkAttributes";

export type AppLinkProps = ComponentPropsWithoutRef<"a"> & { href: string };

export function AppLink({ href, rel, children, ...rest }: AppLinkProps): ReactNode {
  return (
    <a {...rest} href={href} {...outsideLinkAttributes(href, rel)}>
      {children}
    </a>
  );
}
