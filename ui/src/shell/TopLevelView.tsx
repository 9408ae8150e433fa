// The choice between the two top-level views by path, with the update notice beside either.
import type { ReactNode } from "react";
import { ReaderWorkspace } from "../reader/ReaderWorkspace";
import { LibraryPlaceholder } from "./LibraryPlaceholder";
import { UpdateNotice } from "./update/UpdateNotice";

export const LIBRARY_PATH = "/library";

export function TopLevelView({ path }: { path: string }): ReactNode {
  return (
    <>
      {path === LIBRARY_PATH ? <LibraryPlaceholder /> : <ReaderWorkspace />}
      <UpdateNotice />
    </>
  );
}
