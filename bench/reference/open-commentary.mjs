// Keil & Delitzsch Psalm 1 (one paragraph of 162,165 characters) in the library's commentary view,
// from navigation until its first paragraph is painted, against Ruth 4 (a short chapter group) in
// the same view, alternately in one Chromium on one orlenta-serve.
// Usage: node open-commentary.mjs PACK_FILE SERVE_TOOL [rounds]
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const [packFile, serveTool, roundsText = "9"] = process.argv.slice(2);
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
  psalm1: { path: "/library?view=commentaries&commentary=kd&commentaryBook=PSA&commentaryChapter=1", ready: "#lenski-PSA-1-p-0" },
  ruth4: { path: "/library?view=commentaries&commentary=kd&commentaryBook=RUT&commentaryChapter=4", ready: "#lenski-RUT-4-p-0" },
};

async function open(name) {
  const page = await browser.newPage();
  await page.goto(origin + CASES[name].path, { waitUntil: "commit" });
  await page.locator(CASES[name].ready).waitFor();
  // The time of the next frame after the paragraph is in the document, from the navigation's start.
  const painted = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame((time) => done(time)))));
  await page.close();
  return painted;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const times = { psalm1: [], ruth4: [] };
try {
  await open("ruth4");
  await open("psalm1");
  for (let round = 0; round < rounds; round += 1) {
    for (const name of round % 2 === 0 ? ["ruth4", "psalm1"] : ["psalm1", "ruth4"]) times[name].push(await open(name));
  }
} finally {
  await browser.close();
  server.kill();
}
const psalm = median(times.psalm1);
const ruth = median(times.ruth4);
console.log(`K&D Ruth 4 to painted  median ${ruth.toFixed(0)} ms (${rounds} rounds)`);
console.log(`K&D Psalm 1 to painted median ${psalm.toFixed(0)} ms`);
console.log(`ratio Psalm 1 / Ruth 4 ${(psalm / ruth).toFixed(2)}`);
