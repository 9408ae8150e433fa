// What the interface benchmarks share: the median, and the time from navigation start to the
// frame that paints a selector's first match.
import type { Page } from "playwright-core";

export const median = (values: readonly number[]): number => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
};

/** Milliseconds from navigation start to the frame after `selector` first matches. */
export async function paintedAt(page: Page, address: string, selector: string): Promise<number> {
  await page.addInitScript((wanted: string) => {
    const observer = new MutationObserver(() => {
      if (document.querySelector(wanted) === null) return;
      observer.disconnect();
      requestAnimationFrame(() => requestAnimationFrame(() => ((window as unknown as { painted: number }).painted = performance.now())));
    });
    observer.observe(document, { childList: true, subtree: true });
  }, selector);
  await page.goto(address);
  // Polled, not every frame, so that the wait adds no work to the frames measured.
  await page.waitForFunction(() => typeof (window as unknown as { painted?: number }).painted === "number", undefined, { timeout: 120_000, polling: 100 });
  return page.evaluate(() => (window as unknown as { painted: number }).painted);
}
