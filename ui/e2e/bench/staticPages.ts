// Static peers of the page-load bench: plain HTML pages holding the same text as a reader or search
// address, generated from the sample tree into a temporary folder and served from disk.
import { readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { join, normalize } from "node:path";
import { SAMPLE_CONTENT_DIR } from "../harness";
import { referenceOrdinal } from "../../src/scripture/references";
import { searchIndex, type SearchEntry } from "../../src/scripture/textSearch";

/** One load of the bench: an address of the program and the static page with the same text. */
export interface PageLoad {
  readonly name: string;
  readonly address: string;
  readonly staticFile: string;
  /** Words on the first screen and the last words of the text. */
  readonly firstWords: string;
  readonly lastWords: string;
}

interface Run {
  readonly text?: string;
  readonly verse?: string;
  readonly layoutSeparator?: boolean;
}
interface Block {
  readonly role: string;
  readonly runs: readonly Run[];
}

const escapeHtml = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

function page(title: string, body: string): string {
  return `<!doctype html><html lang="en"><head><meta charset="utf-8"><link rel="icon" href="data:,"><title>${escapeHtml(title)}</title></head><body>${body}</body></html>`;
}

const readJson = (path: string): unknown => JSON.parse(readFileSync(join(SAMPLE_CONTENT_DIR, path), "utf8"));

function chapterPage(dir: string, release: string, book: string, chapter: number, title: string): PageLoad {
  const file = readJson(`corpus/${release}/${book}/${chapter}.json`) as { blocks: Block[] };
  const texts = file.blocks
    .filter((block) => block.role !== "publisher-heading")
    .flatMap((block) => block.runs)
    .filter((run) => run.text !== undefined && !run.layoutSeparator)
    .map((run) => run.text!);
  const body = file.blocks
    .map((block) => {
      const runs = block.runs
        .map((run) => (run.verse !== undefined ? `<sup>${escapeHtml(run.verse)}</sup>` : escapeHtml(run.text ?? "")))
        .join("");
      return block.role === "publisher-heading" ? `<h3>${runs}</h3>` : `<p>${runs}</p>`;
    })
    .join("\n");
  const name = `${book}-${chapter}.html`;
  writeFileSync(join(dir, name), page(title, `<h1>${escapeHtml(title)}</h1>\n${body}`));
  return {
    name: `/read/${book}/${chapter}`,
    address: `/read/${book}/${chapter}?translation=BSB`,
    staticFile: `/${name}`,
    firstWords: texts[0]!,
    lastWords: texts.at(-1)!,
  };
}

/** The first page of hits for a query over the BSB index, by the search rule itself. */
export function bsbSearchHits(query: string) {
  const entries = ["corpus/bsb-2026-09-05-m2-v1/search.json", "corpus/bsb-ot-2026-10-07-v1/search.json"]
    .flatMap((path) => readJson(path) as SearchEntry[])
    .sort((a, b) => referenceOrdinal(a.anchor) - referenceOrdinal(b.anchor));
  return searchIndex(entries, query, "", 1);
}

function searchPage(dir: string, query: string): PageLoad {
  const result = bsbSearchHits(query);
  const hits = result.hits.map((hit) => `<li><a href="#">${hit.anchor}</a><p>${escapeHtml(hit.text)}</p></li>`).join("\n");
  const name = `search-${query}.html`;
  const status = `${result.total} results for “${query}”`;
  writeFileSync(join(dir, name), page("Search the Bible", `<h1>Search the Bible</h1><p>${escapeHtml(status)}</p><ol>${hits}</ol>`));
  return {
    name: `/search?q=${query} (cold)`,
    address: `/search?q=${query}&translation=BSB`,
    staticFile: `/${name}`,
    firstWords: status,
    lastWords: result.hits.at(-1)!.text,
  };
}

/** Writes the static pages of the bench's loads into `dir`. */
export function writeStaticPages(dir: string): PageLoad[] {
  return [
    chapterPage(dir, "bsb-2026-09-05-m2-v1", "JHN", 3, "John 3"),
    chapterPage(dir, "bsb-ot-2026-10-07-v1", "PSA", 119, "Psalm 119"),
    searchPage(dir, "grace"),
  ];
}

/** Serves the files of `dir` from disk, read on every request; resolves to the origin. */
export function serveStatic(dir: string): Promise<{ origin: string; close(): Promise<void> }> {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname));
    try {
      const body = readFileSync(join(dir, path.replace(/^\/+/, "")));
      response.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Content-Length": body.length });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => {
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      const port = typeof address === "object" && address !== null ? address.port : 0;
      done({ origin: `http://127.0.0.1:${port}`, close: () => new Promise((closed) => server.close(() => closed())) });
    });
  });
}
