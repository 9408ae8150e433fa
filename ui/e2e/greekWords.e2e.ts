// Greek word buttons and their definition popover in Chromium against orlenta-serve: the test
// page draws John 1:1–3 of the sample analysis with the real components, in the page and in a
// modal dialog, over the sample's Dodson and Abbott-Smith releases.
import type { BrowserContext, Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveFixture, type ContentServer } from "./harness";
import { buildGreekTestPage, greekFixtureTree } from "./fixtures/greek/testPage";

let server: ContentServer;
let browser: BrowserContext;

beforeAll(async () => {
  server = await serveFixture(greekFixtureTree(["JHN/1"]), await buildGreekTestPage());
  browser = await launchBrowser();
});
afterAll(closeAll);

interface Opened {
  page: Page;
  problems: { readonly list: readonly string[] };
  requests: string[];
}

async function open(): Promise<Opened> {
  const { page, problems } = await openPage(browser);
  const requests: string[] = [];
  page.on("request", (request) => requests.push(new URL(request.url()).pathname));
  await page.clock.install();
  await page.goto(server.url("/?chapter=JHN/1&verses=3"));
  await page.locator("#page-words button").first().waitFor();
  // From here the page's time moves only when a test runs the clock.
  await page.clock.pauseAt(Date.now() + 60_000);
  return { page, problems, requests };
}

const word = (page: Page, n: number): Locator => page.locator("#page-words button.word-button").nth(n);
const popover = (page: Page): Locator => page.locator(".word-popover");
const focusedLabel = (page: Page) => page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.className);

