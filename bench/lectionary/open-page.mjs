// Opening /library?view=lectionary until the observance is drawn (the table decoded on the way)
// against opening /library?view=overview until its cards are drawn, alternately in one Chromium on
// one orlenta-serve. Usage: node open-page.mjs PACK_FILE SERVE_TOOL [rounds]
import { alternatingPageLoads } from "../alternatingPageLoads.mjs";

const [packFile, serveTool, roundsText = "15"] = process.argv.slice(2);
const rounds = Number(roundsText);

const CASES = {
  overview: { path: "/library?view=overview", ready: ".library-card-title" },
  lectionary: { path: "/library?view=lectionary&date=2025-11-30", ready: ".lectionary-observance h3" },
};

async function open(browser, origin, name) {
  const page = await browser.newPage();
  await page.clock.setFixedTime(new Date("2025-11-26T10:00:00"));
  const started = performance.now();
  await page.goto(origin + CASES[name].path);
  await page.locator(CASES[name].ready).first().waitFor();
  const elapsed = performance.now() - started;
  await page.close();
  return elapsed;
}

const { overview, lectionary } = await alternatingPageLoads({ packFile, serveTool, rounds, kinds: ["overview", "lectionary"], load: open });
console.log(`open overview   median ${overview.toFixed(0)} ms (${rounds} rounds)`);
console.log(`open lectionary median ${lectionary.toFixed(0)} ms`);
console.log(`ratio lectionary / overview ${(lectionary / overview).toFixed(2)}`);
