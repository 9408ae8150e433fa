// The selection popup in Chromium against the packed sample: verses from a text selection or a
// verse number, copying with the reference, the study buttons, and the ways it closes.
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

const popup = (page: Page) => page.locator(".selection-popup");

async function open(address: string): Promise<Page> {
  const { page } = await openPage(sample.browser);
  await page.goto(sample.server.url(address));
  await page.locator("[data-study-anchors]").first().waitFor();
  await page.clock.install();
  return page;
}

/** Selects from the start of `from` in the first run holding it to the end of `to` in the last such run. */
async function selectBetween(page: Page, start: { anchor: string; from: string }, end: { anchor: string; to: string }): Promise<void> {
  await page.evaluate(
    ({ start, end }) => {
      const textOf = (anchor: string, words: string) => {
        const run = Array.from(document.querySelectorAll(`[data-study-anchors="${anchor}"]`)).find((element) => element.textContent!.includes(words))!;
        return { node: run.firstChild!, offset: run.textContent!.indexOf(words) };
      };
      const first = textOf(start.anchor, start.from);
      const last = textOf(end.anchor, end.to);
      const range = document.createRange();
      range.setStart(first.node, first.offset);
      range.setEnd(last.node, last.offset + end.to.length);
      window.getSelection()!.removeAllRanges();
      window.getSelection()!.addRange(range);
    },
    { start, end },
  );
}

async function selectNodeContents(page: Page, selector: string, endSelector = selector): Promise<void> {
  await page.evaluate(
    ({ selector, endSelector }) => {
      const range = document.createRange();
      range.setStartBefore(document.querySelector(selector)!);
      range.setEndAfter(document.querySelector(endSelector)!);
      window.getSelection()!.removeAllRanges();
      window.getSelection()!.addRange(range);
    },
    { selector, endSelector },
  );
}

const JOHN_3_16_17 = { start: { anchor: "JHN.3.16", from: "everyone" }, end: { anchor: "JHN.3.17", to: "into the world" } };

test("a selection from the middle of John 3:16 into 3:17 opens John 3:16–17 and copies exactly the selected words", async () => {
  await sample.browser.grantPermissions(["clipboard-read", "clipboard-write"], { origin: sample.server.origin });
  const page = await open("/read/JHN/3?translation=BSB");
  await selectBetween(page, JOHN_3_16_17.start, JOHN_3_16_17.end);
  await page.clock.runFor(180);
  expect(await popup(page).locator("strong").textContent()).toBe("John 3:16–17");
  expect(await popup(page).getByRole("button").allInnerTexts()).toEqual([
    "×",
    "Copy with reference",
    "Compare editions",
    "Explore Greek",
    "Commentaries",
    "Background",
    "NT/OT Connections",
  ]);
  expect(new URL(page.url()).searchParams.get("passage")).toBe("JHN.3.16;JHN.3.17");
  await popup(page).getByRole("button", { name: "Copy with reference" }).click();
  await popup(page).getByRole("status").filter({ hasText: "Copied with reference." }).waitFor();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(
    "everyone who believes in Him shall not perish but have eternal life. For God did not send His Son into the world\n\nJohn 3:16–17 — Berean Standard Bible",
  );
  await page.close();
});

test.each([
  ["only the superscript 17", "sup.verse-number:has(a[data-study-reference='JHN.3.17'])", undefined],
  ["a heading into a verse", ".publisher-heading", "[data-study-anchors='JHN.3.1']"],
])("selecting %s opens nothing", async (_case, from, to) => {
  const page = await open("/read/JHN/3?translation=BSB");
  await selectNodeContents(page, from, to);
  await page.clock.runFor(1_000);
  expect(await popup(page).count()).toBe(0);
  await page.close();
});

test("the verse number of 3 John 1:14 selects 3 John 1:14–15 without a page load", async () => {
  const page = await open("/read/3JN/1?translation=BSB");
  await page.evaluate(() => Object.assign(window, { samePage: true }));
  await page.locator("a[data-study-reference^='3JN.1.14']").click();
  expect(await popup(page).locator("strong").textContent()).toBe("3 John 1:14–15");
  expect(new URL(page.url()).searchParams.get("passage")).toBe("3JN.1.14-3JN.1.15");
  expect(await page.evaluate(() => (window as unknown as { samePage?: boolean }).samePage)).toBe(true);
  expect(await page.locator("sup.verse-number[data-selected] a[data-study-reference^='3JN.1.14']").count()).toBe(1);
  await page.close();
});

test("a keyboard selection focuses Copy with reference; Escape returns focus and clears the selection", async () => {
  const page = await open("/read/JHN/3?translation=BSB");
  await selectBetween(page, JOHN_3_16_17.start, JOHN_3_16_17.end);
  await page.keyboard.press("Shift+ArrowRight");
  await page.clock.runFor(180);
  expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Copy with reference");
  const focusId = await page.locator("[data-study-anchors='JHN.3.16']").first().getAttribute("data-study-focus");
  await page.keyboard.press("Escape");
  expect(await popup(page).count()).toBe(0);
  expect(await page.evaluate(() => document.activeElement?.id)).toBe(focusId);
  expect(await page.evaluate(() => window.getSelection()!.toString())).toBe("");
  await page.close();
});

test("a scroll in the first 500 ms keeps the popup, a later one closes it", async () => {
  const page = await open("/read/JHN/3?translation=BSB");
  await page.locator("a[data-study-reference='JHN.3.16']").click();
  await page.evaluate(() => window.scrollBy(0, 40));
  await page.clock.runFor(100);
  expect(await popup(page).count()).toBe(1);
  await page.clock.runFor(500);
  await page.evaluate(() => window.scrollBy(0, 40));
  await expect.poll(() => popup(page).count()).toBe(0);
  await page.close();
});

test("Hebrew is offered for Isaiah 53:5 and not for John 3:16; NT/OT Connections opens that mode for the verse", async () => {
  const isaiah = await open("/read/ISA/53?translation=BSB");
  await isaiah.locator("a[data-study-reference='ISA.53.5']").click();
  await popup(isaiah).getByRole("button", { name: "Hebrew" }).waitFor();
  await isaiah.close();

  const page = await open("/read/JHN/3?translation=BSB");
  await page.locator("a[data-study-reference='JHN.3.16']").click();
  expect(await popup(page).getByRole("button", { name: "Hebrew" }).count()).toBe(0);
  await page.clock.resume();
  await popup(page).getByRole("button", { name: "NT/OT Connections" }).click();
  await page.waitForURL((url) => url.searchParams.get("panel") === "connections");
  expect(new URL(page.url()).searchParams.get("passage")).toBe("JHN.3.16");
  await page.locator("dialog.study-panel h2", { hasText: "NT/OT Connections" }).waitFor();
  await page.close();
});

test("with the clipboard and its fallback both refused, copying says so and changes nothing else", async () => {
  const page = await open("/read/JHN/3?translation=BSB");
  await page.evaluate(() => {
    Object.defineProperty(navigator, "clipboard", { value: { writeText: () => Promise.reject(new Error("refused")) } });
    document.execCommand = () => false;
  });
  await page.locator("a[data-study-reference='JHN.3.16']").click();
  const address = page.url();
  await popup(page).getByRole("button", { name: "Copy with reference" }).click();
  await popup(page).getByRole("status").filter({ hasText: "Copy failed. Please try again." }).waitFor();
  expect(page.url()).toBe(address);
  expect(await popup(page).locator("strong").textContent()).toBe("John 3:16");
  await page.close();
});
