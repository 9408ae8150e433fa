import { describe, expect, it, vi } from "vitest";
import { LibrarySearchClient, type SearchWorkerPort } from "./librarySearchClient";
import type { LibrarySearchMessage } from "./searchProtocol";

function fakeWorker() {
  const target = new EventTarget();
  const sent: LibrarySearchMessage[] = [];
  const port: SearchWorkerPort = {
    postMessage: (message) => void sent.push(message),
    addEventListener: (type, listener) => target.addEventListener(type, listener),
    removeEventListener: (type, listener) => target.removeEventListener(type, listener),
  };
  const answer = (data: unknown) => target.dispatchEvent(new MessageEvent("message", { data }));
  return { port, sent, answer, crash: () => target.dispatchEvent(new Event("error")) };
}

const request = { query: "grace", collection: "", book: "", page: 1 };
const reply = (id: number, channel = "library") => ({ channel, id, results: [], counts: {}, total: 0, pages: 1, page: 1 });

describe("LibrarySearchClient", () => {
  it("numbers its requests and hears only the reply to the newest", () => {
    const worker = fakeWorker();
    const listener = { reply: vi.fn(), failed: vi.fn() };
    const client = new LibrarySearchClient(worker.port, listener);
    client.supersede();
    client.send(request);
    client.supersede();
    client.send({ ...request, query: "mercy" });
    expect(worker.sent.map((message) => [message.channel, message.id, message.query])).toEqual([
      ["library", 1, "grace"],
      ["library", 2, "mercy"],
    ]);
    worker.answer(reply(2));
    worker.answer(reply(1));
    worker.answer(reply(2, "scripture"));
    expect(listener.reply.mock.calls.map(([data]) => data.id)).toEqual([2]);
  });

  it("reports a crashed worker and hears nothing once closed", () => {
    const worker = fakeWorker();
    const listener = { reply: vi.fn(), failed: vi.fn() };
    const client = new LibrarySearchClient(worker.port, listener);
    worker.crash();
    expect(listener.failed).toHaveBeenCalledOnce();
    const id = client.supersede();
    client.close();
    worker.answer(reply(id));
    worker.crash();
    expect([listener.reply.mock.calls.length, listener.failed.mock.calls.length]).toEqual([0, 1]);
  });
});
