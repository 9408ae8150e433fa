// Hebrew study in Chromium against orlenta-serve. Prints figures; asserts nothing about time.
// 1. Source search over the whole WLC and CVUL: the corpus's search with its file loaded against a
//    plain includes loop over the same folded texts (the bench page, e2e/hebrew-page).
// 2. Psalm 119 in WLC word analysis: navigation to the painted chapter against a static page of the
//    same markup (taken from the reader once drawn), fresh pages alternating; then a word chosen,
//    counting the word buttons React redraws (read through the DevTools hook, nothing in the
//    product).
import { cpSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { build } from "vite";
import { afterAll, beforeAll, expect, test } from "vitest";
import type { SearchQuery } from "../hebrew-page/main";
import { CORPUS } from "../fixtures/hebrew/partialTree";
import { closeAll, launchBrowser, makeFixtureTree, makeTempDir, openPage, packContent, SHELL_ASSET_FOLDERS, startServer, UI_DIR, UI_DIST_DIR, type ContentServer } from "../harness";
import { median, paintedAt } from "./measure";

const ROUNDS = Number(process.env.ORLENTA_BENCH_ROUNDS ?? "9");
const PSALM = "/read/PSA/119?translation=WLC&hebrewView=analysis";
const STATIC_PSALM = "/psalm-119-static.html";
const LAST_WORD = "#source-verse-176 .hebrew-word-analysed";

const QUERIES: ReadonlyArray<SearchQuery & { label: string }> = [
  { label: "common unpointed word", edition: "WLC", query: "אלהים" },
  { label: "rare word", edition: "WLC", query: "שעטנז" },
  { label: "no hit", edition: "WLC", query: "קקקק" },
  { label: "CVUL Latin word", edition: "CVUL", query: "gratia" },
];

const TREE = {
  copy: [
    ...SHELL_ASSET_FOLDERS,
    ...["fonts", "morphology.json", "notice.json", "hebrew-index.json", "analysis/PSA", "WLC/books/PSA.json"].map((file) => `${CORPUS}/${file}`),
    ...["WLC", "CVUL"].flatMap((edition) => ["manifest.json", "search.json"].map((file) => `${CORPUS}/${edition}/${file}`)),
  ],
};

let tree: string;
let interfaceDir: string;
let server: ContentServer;

/** The shipped interface (ui/dist, sample profile) with the search bench page beside it. */
async function interfaceWithBenchPage(): Promise<string> {
  const dir = makeTempDir("hebrew-bench-interface");
  cpSync(UI_DIST_DIR, dir, { recursive: true });
  const previous = process.env.NODE_ENV;
  process.env.NODE_ENV = "production";
  try {
    await build({ configFile: join(UI_DIR, "e2e/hebrew-page/vite.config.ts"), build: { outDir: join(dir, "hebrew-search") } });
  } finally {
    process.env.NODE_ENV = previous;
  }
  return dir;
}

beforeAll(async () => {
  tree = makeFixtureTree(TREE);
  interfaceDir = await interfaceWithBenchPage();
  server = await startServer(packContent(tree, interfaceDir));
});
afterAll(closeAll);

const ms = (value: number) => `${value.toFixed(2)} ms`;

test("Hebrew search: the corpus's search against an includes loop over the same folded texts", async () => {
  const { page, problems } = await openPage(await launchBrowser());
  await page.goto(server.url("/hebrew-search/index.html"));
  await page.waitForFunction(() => typeof window.hebrewSearchBench === "function");
  const result = await page.evaluate(([queries, rounds]) => window.hebrewSearchBench!(queries, rounds, 10), [QUERIES, ROUNDS * 3] as const);
  console.log(`Hebrew search, ${result.verses.WLC} WLC and ${result.verses.CVUL} CVUL verses, ${ROUNDS * 3} samples of 10 searches each:`);
  console.log(`  first search (load and fold): WLC ${ms(result.first.WLC!)}, CVUL ${ms(result.first.CVUL!)}`);
  const ratios = QUERIES.map((entry, index) => {
    const [search, peer] = [median(result.search[index]!), median(result.peer[index]!)];
    console.log(`  ${entry.label} (${entry.edition} "${entry.query}", ${result.hits[index]} hits): search ${ms(search)}, includes loop ${ms(peer)}, ratio ${(search / peer).toFixed(2)}`);
    return search / peer;
  });
  console.log(`  largest ratio ${Math.max(...ratios).toFixed(2)}`);
  expect(problems.list).toEqual([]);
});

interface RenderCounts {
  commits: number;
  wordButtons: number;
}

declare global {
  interface Window {
    benchRenders?: RenderCounts;
  }
}

// A stand-in for React's DevTools hook: after each commit, counts the word buttons whose props
// React made anew (an element it drew again), walking only the subtrees React visited.
function countWordButtonRenders(): void {
  const counts: RenderCounts = { commits: 0, wordButtons: 0 };
  window.benchRenders = counts;
  interface Fiber {
    tag: number;
    type: unknown;
    memoizedProps: { className?: unknown } | null;
    child: Fiber | null;
    sibling: Fiber | null;
    alternate: Fiber | null;
  }
  const HOST_COMPONENT = 5;
  const isWordButton = (fiber: Fiber) =>
    fiber.tag === HOST_COMPONENT && fiber.type === "button" && String(fiber.memoizedProps?.className ?? "").includes("hebrew-word");
  const walk = (fiber: Fiber, previous: Fiber | null): void => {
    if (isWordButton(fiber) && (previous === null || previous.memoizedProps !== fiber.memoizedProps)) counts.wordButtons += 1;
    if (previous !== null && previous.child === fiber.child) return;
    for (let child = fiber.child; child !== null; child = child.sibling) walk(child, child.alternate);
  };
  let renderers = 0;
  (window as unknown as { __REACT_DEVTOOLS_GLOBAL_HOOK__: object }).__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
    supportsFiber: true,
    renderers: new Map(),
    inject: () => (renderers += 1),
    checkDCE: () => undefined,
    onScheduleFiberRoot: () => undefined,
    onCommitFiberUnmount: () => undefined,
    onPostCommitFiberRoot: () => undefined,
    onCommitFiberRoot: (_renderer: number, root: { current: Fiber }) => {
      counts.commits += 1;
      walk(root.current, root.current.alternate);
    },
  };
}

