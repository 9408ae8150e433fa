// The "/library" view until the study library is built in: its frame and a plain statement.
import type { ReactNode } from "react";
import { useAppContext } from "./appContext";
import { PageFrame } from "./PageFrame";
import { DOWNLOADS_LINK, policyLinks } from "./websiteLinks";

export function LibraryPlaceholder(): ReactNode {
  const { offline } = useAppContext();
  return (
    <PageFrame
      skipLabel="Skip to Library results"
      mainId="library-results"
      mainLabel="Library results"
      brandHref="/"
      navigation={[
        { label: "Read", href: "/" },
        { label: "Library", href: "/library", current: true },
        { label: "Sources & Editions", href: "/about/sources" },
        DOWNLOADS_LINK,
      ]}
      footerNavigation={{
        label: "Policies and support",
        links: [{ label: "Sources", href: "/about/sources" }, ...policyLinks(offline), DOWNLOADS_LINK],
      }}
    >
      <h1>Study Library</h1>
      <p className="muted">The library collections are not part of this build yet.</p>
    </PageFrame>
  );
}
