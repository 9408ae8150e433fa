// The one search worker of the page, started on first use.
let worker: Worker | undefined;

export function searchWorker(): Worker {
  worker ??= new Worker(new URL("./search.worker.ts", import.meta.url), { type: "module" });
  return worker;
}
