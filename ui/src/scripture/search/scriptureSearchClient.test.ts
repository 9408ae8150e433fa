import { describe, expect, it } from "vitest";
import { createScriptureSearchClient, SupersededSearch, WORKER_STOPPED_MESSAGE, type SearchWorkerPort } from "./scriptureSearchClient";
import { handleScriptureSearchMessage } from "./scriptureSearchWorker";
import type { ScriptureSearchReply, ScriptureSearchRequest } from "./searchMessages";

// A worker stand-in: records what the page posts; the test answers when it chooses.
function fakeWorker() {
  const posted: ScriptureSearchRequest[] = [];
  const listeners: Record<"message" | "error", ((event: unknown) => void)[]> = { message: [], error: [] };
  const port: SearchWorkerPort = {
    postMessage: (message) => posted.push(message),
    addEventListener: ((type: "message" | "error", listener: (event: unknown) => void) =>
      listeners[type].push(listener)) as SearchWorkerPort["addEventListener"],
  };
  const reply = (message: unknown) => listeners.message.forEach((listener) => listener({ data: message }));
  // The real handler, answering a posted request.
  const answer = (request: ScriptureSearchRequest) => handleScriptureSearchMessage(request, (r: ScriptureSearchReply) => reply(r));
  const fail = () => listeners.error.forEach((listener) => listener(new Event("error")));
  return { port, posted, reply, answer, fail };
}

const encode = (value: unknown) => new TextEncoder().encode(JSON.stringify(value)).buffer as ArrayBuffer;
const NT = [
  { anchor: "JHN.1.14", book: "JHN", text: "full of grace and truth." },
  { anchor: "JHN.1.1", book: "JHN", text: "In the beginning was the Word" },
];
const OT = [{ anchor: "GEN.6.8", book: "GEN", text: "But Noah found grace in the eyes of the LORD." }];

describe("Scripture search client and worker", () => {
  it("numbers every request and answers each by its number", async () => {
    const worker = fakeWorker();
    const client = createScriptureSearchClient(worker.port);
    const prepared = client.prepare("bsb", [encode(NT), encode(OT)]);
    worker.answer(worker.posted[0]!);
    expect(await prepared).toBe(true);
    const result = client.search("bsb", "grace", "", 1);
    worker.answer(worker.posted[1]!);
    expect(await result).toEqual({ hits: [OT[0], NT[0]], total: 2, page: 1 });
    expect(worker.posted.map((message) => [message.channel, message.request, message.kind])).toEqual([
      ["scripture", 1, "prepare"],
      ["scripture", 2, "search"],
    ]);
  });

  it("drops the reply of a superseded query and answers the newer one", async () => {
    const worker = fakeWorker();
    const client = createScriptureSearchClient(worker.port);
    const preparing = client.prepare("bsb-superseded", [encode(NT), encode(OT)]);
    worker.answer(worker.posted[0]!);
    await preparing;
    const older = client.search("bsb-superseded", "grace", "", 1);
    const newer = client.search("bsb-superseded", "word", "", 1);
    await expect(older).rejects.toBeInstanceOf(SupersededSearch);
    worker.answer(worker.posted[2]!);
    worker.answer(worker.posted[1]!);
    expect((await newer)?.hits.map((hit) => hit.anchor)).toEqual(["JHN.1.1"]);
  });

  it.each<[string, unknown]>([
    ["another channel", { channel: "library", request: 1, ok: true }],
    ["an unknown number", { channel: "scripture", request: 99, ok: true }],
  ])("ignores a reply on %s", async (_, message) => {
    const worker = fakeWorker();
    const client = createScriptureSearchClient(worker.port);
    const prepared = client.prepare("x", [encode(NT)]);
    worker.reply(message);
    worker.reply({ channel: "scripture", request: 1, ok: false });
    expect(await prepared).toBe(false);
  });

  it.each([
    ["not JSON", [new TextEncoder().encode("<!doctype html>").buffer as ArrayBuffer]],
    ["not a list of entries", [encode({ entries: NT })]],
    ["an entry without a reference", [encode([{ anchor: "JHN.99.1", book: "JHN", text: "x" }])]],
  ])("refuses index files that are %s, and searches of an index never prepared", async (_, files) => {
    const worker = fakeWorker();
    const client = createScriptureSearchClient(worker.port);
    const prepared = client.prepare("broken", files);
    worker.answer(worker.posted[0]!);
    expect(await prepared).toBe(false);
    const result = client.search("broken", "grace", "", 1);
    worker.answer(worker.posted[1]!);
    expect(await result).toBeNull();
  });

  it("fails every waiting request when the worker stops", async () => {
    const worker = fakeWorker();
    const client = createScriptureSearchClient(worker.port);
    const result = client.search("bsb", "grace", "", 1);
    worker.fail();
    await expect(result).rejects.toThrow(WORKER_STOPPED_MESSAGE);
  });
});
