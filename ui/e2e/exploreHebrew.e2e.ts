// Explore Hebrew and the Latin reader's Hebrew study in Chromium against the packed sample.
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

const panel = (page: Page) => page.locator("dialog.study-panel");
const param = (page: Page, name: string) => page.evaluate((key) => new URLSearchParams(window.location.search).get(key), name);

async function open(address: string): Promise<{ page: Page; problems: { readonly list: readonly string[] } }> {
  const { page, problems } = await openPage(sample.browser);
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(sample.server.url(address));
  return { page, problems };
}

test("BSB Malachi 4 with panel=hebrew shows WLC Malachi 3:19–24; a chosen word's detail takes focus and gives it back", async () => {
  const { page, problems } = await open("/read/MAL/4?translation=BSB&panel=hebrew");
  await panel(page).getByRole("heading", { name: "Malachi 3:19 (WLC)" }).waitFor();
  expect(await panel(page).locator(".study-panel-title").textContent()).toBe("Explore Hebrew");
  expect(await panel(page).getByRole("heading", { name: /^Malachi 3:\d+ \(WLC\)$/ }).count()).toBe(6);
  expect(await panel(page).getByText("English reading context: Malachi 4:6.").count()).toBe(1);
  expect(await panel(page).getByRole("link", { name: "Open Hebrew as the main view →" }).getAttribute("href")).toBe("/read/MAL/3?translation=WLC&verses=19");
  const word = panel(page).locator("button.hebrew-word").first();
  await word.click();
  const detail = panel(page).getByRole("region", { name: "Hebrew word details" });
  await detail.waitFor();
  const heading = detail.locator("h3").first();
  expect(await heading.evaluate((element) => element === document.activeElement && element.getAttribute("dir"))).toBe("rtl");
  expect(await param(page, "hebrewToken")).not.toBeNull();
  await detail.getByRole("link", { name: /^Explore [HA]\d+[a-z]? · [\d,]+ occurrences →$/ }).first().waitFor();
  await detail.getByRole("button", { name: "Close word" }).click();
  expect(await word.evaluate((element) => element === document.activeElement)).toBe(true);
  expect(await param(page, "hebrewToken")).toBeNull();
  await panel(page).getByRole("button", { name: "Word analysis" }).click();
  expect(await param(page, "hebrewView")).toBe("analysis");
  await panel(page).getByText("Gloss unavailable").first().waitFor();
  expect(problems.list).toEqual([]);
  await page.close();
});

test("CVUL Psalm 119: the Hebrew button opens Explore Hebrew for the chapter; closing returns focus to it", async () => {
  const { page, problems } = await open("/read/PSA/119?translation=CVUL");
  await page.locator("#source-verse-1").waitFor();
  const button = page.getByRole("button", { name: "Hebrew", exact: true });
  await button.click();
  expect(await param(page, "panel")).toBe("hebrew");
  await panel(page).getByRole("heading", { name: "Psalms 119:176 (WLC)" }).waitFor();
  expect(await panel(page).locator(".study-panel-eyebrow").textContent()).toBe("Psalms 119");
  expect(await panel(page).getByRole("combobox", { name: "Hebrew chapter" }).inputValue()).toBe("119");
  expect(await button.getAttribute("aria-pressed")).toBe("true");
  await panel(page).getByRole("button", { name: "Close study panel" }).click();
  await expect.poll(() => page.evaluate(() => document.activeElement?.textContent ?? "")).toContain("Hebrew");
  expect(await param(page, "panel")).toBeNull();
  expect(problems.list).toEqual([]);
  await page.close();
});
