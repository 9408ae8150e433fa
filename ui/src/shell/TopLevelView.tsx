// The choice between the two top-level views by path, inside the study provider, with the update
// notice beside either; a fault in drawing one of them leaves the other.
import type { ReactNode } from "react";
import { StudyProvider } from "../greek/studies/StudyProvider";
import { LIBRARY_PATH } from "../library/collections";
import { LibraryView } from "../library/LibraryView";
import { ReaderWorkspace } from "../reader/ReaderWorkspace";
import { UpdateNotice } from "./update/UpdateNotice";
import { ViewErrorBoundary } from "./ViewErrorBoundary";

export function TopLevelView({ path }: { path: string }): ReactNode {
  return (
    <>
      <ViewErrorBoundary>
        <StudyProvider>{path === LIBRARY_PATH ? <LibraryView /> : <ReaderWorkspace />}</StudyProvider>
      </ViewErrorBoundary>
      <ViewErrorBoundary>
        <UpdateNotice />
      </ViewErrorBoundary>
    </>
  );
}
