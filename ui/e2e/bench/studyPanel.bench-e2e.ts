// John 6:1–7:9 in Explore Greek's interlinear with all four rows against the same address without
// the panel: from navigation start to the frame that paints the last word block (or the reading
// text), fresh pages alternating, medians. Prints figures; asserts nothing about time.
import { afterAll, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveSample } from "../harness";
import { median, paintedAt } from "./measure";

afterAll(closeAll);

const READING = "/read/JHN/6?translation=BSB&passage=JHN.6.1-JHN.7.9";
const PANEL = `${READING}&panel=greek&greekView=interlinear&greekRows=transliteration,lemma,strongs,grammar`;

test("John 6:1–7:9: interlinear study panel against the reading page", async () => {
  const rounds = Number(process.env.ORLENTA_BENCH_ROUNDS ?? "7");
  const server = await serveSample();
  const browser = await launchBrowser();
  const panel: number[] = [];
  const reading: number[] = [];
  let blocks = 0;
  for (let round = 0; round < rounds; round += 1) {
    for (const kind of ["panel", "reading"] as const) {
      const { page, problems } = await openPage(browser);
      if (kind === "panel") {
        panel.push(await paintedAt(page, server.url(PANEL), "dialog.study-panel .interlinear-word[aria-label*='JHN.7.9, word']"));
        blocks = await page.locator(".interlinear-word").count();
      } else {
        reading.push(await paintedAt(page, server.url(READING), "[data-study-anchors~='JHN.7.9']"));
      }
      expect(problems.list).toEqual([]);
      await page.close();
    }
  }
  const [p, r] = [median(panel), median(reading)];
  console.log(`John 6:1–7:9 (${blocks} word blocks), ${rounds} loads each: panel ${p.toFixed(0)} ms, reading ${r.toFixed(0)} ms, ratio ${(p / r).toFixed(2)}`);
});
