// The Sources & Editions page inside the workspace.
import type { ReactNode } from "react";
import { SourcesPage } from "../scripture/SourcesPage";

export function SourcesView(): ReactNode {
  return <SourcesPage />;
}
