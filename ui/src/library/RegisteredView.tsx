// Draws one registered view with its props, or says why it cannot: its data is not installed, or
// the view is not part of this build yet.
import type { ComponentType, ReactNode } from "react";
import type { EmbeddedViewProps, RegisteredViewId } from "./embeddedViews";
import { VIEW_REGISTRY } from "./viewRegistry";

export const PANEL_MESSAGES = {
  notAvailable: "This collection is not available in this build yet.",
  notInstalled: "This collection is not installed in this build.",
} as const;

export interface RegisteredViewProps<K extends RegisteredViewId> {
  id: K;
  props: EmbeddedViewProps[K];
  installed: boolean;
  /** The current query string; views rebuilt on its change are keyed by it. */
  query: string;
  /** A heading for the notice when the shell draws none above the panel. */
  title?: string;
}

export function RegisteredView<K extends RegisteredViewId>({ id, props, installed, query, title }: RegisteredViewProps<K>): ReactNode {
  const registration = VIEW_REGISTRY[id];
  const Component = registration.Component as ComponentType<EmbeddedViewProps[K]> | undefined;
  if (!installed || Component === undefined) {
    return (
      <section className="library-notice" aria-label={title}>
        {title !== undefined && <h1>{title}</h1>}
        <p>{installed ? PANEL_MESSAGES.notAvailable : PANEL_MESSAGES.notInstalled}</p>
      </section>
    );
  }
  return <Component key={registration.rebuildOnQueryChange ? query : undefined} {...props} />;
}
