// Pane synchronisation in Chromium against the packed sample, in the wide layout with "Sync verses" on.
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

async function open(address: string): Promise<Page> {
  const { page } = await openPage(sample.browser);
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.addInitScript(() => localStorage.setItem("orlnt.sync-verses", "true"));
  await page.goto(sample.server.url(address));
  // Sections that arrive late move the text; synchronise against the settled page.
  await page.waitForLoadState("networkidle");
  return page;
}

/** How far the first page item sharing the pane's current item's marking sits from the page's reading line. */
function pageOffsetFromLine(page: Page, attribute: string): Promise<number | null> {
  return page.evaluate((attribute) => {
    const pane = document.querySelector<HTMLElement>(".study-panel-content")!;
    const paneLine = pane.getBoundingClientRect().top + 24;
    const paneItems = Array.from(pane.querySelectorAll<HTMLElement>(`[${attribute}]`));
    const current = paneItems.filter((item) => item.getBoundingClientRect().top <= paneLine + 2 && item.getBoundingClientRect().bottom >= paneLine).at(-1);
    if (!current) return null;
    const wanted = current.getAttribute(attribute)!.split(" ");
    const match = Array.from(document.querySelectorAll<HTMLElement>(`[${attribute}]`)).find(
      (item) => !pane.contains(item) && item.closest("dialog") === null && item.getAttribute(attribute)!.split(" ").some((entry) => wanted.includes(entry)),
    );
    const toolbar = document.querySelector(".reader-toolbar, .source-toolbar");
    const line = Math.max(0, toolbar?.getBoundingClientRect().bottom ?? 0) + 24;
    return match ? Math.round(match.getBoundingClientRect().top - line) + 0 : null;
  }, attribute);
}

test("Explore Hebrew beside BSB Genesis 3: scrolling the pane brings the page to the same verse, typing leaves it still", async () => {
  const page = await open("/read/GEN/3?translation=BSB&panel=hebrew");
  const pane = page.locator(".study-panel-content");
  await pane.locator("[data-sync-anchors='GEN.3.12']").waitFor();
  await pane.hover();
  await page.mouse.wheel(0, 900);
  await expect.poll(() => pageOffsetFromLine(page, "data-sync-anchors")).toBe(0);
  const pageY = await page.evaluate(() => window.scrollY);
  expect(pageY).toBeGreaterThan(0);

  // A scroll that follows a press inside an input never drives the page.
  await page.evaluate(() => {
    const field = document.createElement("input");
    field.id = "pane-field";
    // Kept in view, so clicking it scrolls nothing.
    field.style.position = "sticky";
    field.style.top = "0";
    document.querySelector(".study-panel-content")!.prepend(field);
  });
  await page.locator("#pane-field").click();
  expect(await page.evaluate(() => window.scrollY)).toBe(pageY);
  await page.keyboard.type("grace");
  await page.evaluate(() => document.querySelector(".study-panel-content")!.scrollBy(0, 400));
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  expect(await page.evaluate(() => window.scrollY)).toBe(pageY);
  await page.close();
});

test("the Latin reader's Daniel 3 beside Hebrew Daniel 3 by verse number: 3:50 has no match and the pane stays", async () => {
  const page = await open("/read/DAN/3?translation=CVUL&panel=hebrew");
  const pane = page.locator(".study-panel-content");
  await pane.locator("[data-sync-numbers='3:33']").waitFor();
  const status = page.locator(".study-panel-sync-status");
  // Verses far from the screen are drawn on arrival and change height: scroll until the verse stays at the line.
  const bringToLine = (verse: number) =>
    expect
      .poll(() =>
        page.evaluate((verse) => {
          const entry = document.getElementById(`source-verse-${verse}`)!;
          const line = Math.max(0, document.querySelector(".source-toolbar")?.getBoundingClientRect().bottom ?? 0) + 24;
          const offset = Math.round(entry.getBoundingClientRect().top - line);
          document.dispatchEvent(new WheelEvent("wheel", { bubbles: true }));
          window.scrollBy(0, offset);
          return offset;
        }, verse),
      )
      .toBe(0);
  await bringToLine(20);
  await expect.poll(() => page.evaluate(() => {
    const pane = document.querySelector(".study-panel-content")!;
    const item = pane.querySelector("[data-sync-numbers='3:20']")!;
    return Math.round(item.getBoundingClientRect().top - pane.getBoundingClientRect().top);
  })).toBe(24);
  expect(await status.textContent()).toBe("");
  const before = await pane.evaluate((element) => element.scrollTop);
  await bringToLine(50);
  await expect.poll(() => status.textContent()).toBe("No matching verse number (3:50) in the other pane. Its position is unchanged.");
  expect(await pane.evaluate((element) => element.scrollTop)).toBe(before);
  await page.close();
});

test("Compare editions beside BSB Romans 16: RP2018's 14:24 brings the page to verse 25; the page moves the pane in the kept edition", async () => {
  const page = await open("/read/ROM/16?translation=BSB&panel=compare&comparisonLayout=comfortable&comparisonSection=readings&compareEditions=BSB,RP2018");
  const doxology = page.locator(".study-panel-content [data-sync-edition='RP2018'][data-sync-anchors~='ROM.16.25']");
  await doxology.waitFor();
  // A wheel turn over the pane, then the pane brought to RP2018's 14:24.
  await page.locator(".study-panel-content").hover();
  await page.mouse.wheel(0, 1);
  await expect
    .poll(() =>
      doxology.evaluate((item) => {
        const pane = item.closest(".study-panel-content")!;
        const offset = Math.round(item.getBoundingClientRect().top - pane.getBoundingClientRect().top - 24) + 0;
        pane.scrollBy(0, offset);
        return offset;
      }),
    )
    .toBe(0);
  const verse25 = page.locator("sup.verse-number[data-sync-anchors~='ROM.16.25']");
  const pageOffset = () => verse25.evaluate((item) => Math.round(item.getBoundingClientRect().top - document.querySelector(".reader-toolbar")!.getBoundingClientRect().bottom - 24) + 0);
  await expect.poll(pageOffset).toBe(0);
  // The edition block at the pane's top line names the current edition.
  const rp2018 = await doxology.evaluate((item) => item.closest("[data-study-edition]")!.getAttribute("data-study-edition"));
  await expect.poll(() => page.locator(".study-panel-current-edition").textContent()).toBe(`Current edition: ${rp2018}`);

  // The page driving: verse 10 of the page brings RP2018's verse 10 to the pane's line.
  await page.evaluate(() => {
    const verse = document.querySelector("sup.verse-number[data-sync-anchors~='ROM.16.10']")!;
    document.dispatchEvent(new WheelEvent("wheel", { bubbles: true }));
    window.scrollBy(0, verse.getBoundingClientRect().top - document.querySelector(".reader-toolbar")!.getBoundingClientRect().bottom - 24);
  });
  const rp10 = page.locator(".study-panel-content [data-sync-edition='RP2018'][data-sync-anchors~='ROM.16.10']");
  await expect.poll(() => rp10.evaluate((item) => Math.round(item.getBoundingClientRect().top - item.closest(".study-panel-content")!.getBoundingClientRect().top - 24) + 0)).toBe(0);
  await page.close();
});
