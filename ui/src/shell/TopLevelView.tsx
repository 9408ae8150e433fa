// The choice between the two top-level views by path, with the update notice beside either; a
// fault in drawing one of them leaves the other.
import type { ReactNode } from "react";
import { ReaderWorkspace } from "../reader/ReaderWorkspace";
import { LibraryPlaceholder } from "./LibraryPlaceholder";
import { UpdateNotice } from "./update/UpdateNotice";
import { ViewErrorBoundary } from "./ViewErrorBoundary";

export const LIBRARY_PATH = "/library";

export function TopLevelView({ path }: { path: string }): ReactNode {
  return (
    <>
      <ViewErrorBoundary>{path === LIBRARY_PATH ? <LibraryPlaceholder /> : <ReaderWorkspace />}</ViewErrorBoundary>
      <ViewErrorBoundary>
        <UpdateNotice />
      </ViewErrorBoundary>
    </>
  );
}
