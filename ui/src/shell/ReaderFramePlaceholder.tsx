// The reader's page frame with an empty reading region, drawn until the reader workspace is built in.
import type { ReactNode } from "react";
import { useAppContext } from "./appContext";
import { PageFrame } from "./PageFrame";
import { DOWNLOADS_LINK, policyLinks } from "./websiteLinks";

export function ReaderFramePlaceholder(): ReactNode {
  const { offline } = useAppContext();
  return (
    <PageFrame
      skipLabel="Skip to reading"
      mainId="reading"
      mainLabel="Reading"
      brandHref="/"
      navigation={[
        { label: "Read", href: "/", current: true },
        { label: "Library", href: "/library" },
        { label: "Sources & Editions", href: "/about/sources" },
        DOWNLOADS_LINK,
      ]}
      footerNavigation={{
        label: "Site",
        links: [
          { label: "Library", href: "/library" },
          { label: "Source information", href: "/about/sources" },
          ...(offline ? [] : [...policyLinks(offline), DOWNLOADS_LINK]),
        ],
      }}
    />
  );
}
