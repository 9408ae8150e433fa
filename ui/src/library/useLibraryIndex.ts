// The library index for this page, checked and prepared for matching; a load still pending when
// the page goes away reports nothing.
import { useEffect, useState } from "react";
import { ContentError } from "../content/contentError";
import { prepareCollections, type LibraryCollections } from "./collectionMatch";
import { loadLibraryIndex } from "./libraryIndex";

export type LibraryIndexState =
  | { status: "pending" }
  | { status: "failed"; message: string }
  | { status: "ready"; collections: LibraryCollections };

export function useLibraryIndex(): LibraryIndexState {
  const [state, setState] = useState<LibraryIndexState>({ status: "pending" });
  useEffect(() => {
    let active = true;
    loadLibraryIndex()
      .then(prepareCollections)
      .then(
        (collections) => {
          if (active) setState({ status: "ready", collections });
        },
        (error: unknown) => {
          if (!active) return;
          // Only content failures have a sentence for the user; anything else is a fault to surface.
          if (!(error instanceof ContentError)) {
            setState(() => {
              throw error;
            });
            return;
          }
          setState({ status: "failed", message: error.message });
        },
      );
    return () => {
      active = false;
    };
  }, []);
  return state;
}
