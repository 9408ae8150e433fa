// Matthew 26 of the sample analysis drawn as Greek verses with word buttons against the same
// texts as plain paragraphs, alternating in one run: the median time from the parsed chapter in
// hand to the next painted frame, and their ratio. Prints figures; asserts nothing about time.
import { afterAll, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveFixture } from "../harness";
import { buildGreekTestPage, greekFixtureTree } from "../fixtures/greek/testPage";
import { median } from "./measure";

afterAll(closeAll);

test("Matthew 26: word buttons against plain paragraphs", async () => {
  const rounds = Number(process.env.ORLENTA_BENCH_ROUNDS ?? "21");
  // Chromium's CPU slowdown (1 = none) magnifies the page's own work against the frame rate.
  const slowdown = Number(process.env.ORLENTA_BENCH_CPU_SLOWDOWN ?? "1");
  const server = await serveFixture(greekFixtureTree(["MAT/26"]), await buildGreekTestPage("production"));
  const { page, problems } = await openPage(await launchBrowser());
  if (slowdown !== 1) await (await page.context().newCDPSession(page)).send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await page.goto(server.url("/?mode=bench&chapter=MAT/26"));
  await page.waitForFunction(() => typeof window.greekBench === "function");
  // One unmeasured round warms the code paths of both draws.
  await page.evaluate(() => window.greekBench!(1));
  const result = await page.evaluate((count) => window.greekBench!(count), rounds);
  const words = median(result.words);
  const plain = median(result.plain);
  console.log(
    `Matthew 26 (${result.segments} segments, ${result.tokens} words), ${rounds} draws each, CPU slowdown ${slowdown}×: ` +
      `word buttons ${words.toFixed(1)} ms, plain paragraphs ${plain.toFixed(1)} ms, ratio ${(words / plain).toFixed(2)}`,
  );
  expect(problems.list).toEqual([]);
  expect(result.words).toHaveLength(rounds);
});
