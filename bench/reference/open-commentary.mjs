// Keil & Delitzsch Psalm 1 (one paragraph of 162,165 characters) in the library's commentary view,
// from navigation until its first paragraph is painted, against Ruth 4 (a short chapter group) in
// the same view, alternately in one Chromium on one orlenta-serve.
// Usage: node open-commentary.mjs PACK_FILE SERVE_TOOL [rounds]
import { alternatingPageLoads } from "../alternatingPageLoads.mjs";

const [packFile, serveTool, roundsText = "9"] = process.argv.slice(2);
const rounds = Number(roundsText);

const CASES = {
  psalm1: { path: "/library?view=commentaries&commentary=kd&commentaryBook=PSA&commentaryChapter=1", ready: "#lenski-PSA-1-p-0" },
  ruth4: { path: "/library?view=commentaries&commentary=kd&commentaryBook=RUT&commentaryChapter=4", ready: "#lenski-RUT-4-p-0" },
};

async function open(browser, origin, name) {
  const page = await browser.newPage();
  await page.goto(origin + CASES[name].path, { waitUntil: "commit" });
  await page.locator(CASES[name].ready).waitFor();
  // The time of the next frame after the paragraph is in the document, from the navigation's start.
  const painted = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame((time) => done(time)))));
  await page.close();
  return painted;
}

const { psalm1: psalm, ruth4: ruth } = await alternatingPageLoads({ packFile, serveTool, rounds, kinds: ["ruth4", "psalm1"], load: open });
console.log(`K&D Ruth 4 to painted  median ${ruth.toFixed(0)} ms (${rounds} rounds)`);
console.log(`K&D Psalm 1 to painted median ${psalm.toFixed(0)} ms`);
console.log(`ratio Psalm 1 / Ruth 4 ${(psalm / ruth).toFixed(2)}`);
