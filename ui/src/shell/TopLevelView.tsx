// The choice between the two top-level views by path, with the update notice beside either.
import type { ReactNode } from "react";
import { LIBRARY_PATH } from "../library/collections";
import { LibraryView } from "../library/LibraryView";
import { ReaderWorkspace } from "../reader/ReaderWorkspace";
import { UpdateNotice } from "./update/UpdateNotice";

export function TopLevelView({ path }: { path: string }): ReactNode {
  return (
    <>
      {path === LIBRARY_PATH ? <LibraryView /> : <ReaderWorkspace />}
      <UpdateNotice />
    </>
  );
}
