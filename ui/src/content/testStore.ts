// A content store over path -> bytes for loader tests: counts requests, answers 404 when absent.

import type { ContentFetch } from "./loadDocument";

export function memoryStore(files: Record<string, string | Uint8Array>) {
  const requests: string[] = [];
  const fetch: ContentFetch = async (path, init) => {
    requests.push(path);
    init.signal?.throwIfAborted();
    const body = files[path];
    if (body === undefined) return new Response("not found", { status: 404 });
    return new Response(typeof body === "string" ? body : new Uint8Array(body), { status: 200 });
  };
  return { fetch, requests, files };
}
