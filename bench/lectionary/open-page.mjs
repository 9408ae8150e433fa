// Opening /library?view=lectionary until the observance is drawn (the table decoded on the way)
// against opening /library?view=overview until its cards are drawn, alternately in one Chromium on
// one orlenta-serve. Usage: node open-page.mjs PACK_FILE SERVE_TOOL [rounds]
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const [packFile, serveTool, roundsText = "15"] = process.argv.slice(2);
const rounds = Number(roundsText);
const uiDir = fileURLToPath(new URL("../../ui/", import.meta.url));
const { chromium } = createRequire(uiDir)("playwright-core");

const server = spawn(serveTool, ["--pack", packFile, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
const origin = await new Promise((done) => server.stdout.once("data", (chunk) => done(new URL(chunk.toString().trim()).origin)));
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking", "--no-first-run"],
});

const CASES = {
  overview: { path: "/library?view=overview", ready: ".library-card-title" },
  lectionary: { path: "/library?view=lectionary&date=2025-11-30", ready: ".lectionary-observance h3" },
};

async function open(name) {
  const page = await browser.newPage();
  await page.clock.setFixedTime(new Date("2025-11-26T10:00:00"));
  const started = performance.now();
  await page.goto(origin + CASES[name].path);
  await page.locator(CASES[name].ready).first().waitFor();
  const elapsed = performance.now() - started;
  await page.close();
  return elapsed;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const times = { overview: [], lectionary: [] };
try {
  await open("overview");
  await open("lectionary");
  for (let round = 0; round < rounds; round += 1) {
    for (const name of round % 2 === 0 ? ["overview", "lectionary"] : ["lectionary", "overview"]) times[name].push(await open(name));
  }
} finally {
  await browser.close();
  server.kill();
}
const overview = median(times.overview);
const lectionary = median(times.lectionary);
console.log(`open overview   median ${overview.toFixed(0)} ms (${rounds} rounds)`);
console.log(`open lectionary median ${lectionary.toFixed(0)} ms`);
console.log(`ratio lectionary / overview ${(lectionary / overview).toFixed(2)}`);
