// The page's side of Scripture search in the worker: numbers every request, matches replies by
// number, and drops the reply of a search that a newer search has superseded.

import { ContentError } from "../../content/contentError";
import type { BookFilter, SearchPage } from "../textSearch";
import { SCRIPTURE_CHANNEL, type ScriptureSearchReply, type ScriptureSearchRequest } from "./searchMessages";

/** The part of a worker the client uses. */
export interface SearchWorkerPort {
  postMessage(message: ScriptureSearchRequest, transfer: Transferable[]): void;
  addEventListener(type: "message", listener: (event: MessageEvent) => void): void;
  addEventListener(type: "error", listener: (event: Event) => void): void;
}

/**
 * The rejection of a search answered no more because a newer one was asked. Only a newer load of
 * the view asks a newer search, and that load's answer is the one shown; so this sentence is not
 * a program fault and is not expected to reach the screen.
 */
export class SupersededSearch extends ContentError {
  override name = "SupersededSearch";
  constructor() {
    super("A newer search replaced this one.");
  }
}

export const WORKER_STOPPED_MESSAGE = "The search worker stopped.";

export interface ScriptureSearchClient {
  /** Resolves to false when the files are not an index. */
  prepare(index: string, files: readonly ArrayBuffer[]): Promise<boolean>;
  /** Resolves to null when the index is not prepared. */
  search(index: string, query: string, filter: BookFilter, page: unknown): Promise<SearchPage | null>;
}

interface Waiting {
  readonly search: boolean;
  resolve(reply: ScriptureSearchReply): void;
  reject(error: Error): void;
}

export function createScriptureSearchClient(port: SearchWorkerPort): ScriptureSearchClient {
  let lastRequest = 0;
  const waiting = new Map<number, Waiting>();

  port.addEventListener("message", (event) => {
    const reply = event.data as ScriptureSearchReply;
    if (reply?.channel !== SCRIPTURE_CHANNEL) return;
    const entry = waiting.get(reply.request);
    if (entry === undefined) return;
    waiting.delete(reply.request);
    entry.resolve(reply);
  });
  port.addEventListener("error", () => {
    for (const entry of waiting.values()) entry.reject(new Error(WORKER_STOPPED_MESSAGE));
    waiting.clear();
  });

  function send(message: ScriptureSearchRequest, transfer: Transferable[]): Promise<ScriptureSearchReply> {
    if (message.kind === "search") {
      for (const [request, entry] of waiting) {
        if (!entry.search) continue;
        waiting.delete(request);
        entry.reject(new SupersededSearch());
      }
    }
    return new Promise((resolve, reject) => {
      waiting.set(message.request, { search: message.kind === "search", resolve, reject });
      port.postMessage(message, transfer);
    });
  }

  return {
    async prepare(index, files) {
      lastRequest += 1;
      const reply = await send({ channel: SCRIPTURE_CHANNEL, request: lastRequest, kind: "prepare", index, files }, [...files]);
      return reply.ok;
    },
    async search(index, query, filter, page) {
      lastRequest += 1;
      const reply = await send({ channel: SCRIPTURE_CHANNEL, request: lastRequest, kind: "search", index, query, filter, page }, []);
      return reply.ok && reply.result !== undefined ? reply.result : null;
    },
  };
}
