// Two kinds of page load timed alternately in one headless Chromium against one orlenta-serve:
// one unmeasured load of each, then `rounds` rounds with the order swapped every round.
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const uiDir = fileURLToPath(new URL("../ui/", import.meta.url));
const { chromium } = createRequire(uiDir)("playwright-core");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/**
 * `load(browser, origin, name)` opens one page of kind `name` and returns its time in ms.
 * Returns the median time of each kind.
 */
export async function alternatingPageLoads({ packFile, serveTool, rounds, kinds: [first, second], load }) {
  const server = spawn(serveTool, ["--pack", packFile, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const origin = await new Promise((done) => server.stdout.once("data", (chunk) => done(new URL(chunk.toString().trim()).origin)));
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking", "--no-first-run"],
  });
  const times = { [first]: [], [second]: [] };
  try {
    await load(browser, origin, first);
    await load(browser, origin, second);
    for (let round = 0; round < rounds; round += 1) {
      for (const name of round % 2 === 0 ? [first, second] : [second, first]) times[name].push(await load(browser, origin, name));
    }
  } finally {
    await browser.close();
    server.kill();
  }
  return { [first]: median(times[first]), [second]: median(times[second]) };
}
