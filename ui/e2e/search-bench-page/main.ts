// Drives both workers from one page: the same requests, timed from posting to the reply in hand.
import type { SearchRequest } from "../../src/library/fulltext/searchTypes";
import type { BenchMessage, BenchReply } from "./benchProtocol";

type Engine = "ours" | "minisearch";

const workers: Record<Engine, Worker> = {
  ours: new Worker(new URL("./ours.worker.ts", import.meta.url), { type: "module" }),
  minisearch: new Worker(new URL("./minisearch.worker.ts", import.meta.url), { type: "module" }),
};

function ask(engine: Engine, request: SearchRequest): Promise<BenchReply & { ms: number }> {
  const worker = workers[engine];
  return new Promise((resolve) => {
    const started = performance.now();
    worker.onmessage = (event: MessageEvent<BenchReply>) => resolve({ ...event.data, ms: performance.now() - started });
    worker.postMessage({ kind: "search", ...request } satisfies BenchMessage);
  });
}

declare global {
  interface Window {
    searchBench?: typeof searchBench;
  }
}

let nextId = 1;

async function searchBench(manifestSha256: string, queries: readonly { query: string; book?: string }[], rounds: number) {
  for (const worker of Object.values(workers)) worker.postMessage({ kind: "start", manifestSha256 } satisfies BenchMessage);
  const request = (query: string, book = ""): SearchRequest => ({ id: nextId++, query, collection: "", book, page: 1 });
  const cold = { ours: await ask("ours", request(queries[0]!.query)), minisearch: await ask("minisearch", request(queries[0]!.query)) };
  const times: Record<Engine, number[][]> = { ours: [], minisearch: [] };
  const replies: Record<Engine, unknown[]> = { ours: [], minisearch: [] };
  for (const { query, book } of queries) {
    const perQuery: Record<Engine, number[]> = { ours: [], minisearch: [] };
    for (let round = 0; round < rounds; round += 1) {
      const order: Engine[] = round % 2 === 0 ? ["ours", "minisearch"] : ["minisearch", "ours"];
      for (const engine of order) {
        const answer = await ask(engine, request(query, book));
        perQuery[engine].push(answer.ms);
        if (round === 0) replies[engine].push(answer.reply);
      }
    }
    times.ours.push(perQuery.ours);
    times.minisearch.push(perQuery.minisearch);
  }
  const bytes = { ours: (await ask("ours", request("the"))).bytesRead, minisearch: (await ask("minisearch", request("the"))).bytesRead };
  return { cold: { ours: cold.ours.ms, minisearch: cold.minisearch.ms }, coldBytes: { ours: cold.ours.bytesRead, minisearch: cold.minisearch.bytesRead }, bytes, times, replies };
}

window.searchBench = searchBench;
