// Encyclopedia figures in Chromium against orlenta-serve, on the sample's encyclopedia releases:
// index filtering at letter=all over 11,470 entries (each step of typing "abraham" and clearing it)
// against a plain peer, and the largest article annotated against its paragraphs drawn plain.
// Prints figures; asserts nothing about time.
import { build } from "vite";
import { afterAll, expect, test } from "vitest";
import { closeAll, launchBrowser, makeTempDir, openPage, serveFixture, SHELL_ASSET_FOLDERS, UI_DIR } from "../harness";
import { join } from "node:path";

afterAll(closeAll);

const median = (values: readonly number[]): number => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
};
const sum = (values: readonly number[]) => values.reduce((total, value) => total + value, 0);

async function benchPage(): Promise<string> {
  const outDir = makeTempDir("encyclopedia-page");
  const previous = process.env.NODE_ENV;
  process.env.NODE_ENV = "production";
  try {
    await build({ configFile: join(UI_DIR, "e2e/encyclopedia-page/vite.config.ts"), build: { outDir } });
  } finally {
    process.env.NODE_ENV = previous;
  }
  return outDir;
}

test("encyclopedias: index filtering and the largest article", async () => {
  const rounds = Number(process.env.ORLENTA_BENCH_ROUNDS ?? "9");
  const server = await serveFixture(
    { copy: [...SHELL_ASSET_FOLDERS, "library/reference/reference-integration-2026-10-19-v3", "library/encyclopedias/encyclopedias-2026-10-16-v2"] },
    await benchPage(),
  );
  const { page, problems } = await openPage(await launchBrowser());

  await page.goto(server.url("/?mode=index"));
  await page.waitForFunction(() => typeof window.encyclopediaIndexBench === "function", undefined, { timeout: 120_000 });
  await page.evaluate(() => window.encyclopediaIndexBench!(1));
  const index = await page.evaluate((count) => window.encyclopediaIndexBench!(count), rounds);
  const steps = ["a", "ab", "abr", "abra", "abrah", "abraha", "abraham", "(cleared)"];
  console.log(`Index filtering, letter=all, ${index.entries} entries, ${rounds} rounds (medians):`);
  steps.forEach((step, n) => {
    const ours = median(index.index[n]!);
    const plain = median(index.plain[n]!);
    console.log(`  ${step.padEnd(10)} index ${ours.toFixed(1)} ms, plain ${plain.toFixed(1)} ms, ratio ${(plain / ours).toFixed(2)}`);
  });
  const ours = sum(index.index.map(median));
  const plain = sum(index.plain.map(median));
  console.log(`  whole sequence: index ${ours.toFixed(1)} ms, plain ${plain.toFixed(1)} ms, plain / index ${(plain / ours).toFixed(2)}`);

  await page.goto(server.url("/?mode=article&id=v3-jesus-christ"));
  await page.waitForFunction(() => typeof window.encyclopediaArticleBench === "function", undefined, { timeout: 120_000 });
  await page.evaluate(() => window.encyclopediaArticleBench!(1));
  const article = await page.evaluate((count) => window.encyclopediaArticleBench!(count), rounds);
  const annotated = median(article.annotated);
  const drawnPlain = median(article.plain);
  console.log(
    `v3-jesus-christ (${article.paragraphs} paragraphs), ${rounds} loads each: annotated ${annotated.toFixed(1)} ms, ` +
      `plain ${drawnPlain.toFixed(1)} ms, ratio ${(annotated / drawnPlain).toFixed(2)}`,
  );
  expect(problems.list).toEqual([]);
});
