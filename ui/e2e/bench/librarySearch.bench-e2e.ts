// Library search: our worker against MiniSearch in a worker of the same page, on a search release
// written by orlenta-index: the sample's (the build's own) or, with ORLENTA_BENCH_LIBRARY=full, the
// synthetic full-size library's (bench/index/full-size-release.sh). About 40 fixed queries; both must
// give the same hits (the run fails otherwise). Prints cold first queries, bytes read, and warm
// medians and p95 per engine; asserts nothing about time.
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { build } from "vite";
import { afterAll, expect, test } from "vitest";
import { BUILD_DIR, closeAll, launchBrowser, makeTempDir, openPage, startServer, packContent, UI_DIR } from "../harness";

afterAll(closeAll);

const QUERIES: { query: string; book?: string }[] = [
  ...["the", "god", "abraham", "sacrifice", "covenant", "jerusalem", "egypt", "moses", "priest", "altar", "water", "blood"].map((query) => ({ query })),
  ...["king", "temple", "prophet", "bethlehem", "ruth", "messiah", "zion", "firmament", "serpent", "ammonites"].map((query) => ({ query })),
  ...['"burnt offering"', '"son of god"', '"the lord"', '"holy spirit"', '"in the beginning"', '"king of babylon"'].map((query) => ({ query })),
  ...["abraham isaac jacob", "light darkness", "lamb sin offering", "well-known", "ἀγάπη", "λόγος", "θεός", "אלהים", "בְּרֵאשִׁית"].map((query) => ({ query })),
  ...["Élohim", "naïve", "ABRAHAM"].map((query) => ({ query })),
  { query: "abraham", book: "GEN" },
  { query: "covenant", book: "PSA" },
];

const quantile = (values: readonly number[], q: number) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]!;
};

/** The release folder (a content tree holding only library/search/<release>/) and its manifest's digest. */
function builtRelease(): { tree: string; manifestSha256: string } {
  const full = process.env.ORLENTA_BENCH_LIBRARY === "full";
  const tree = join(BUILD_DIR, full ? "bench-library-search" : "library-search");
  const make = full ? "bash bench/index/full-size-release.sh BUILD_DIR" : "make build";
  if (!existsSync(join(tree, "library/search"))) throw new Error(`${tree} is missing: run ${make}`);
  const [release] = readdirSync(join(tree, "library/search"));
  const manifest = readFileSync(join(tree, "library/search", release!, "manifest.json"));
  return { tree, manifestSha256: createHash("sha256").update(manifest).digest("hex") };
}

test("library search: our worker against MiniSearch", async () => {
  const rounds = Number(process.env.ORLENTA_BENCH_ROUNDS ?? "7");
  const { tree, manifestSha256 } = builtRelease();
  const pageDir = makeTempDir("search-bench-page");
  await build({ configFile: join(UI_DIR, "e2e/search-bench-page/vite.config.ts"), build: { outDir: pageDir }, mode: "production" });
  const server = await startServer(packContent(tree, pageDir));
  const { page, problems } = await openPage(await launchBrowser());
  await page.goto(server.url("/"));
  await page.waitForFunction(() => typeof window.searchBench === "function");
  const result = await page.evaluate(([digest, queries, count]) => window.searchBench!(digest, queries, count), [manifestSha256, QUERIES, rounds] as const);

  // The same hits per collection and the same first page, else the comparison means nothing.
  const withoutIds = (replies: unknown[]) => replies.map((reply) => ({ ...(reply as object), id: 0 }));
  expect(withoutIds(result.replies.minisearch)).toEqual(withoutIds(result.replies.ours));

  const perQuery = (engine: "ours" | "minisearch") => result.times[engine].map((times) => quantile(times, 0.5));
  const ours = perQuery("ours");
  const mini = perQuery("minisearch");
  const ratios = ours.map((time, i) => mini[i]! / time);
  const line = (name: string, values: number[]) => `${name}: median ${quantile(values, 0.5).toFixed(2)} ms, p95 ${quantile(values, 0.95).toFixed(2)} ms`;
  console.log(
    [
      `${QUERIES.length} queries, ${rounds} warm rounds each (per-query medians):`,
      line("  ours", ours),
      line("  MiniSearch", mini),
      `  MiniSearch / ours per query: median ${quantile(ratios, 0.5).toFixed(2)}, lowest ${Math.min(...ratios).toFixed(2)}`,
      `  cold first query ("${QUERIES[0]!.query}"): ours ${result.cold.ours.toFixed(0)} ms reading ${result.coldBytes.ours} bytes, ` +
        `MiniSearch ${result.cold.minisearch.toFixed(0)} ms reading ${result.coldBytes.minisearch} bytes (index built)`,
      `  bytes read over the whole run: ours ${result.bytes.ours}, MiniSearch ${result.bytes.minisearch}`,
    ].join("\n"),
  );
  expect(problems.list).toEqual([]);
});
