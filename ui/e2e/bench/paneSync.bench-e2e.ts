// Frame rate of a five-second wheel scroll of the comparison pane over Luke 1:1–80 in four editions,
// with verse synchronisation on against the same scroll with it off. Prints figures; asserts nothing about time.
import type { Page } from "playwright-core";
import { afterAll, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveSample } from "../harness";

afterAll(closeAll);

const ADDRESS = "/read/LUK/1?translation=BSB&panel=compare&comparisonLayout=comfortable&comparisonSection=readings&compareEditions=BSB,YLT,N1904,RP2018";
const SCROLL_MS = 5_000;

/** Frames per second, and how far the page followed (0 with synchronisation off). */
async function framesPerSecond(page: Page): Promise<{ rate: number; pageY: number }> {
  await page.locator(".study-panel-content [data-sync-edition='RP2018'][data-sync-anchors~='LUK.1.80']").waitFor();
  await page.waitForLoadState("networkidle");
  await page.locator(".study-panel-content").hover();
  await page.evaluate(() => {
    const counter = { frames: 0, running: true };
    Object.assign(window, { frameCounter: counter });
    const tick = () => {
      counter.frames += 1;
      if (counter.running) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const start = Date.now();
  while (Date.now() - start < SCROLL_MS) {
    await page.mouse.wheel(0, 24);
    await page.waitForTimeout(16);
  }
  const frames = await page.evaluate(() => {
    const counter = (window as unknown as { frameCounter: { frames: number; running: boolean } }).frameCounter;
    counter.running = false;
    return counter.frames;
  });
  return { rate: frames / ((Date.now() - start) / 1000), pageY: await page.evaluate(() => window.scrollY) };
}

test("Luke 1 in four editions: wheel scroll of the pane, synchronisation on against off", async () => {
  const server = await serveSample();
  const browser = await launchBrowser({ width: 1400, height: 900 });
  const rates = { on: { rate: 0, pageY: 0 }, off: { rate: 0, pageY: 0 } };
  for (const sync of ["off", "on"] as const) {
    const { page } = await openPage(browser);
    await page.addInitScript((value) => localStorage.setItem("orlnt.sync-verses", value), sync === "on" ? "true" : "false");
    await page.goto(server.url(ADDRESS));
    rates[sync] = await framesPerSecond(page);
    await page.close();
  }
  const { on, off } = rates;
  console.log(
    `Luke 1 pane wheel scroll, ${SCROLL_MS / 1000} s: sync on ${on.rate.toFixed(1)} fps (page followed to ${on.pageY} px), off ${off.rate.toFixed(1)} fps (page at ${off.pageY} px), on/off ${(on.rate / off.rate).toFixed(2)}`,
  );
});
