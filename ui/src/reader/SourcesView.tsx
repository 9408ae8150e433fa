// The Sources & Editions page inside the workspace.
import type { ReactNode } from "react";

export function SourcesView({ editionId }: { editionId: string }): ReactNode {
  return (
    <section className="sources-view" aria-label="Sources & Editions" data-edition={editionId}>
      <p className="eyebrow">SOURCES &amp; EDITIONS</p>
    </section>
  );
}
