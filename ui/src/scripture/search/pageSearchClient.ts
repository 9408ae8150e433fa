// The page's one Scripture search client on the page's search worker, made on first use.

import { searchWorker } from "../../workers/searchWorker";
import { createScriptureSearchClient, type ScriptureSearchClient } from "./scriptureSearchClient";

let client: ScriptureSearchClient | undefined;

/** Null where the page cannot start workers (the unit tests' environments): the search then runs in the page. */
export function pageSearchClient(): ScriptureSearchClient | null {
  if (typeof Worker !== "function") return null;
  client ??= createScriptureSearchClient(searchWorker());
  return client;
}
