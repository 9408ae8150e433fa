// Our engine, as the program's worker runs it, started with the release's digest.
import { LibrarySearchEngine } from "../../src/library/fulltext/searchEngine";
import { openSearchRelease } from "../../src/library/fulltext/searchFiles";
import { bytesRead, type BenchMessage } from "./benchProtocol";

let engine: LibrarySearchEngine | undefined;

self.onmessage = async (event: MessageEvent<BenchMessage>) => {
  const message = event.data;
  if (message.kind === "start") {
    engine = new LibrarySearchEngine(openSearchRelease({ manifestSha256: message.manifestSha256 }));
    return;
  }
  const { kind: _kind, ...request } = message;
  const reply = await engine!.handle(request);
  self.postMessage({ reply, bytesRead: bytesRead() });
};
