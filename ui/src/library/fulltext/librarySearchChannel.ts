// The "library" channel of the one search worker: one engine for the worker's life.
import { LibrarySearchEngine } from "./searchEngine";
import { openSearchRelease } from "./searchFiles";
import { LIBRARY_CHANNEL, type LibrarySearchMessage, type LibrarySearchReplyMessage } from "./searchProtocol";

export type { LibrarySearchMessage } from "./searchProtocol";

let engine: LibrarySearchEngine | undefined;

export function handleLibrarySearchMessage(message: LibrarySearchMessage, post: (reply: LibrarySearchReplyMessage) => void): void {
  engine ??= new LibrarySearchEngine(openSearchRelease());
  const { channel: _channel, ...request } = message;
  void engine.handle(request).then((reply) => {
    if (reply !== undefined) post({ ...reply, channel: LIBRARY_CHANNEL });
  });
}