async function centre(locator: Locator): Promise<{ x: number; y: number }> {
  const box = (await locator.boundingBox())!;
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

describe("pointer", () => {
  test("opens after 600 ms of rest, below the word and centred 4 px away; closes 300 ms after leaving", async () => {
    const { page, problems } = await open();
    const first = word(page, 0);
    const { x, y } = await centre(first);
    await page.mouse.move(x, y);
    await page.clock.runFor(599);
    expect(await popover(page).count()).toBe(0);
    await page.clock.runFor(1);
    await popover(page).waitFor();
    expect(await popover(page).textContent()).toMatch(/^ἐν · en/);
    await expect.poll(() => popover(page).textContent()).toContain("Dodson Greek Lexicon (2010)in, on, among");
    const [wordBox, popoverBox] = [await first.boundingBox(), await popover(page).boundingBox()];
    expect(popoverBox!.y - (wordBox!.y + wordBox!.height)).toBeCloseTo(4, 0);
    expect(popoverBox!.x + popoverBox!.width / 2).toBeCloseTo(wordBox!.x + wordBox!.width / 2, 0);

    await page.mouse.move(x, y - 200);
    await page.clock.runFor(299);
    expect(await popover(page).count()).toBe(1);
    await page.clock.runFor(1);
    expect(await popover(page).count()).toBe(0);
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("stays open while the pointer travels into the popover, and closes after it leaves", async () => {
    const { page } = await open();
    const { x, y } = await centre(word(page, 1));
    await page.mouse.move(x, y);
    await page.clock.runFor(600);
    await popover(page).waitFor();
    const inside = await centre(popover(page));
    await page.mouse.move(x, inside.y, { steps: 4 });
    await page.mouse.move(inside.x, inside.y, { steps: 4 });
    await page.clock.runFor(1000);
    expect(await popover(page).count()).toBe(1);
    await page.mouse.move(inside.x, inside.y + 300);
    await page.clock.runFor(300);
    expect(await popover(page).count()).toBe(0);
    await page.close();
  });

  test("a hover that leaves early opens nothing", async () => {
    const { page } = await open();
    const { x, y } = await centre(word(page, 2));
    await page.mouse.move(x, y);
    await page.clock.runFor(400);
    await page.mouse.move(x, y - 200);
    await page.clock.runFor(1000);
    expect(await popover(page).count()).toBe(0);
    await page.close();
  });
});

describe("keyboard", () => {
  test("focus opens the popover; roving focus moves with Left, Right, Home and End; Arrow Down and Escape", async () => {
    const { page } = await open();
    const tabStops = await page.locator("#page-words button.word-button[tabindex='0']").count();
    expect(tabStops).toBe(1);
    await page.locator("#open-dialog").focus();
    await page.keyboard.press("Tab");
    expect(await focusedLabel(page)).toBe("Ἐν, JHN.1.1, word 1");
    await popover(page).waitFor();
    expect(await word(page, 0).getAttribute("aria-describedby")).toBe(await popover(page).getAttribute("id"));

    await page.keyboard.press("ArrowRight");
    expect(await focusedLabel(page)).toBe("ἀρχῇ, JHN.1.1, word 2");
    expect(await popover(page).getAttribute("id")).toBe(`${await word(page, 1).getAttribute("id")}-definition`);
    await page.keyboard.press("End");
    const last = await page.locator("#page-words button.word-button").last().getAttribute("aria-label");
    expect(await focusedLabel(page)).toBe(last);
    await page.keyboard.press("ArrowRight");
    expect(await focusedLabel(page)).toBe(last);
    await page.keyboard.press("Home");
    expect(await focusedLabel(page)).toBe("Ἐν, JHN.1.1, word 1");
    expect(await page.locator("#page-words button.word-button[tabindex='0']").getAttribute("aria-label")).toBe("Ἐν, JHN.1.1, word 1");

    await page.keyboard.press("ArrowDown");
    expect(await page.evaluate(() => document.activeElement?.classList.contains("word-popover"))).toBe(true);
    await page.keyboard.press("ArrowRight");
    expect(await focusedLabel(page)).toBe("ἀρχῇ, JHN.1.1, word 2");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Escape");
    expect(await popover(page).count()).toBe(0);
    expect(await focusedLabel(page)).toBe("ἀρχῇ, JHN.1.1, word 2");

    await page.keyboard.press("Enter");
    expect(await page.locator("#selected").textContent()).toBe("JHN.1.1!2");
    expect(await word(page, 1).getAttribute("aria-pressed")).toBe("true");
    expect(await popover(page).count()).toBe(0);
    await page.close();
  });

  test("suppressed previews: focus opens nothing until the pointer moves", async () => {
    const { page } = await open();
    await page.locator("#suppress").focus();
    await page.keyboard.press("Enter");
    expect(await page.locator("#suppressed").textContent()).toBe("suppressed");
    await word(page, 3).focus();
    await page.clock.runFor(1000);
    expect(await popover(page).count()).toBe(0);
    await page.locator("#suppress").focus();
    await page.mouse.move(5, 5);
    expect(await page.locator("#suppressed").textContent()).toBe("previews");
    await word(page, 3).focus();
    await popover(page).waitFor();
    await page.close();
  });
});

describe("inside a modal dialog", () => {
  test("the popover is drawn in the dialog; Escape closes only the popover, a second Escape the dialog", async () => {
    const { page } = await open();
    await page.locator("#open-dialog").focus();
    await page.keyboard.press("Enter");
    const dialogWord = page.locator("#panel button.word-button").first();
    await dialogWord.focus();
    await page.locator("#panel .word-popover").waitFor();
    expect(await page.locator("body > .word-popover").count()).toBe(0);
    await page.keyboard.press("Escape");
    expect(await page.locator("#panel .word-popover").count()).toBe(0);
    expect(await page.locator("#panel").evaluate((dialog) => (dialog as HTMLDialogElement).open)).toBe(true);
    expect(await page.locator("#dialog-events").textContent()).toBe("");
    await page.keyboard.press("Escape");
    expect(await page.locator("#panel").evaluate((dialog) => (dialog as HTMLDialogElement).open)).toBe(false);
    expect(await page.locator("#dialog-events").textContent()).toBe("close");
    await page.close();
  });
});

describe("lexicon requests", () => {
  test("one Dodson request for many popovers; Abbott-Smith only once its section opens", async () => {
    const { page, requests, problems } = await open();
    for (const n of [0, 1, 2, 3]) {
      await word(page, n).focus();
      await expect.poll(() => popover(page).textContent()).toMatch(/Dictionary meaning range/);
    }
    expect(requests.filter((path) => path === "/lexical/dodson-2010-v6/lookup.json")).toHaveLength(1);

    await word(page, 4).click();
    await expect.poll(() => page.locator("#word-detail").textContent()).toContain("Dictionary meaning range");
    const abbottSmith = () => requests.filter((path) => path.startsWith("/lexical/abbott-smith-1922-2026-10-14-v1/"));
    expect(abbottSmith()).toEqual([]);
    await page.locator("#word-detail summary").click();
    await page.locator("#word-detail .abbott-smith-entry").first().waitFor();
    expect(abbottSmith()).toEqual(["/lexical/abbott-smith-1922-2026-10-14-v1/index.json", expect.stringMatching(/\/entries\/\d\d\.json$/)]);
    expect(requests.filter((path) => path === "/lexical/dodson-2010-v6/lookup.json")).toHaveLength(1);
    expect(problems.list).toEqual([]);
    await page.close();
  });
});
