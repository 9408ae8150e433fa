// The one background worker of the page: each search has its channel, its handler in its subsystem.
import { handleLibrarySearchMessage, type LibrarySearchMessage } from "../library/fulltext/librarySearchChannel";
import { handleScriptureSearchMessage } from "../scripture/search/scriptureSearchWorker";
import type { ScriptureSearchRequest } from "../scripture/search/searchMessages";

const post = (reply: unknown) => self.postMessage(reply);

self.onmessage = (event: MessageEvent<LibrarySearchMessage | ScriptureSearchRequest>) => {
  const message = event.data;
  switch (message.channel) {
    case "library":
      handleLibrarySearchMessage(message, post);
      break;
    case "scripture":
      handleScriptureSearchMessage(message, post);
      break;
  }
};