test("Psalm 119 in word analysis: the reader against a static page of the same markup; choosing a word", async () => {
  const browser = await launchBrowser();
  // The static peer: the reader's drawn page with its script left out, packed beside it.
  const capture = await openPage(browser);
  await capture.page.goto(server.url(PSALM));
  await capture.page.locator(LAST_WORD).first().waitFor({ timeout: 120_000 });
  const drawn = await capture.page.locator("#root").innerHTML();
  const buttons = await capture.page.locator("button.hebrew-word").count();
  await capture.page.close();
  const shell = readFileSync(join(interfaceDir, "index.html"), "utf8").replace(/\s*<script[^>]*><\/script>/, "");
  writeFileSync(join(interfaceDir, STATIC_PSALM.slice(1)), shell.replace('<div id="root"></div>', `<div id="root">${drawn}</div>`));
  const both = await startServer(packContent(tree, interfaceDir));

  const reader: number[] = [];
  const peer: number[] = [];
  for (let round = 0; round < ROUNDS; round += 1) {
    for (const [address, times] of [[PSALM, reader], [STATIC_PSALM, peer]] as const) {
      const { page, problems } = await openPage(browser);
      times.push(await paintedAt(page, both.url(address), LAST_WORD));
      expect(problems.list).toEqual([]);
      await page.close();
    }
  }
  const [r, p] = [median(reader), median(peer)];
  console.log(`Psalm 119 word analysis (${buttons} word buttons), ${ROUNDS} loads each: reader ${r.toFixed(0)} ms, static page ${p.toFixed(0)} ms, ratio ${(r / p).toFixed(2)}`);

  const { page } = await openPage(browser);
  await page.addInitScript(countWordButtonRenders);
  await page.goto(both.url(PSALM));
  await page.locator(LAST_WORD).first().waitFor();
  const atStart = await page.evaluate(() => ({ ...window.benchRenders! }));
  const word = page.locator("#source-verse-100 button.hebrew-word").nth(2);
  await word.click();
  await page.getByRole("link", { name: /^Explore / }).first().waitFor();
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const after = await page.evaluate(() => ({ ...window.benchRenders! }));
  expect(await word.getAttribute("aria-pressed")).toBe("true");
  console.log(
    `Choosing a word: ${after.wordButtons - atStart.wordButtons} of ${buttons} word buttons drawn again over ${after.commits - atStart.commits} commits ` +
      `(drawing the chapter: ${atStart.wordButtons} over ${atStart.commits} commits)`,
  );
});
