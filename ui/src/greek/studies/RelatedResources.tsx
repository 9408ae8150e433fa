// The reader's disclosure of related publisher resources, and its "Resources {count}" tool; neither
// shows without matches.
import type { ReactNode } from "react";
import type { ReferenceRange } from "../../scripture/referenceCore";
import { AppLink } from "../../shell/AppLink";
import { relatedResources, type RelatedResource } from "./relatedResources";

export const RELATED_RESOURCES_ID = "related-resources";

export function RelatedResources({ ranges, table }: { ranges: readonly ReferenceRange[]; table?: readonly RelatedResource[] }): ReactNode {
  const matches = relatedResources(ranges, table);
  if (matches.length === 0) return null;
  return (
    <details className="related-resources" id={RELATED_RESOURCES_ID}>
      <summary>{`Related Calvenor resources (${matches.length})`}</summary>
      <p className="muted">By Tavelin. Links open in a new tab.</p>
      <ul>
        {matches.map((resource) => (
          <li key={resource.id}>
            <AppLink href={resource.url}>{resource.title}</AppLink>
            <span className="muted">{` · ${resource.kind}`}</span>
          </li>
        ))}
      </ul>
    </details>
  );
}

function showResources(): void {
  const disclosure = document.getElementById(RELATED_RESOURCES_ID);
  if (!(disclosure instanceof HTMLDetailsElement)) return;
  disclosure.open = true;
  disclosure.scrollIntoView({ block: "start" });
  disclosure.querySelector("summary")?.focus();
}

export function ResourcesTool({ ranges, table }: { ranges: readonly ReferenceRange[]; table?: readonly RelatedResource[] }): ReactNode {
  const count = relatedResources(ranges, table).length;
  if (count === 0) return null;
  return (
    <button type="button" className="tool" onClick={showResources}>
      <span className="tool-symbol" aria-hidden="true">
        ↗
      </span>
      {`Resources ${count}`}
    </button>
  );
}
