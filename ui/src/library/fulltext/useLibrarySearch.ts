// The search state of the view: every change of the search supersedes the last request, clears
// what was shown and, when there is something to search, asks the worker.
import { useEffect, useRef, useState } from "react";
import { searchWorker } from "../../workers/searchWorker";
import type { FulltextParams } from "./fulltextAddress";
import { LibrarySearchClient } from "./librarySearchClient";
import { validateQuery } from "./queryParser";
import { isCollectionKey } from "./searchCollections";
import { SEARCH_MESSAGES } from "./searchMessages";
import type { SearchResults } from "./searchTypes";

export interface SearchState {
  readonly busy: boolean;
  readonly results: SearchResults | null;
  /** A failure, shown as an alert. */
  readonly error: string | null;
}

const IDLE: SearchState = { busy: false, results: null, error: null };

/** The first failure of a search before anything is sent, or null when it can be sent. */
export function searchRefusal(params: Pick<FulltextParams, "q" | "collection">): string | null {
  if (params.collection !== "" && !isCollectionKey(params.collection)) return SEARCH_MESSAGES.unknownCollection;
  const parsed = validateQuery(params.q);
  return parsed.ok ? null : parsed.error;
}

/** `searchable` false: the chosen collection is not installed, so nothing is asked. */
export function useLibrarySearch(params: FulltextParams, searchable: boolean): SearchState {
  const [state, setState] = useState<SearchState>(IDLE);
  const client = useRef<LibrarySearchClient | null>(null);

  useEffect(() => {
    const failed = () => setState({ busy: false, results: null, error: SEARCH_MESSAGES.workerFailed });
    try {
      client.current = new LibrarySearchClient(searchWorker(), {
        reply: (reply) =>
          setState("error" in reply ? { busy: false, results: null, error: reply.error } : { busy: false, results: reply, error: null }),
        failed,
      });
    } catch (error) {
      console.error(error);
      failed();
    }
    return () => {
      client.current?.close();
      client.current = null;
    };
  }, []);

  const { q, collection, searchBook, page, resource } = params;
  useEffect(() => {
    const current = client.current;
    current?.supersede();
    setState(IDLE);
    if (resource !== "" || q.trim() === "" || !searchable) return;
    if (current === null) {
      setState({ busy: false, results: null, error: SEARCH_MESSAGES.workerFailed });
      return;
    }
    const refusal = searchRefusal({ q, collection });
    if (refusal !== null) {
      setState({ busy: false, results: null, error: refusal });
      return;
    }
    setState({ busy: true, results: null, error: null });
    current.send({ query: q, collection, book: searchBook, page });
  }, [q, collection, searchBook, page, resource, searchable]);

  return state;
}
