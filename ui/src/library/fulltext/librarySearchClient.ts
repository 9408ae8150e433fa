// The view's side of the "library" channel: it numbers its requests and hears only the reply to
// the newest one, so a superseded reply never draws.
import { LIBRARY_CHANNEL, type LibrarySearchMessage } from "./searchProtocol";
import type { SearchReply, SearchRequest } from "./searchTypes";

/** The part of a worker the client uses. */
export interface SearchWorkerPort {
  postMessage(message: LibrarySearchMessage): void;
  addEventListener(type: "message" | "error", listener: (event: Event) => void): void;
  removeEventListener(type: "message" | "error", listener: (event: Event) => void): void;
}

export interface SearchListener {
  reply(reply: SearchReply): void;
  /** The worker failed to start or crashed. */
  failed(): void;
}

export class LibrarySearchClient {
  private current = 0;

  constructor(
    private readonly worker: SearchWorkerPort,
    private readonly listener: SearchListener,
  ) {
    worker.addEventListener("message", this.onMessage);
    worker.addEventListener("error", this.onError);
  }

  /** A new request number: from now on replies to earlier requests are dropped. */
  supersede(): number {
    this.current += 1;
    return this.current;
  }

  send(request: Omit<SearchRequest, "id">): void {
    this.worker.postMessage({ ...request, id: this.current, channel: LIBRARY_CHANNEL });
  }

  close(): void {
    this.supersede();
    this.worker.removeEventListener("message", this.onMessage);
    this.worker.removeEventListener("error", this.onError);
  }

  private readonly onMessage = (event: Event): void => {
    const data = (event as MessageEvent<unknown>).data as { channel?: unknown; id?: unknown } | null;
    if (data?.channel !== LIBRARY_CHANNEL || data.id !== this.current) return;
    this.listener.reply(data as unknown as SearchReply);
  };

  private readonly onError = (): void => {
    this.listener.failed();
  };
}
