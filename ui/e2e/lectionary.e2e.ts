// The lectionary view in Chromium against orlenta-serve on the sample table, the clock fixed by
// each test.
import { readFileSync } from "node:fs";
import type { BrowserContext, Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { calendarFile } from "../scripts/lectionaryCalendarPlugin";
import type { CalendarTable } from "../src/library/lectionary/calendarTypes";
import { packetAddress } from "../src/library/lectionary/lectionarySelection";
import { launchBrowser, openPage, sampleSession } from "./harness";

// The calendar file the interface was built from.
const table = JSON.parse(readFileSync(calendarFile(), "utf8")) as CalendarTable;

const WEDNESDAY = new Date("2025-11-26T10:00:00");
const SUNDAY = new Date("2025-11-30T10:00:00");

const sample = sampleSession();

async function openAt(context: BrowserContext, address: string, now: Date = WEDNESDAY) {
  const { page, problems } = await openPage(context);
  await page.clock.setFixedTime(now);
  await page.goto(sample.server.url(address));
  await browseHeading(page).waitFor();
  return { page, problems };
}

const browseHeading = (page: Page) => page.getByRole("heading", { name: "Browse by date" });
const title = (page: Page) => page.locator(".lectionary-observance h3");
const titled = (page: Page, text: string) => page.locator(".lectionary-observance h3", { hasText: text });
const query = (page: Page) => page.evaluate(() => Object.fromEntries(new URLSearchParams(window.location.search)));

describe("the lectionary view", () => {
  test.each([
    ["a Wednesday", WEDNESDAY],
    ["a Sunday", SUNDAY],
  ])("without parameters on %s shows the coming Sunday", async (_, now) => {
    const { page, problems } = await openAt(sample.browser, "/library?view=lectionary", now);
    expect(await title(page).textContent()).toBe("First Sunday in Advent");
    await page.getByText("Sunday, November 30, 2025").waitFor();
    expect(await page.getByLabel("Calendar date").inputValue()).toBe("2025-11-30");
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("Christmas Day shows its first observance and offers all three", async () => {
    const { page } = await openAt(sample.browser, "/library?view=lectionary&date=2025-12-25");
    expect(await title(page).textContent()).toBe("The Nativity of Our Lord (Day)");
    const options = await page.getByLabel("Sunday or festival").locator("option").allTextContents();
    expect(options.filter((text) => text.startsWith("2025-12-25"))).toHaveLength(3);
    await page.close();
  });

  test("the Reformation alternative of 2025-10-26 shows the observed date", async () => {
    const { page } = await openAt(sample.browser, "/library?view=lectionary&date=2025-10-26");
    const reformation = table.observances.find((o) => o.date === "2025-10-26" && o.series === "three-year" && o.alternative);
    await page.getByLabel("Sunday or festival").selectOption(reformation?.id ?? "");
    await page.getByText("Sunday, October 26, 2025 · observed date").waitFor();
    expect(await title(page).textContent()).toBe(reformation?.title);
    await page.close();
  });

  test("a series change resets the choices while the optional verses keep them", async () => {
    const { page } = await openAt(sample.browser, "/library?view=lectionary&date=2025-11-30");
    await page.getByLabel("Choose gospel").selectOption({ label: "Matthew 24:36-44" });
    await page.getByLabel("Include parenthesized optional verses").check();
    expect(await query(page)).toMatchObject({ readingChoices: "0,0,0,1", extended: "1" });
    await page.getByText("Reading with optional verses: Romans 13:8–14").waitFor();
    await page.getByLabel("Lectionary series").selectOption("one-year");
    await titled(page, "First Sunday in Advent (Ad Te Levavi)").waitFor();
    expect(await query(page)).toMatchObject({ series: "one-year", readingChoices: "0,0,0,0", extended: "1" });
    await page.evaluate(() => localStorage.removeItem("orl-lectionary-series-v1"));
    await page.close();
  });

  test("the stored series applies when the address names none", async () => {
    const { page } = await openAt(sample.browser, "/library?view=lectionary&date=2025-11-30&series=one-year");
    await page.getByRole("button", { name: "Next Sunday →" }).click();
    await titled(page, "Second Sunday in Advent (Populus Zion)").waitFor();
    await page.goto(sample.server.url("/library?view=lectionary&date=2025-11-30"));
    await browseHeading(page).waitFor();
    expect(await title(page).textContent()).toBe("First Sunday in Advent (Ad Te Levavi)");
    expect(await page.evaluate(() => localStorage.getItem("orl-lectionary-series-v1"))).toBe("one-year");
    await page.evaluate(() => localStorage.removeItem("orl-lectionary-series-v1"));
    await page.close();
  });

  test("with storage disabled the status shows and browsing works", async () => {
    const blocked = await launchBrowser({ storage: "blocked" });
    const { page } = await openAt(blocked, "/library?view=lectionary&series=one-year&date=2025-11-30");
    await page.getByText("Your series choice cannot be saved on this device. Browsing still works.").waitFor();
    await page.getByRole("button", { name: "Next Sunday →" }).click();
    await titled(page, "Second Sunday in Advent (Populus Zion)").waitFor();
    expect(await query(page)).toMatchObject({ series: "one-year", date: "2025-12-07" });
  });

  test("a date outside the coverage shows the no-readings text and the Sunday buttons reach the table", async () => {
    const { page } = await openAt(sample.browser, "/library?view=lectionary&date=2028-03-05");
    await page.getByText(/^No appointed readings are bundled for this date\./).waitFor();
    expect(await page.getByRole("button", { name: "Next Sunday →" }).isDisabled()).toBe(true);
    await page.getByRole("button", { name: "← Previous Sunday" }).click();
    await page.getByText("Sunday, November 21, 2027").waitFor();
    expect((await query(page)).date).toBe("2027-11-21");
    await page.close();
  });

  test("the packet link of 2025-11-30 (Series A) is its packet address and moves in the page", async () => {
    const { page } = await openAt(sample.browser, "/library?view=lectionary&date=2025-11-30&series=three-year");
    const link = page.getByRole("link", { name: "Create this Sunday’s study packet →" });
    const id = "2025-26-three-year-series-a-calendar-computed:1";
    const expected = packetAddress(table, { id, choices: [0, 0, 0, 0], extended: false });
    expect(await link.getAttribute("href")).toBe(expected);
    await page.evaluate(() => void ((window as unknown as { __same: boolean }).__same = true));
    await link.click();
    await page.getByRole("heading", { name: "Printable study packets" }).waitFor();
    // The builder takes the selection from the address, then removes its parameters.
    expect(await page.evaluate(() => window.location.pathname + window.location.search)).toBe("/library?view=packets");
    expect(await page.evaluate(() => (window as unknown as { __same?: boolean }).__same)).toBe(true);
    await page.close();
  });

  test("a search result opens its observance and focuses Browse by date", async () => {
    const { page, problems } = await openAt(sample.browser, "/library?view=lectionary&date=2026-06-07");
    await page.getByLabel("Book, chapter, or verse").fill("Romans 13:9");
    await page.getByRole("button", { name: "Search" }).click();
    await page.getByRole("heading", { name: "Results for “Romans 13:9”" }).waitFor();
    const advent = page.locator(".lectionary-result-list > li", { hasText: "Sunday, November 30, 2025" }).filter({ hasText: "Three-Year" });
    await expect(advent.textContent()).resolves.toContain("optional verses only");
    await advent.getByRole("link", { name: "Epistle: Romans 13:(8-10) 11-14 →" }).click();
    await page.getByText("Reading with optional verses: Romans 13:8–14").waitFor();
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("Browse by date");
    expect(await query(page)).toMatchObject({ date: "2025-11-30", extended: "1", lectionaryQuery: "Romans 13:9" });
    expect(problems.list).toEqual([]);
    await page.close();
  });
});
