// The one background worker of the page: each search has its channel and its handler.
import { handleScriptureSearchMessage } from "../scripture/search/scriptureSearchWorker";

self.onmessage = (event: MessageEvent) => {
  const message = event.data;
  switch (message.channel) {
    case "scripture":
      handleScriptureSearchMessage(message, post);
      break;
  }
};

function post(reply: unknown): void {
  self.postMessage(reply);
}
