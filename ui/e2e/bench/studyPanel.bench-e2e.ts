// John 6:1–7:9 in Explore Greek's interlinear with all four rows against the same address without
// the panel: from navigation start to the frame that paints the last word block (or the reading
// text), fresh pages alternating, medians. Prints figures; asserts nothing about time.
import type { Page } from "playwright-core";
import { afterAll, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveSample } from "../harness";

afterAll(closeAll);

const READING = "/read/JHN/6?translation=BSB&passage=JHN.6.1-JHN.7.9";
const PANEL = `${READING}&panel=greek&greekView=interlinear&greekRows=transliteration,lemma,strongs,grammar`;

const median = (values: readonly number[]): number => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
};

// Milliseconds from navigation start to the frame after `selector` first matches.
async function paintedAt(page: Page, address: string, selector: string): Promise<number> {
  await page.addInitScript((wanted: string) => {
    const observer = new MutationObserver(() => {
      if (document.querySelector(wanted) === null) return;
      observer.disconnect();
      requestAnimationFrame(() => requestAnimationFrame(() => ((window as unknown as { painted: number }).painted = performance.now())));
    });
    observer.observe(document, { childList: true, subtree: true });
  }, selector);
  await page.goto(address);
  await page.waitForFunction(() => typeof (window as unknown as { painted?: number }).painted === "number", undefined, { timeout: 120_000 });
  return page.evaluate(() => (window as unknown as { painted: number }).painted);
}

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
