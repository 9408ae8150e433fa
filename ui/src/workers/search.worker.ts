// The one background worker of the interface: each search channel's handler lives in its subsystem.
import { handleLibrarySearchMessage, type LibrarySearchMessage } from "../library/fulltext/librarySearchChannel";

type SearchWorkerMessage = LibrarySearchMessage;

const post = (reply: unknown) => self.postMessage(reply);

self.onmessage = (event: MessageEvent<SearchWorkerMessage>) => {
  const message = event.data;
  switch (message.channel) {
    case "library":
      handleLibrarySearchMessage(message, post);
      break;
  }
};
