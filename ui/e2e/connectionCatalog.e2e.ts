// The connection catalog in Chromium against the packed sample (no reviewed classifications installed).
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

async function open(address: string): Promise<{ page: Page; problems: { readonly list: readonly string[] } }> {
  const { page, problems } = await openPage(sample.browser);
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(sample.server.url(address));
  return { page, problems };
}

const status = (page: Page) => page.locator(".connection-catalog [role=status]");

test("the reader's catalog lists the sample's pairs, filters into history entries and clamps a page past the end", async () => {
  const { page, problems } = await open("/connections");
  await expect.poll(() => status(page).textContent()).toBe("730 matching passage pairs · page 1 of 37");
  const catalog = page.locator(".connection-catalog");
  expect(await catalog.textContent()).toContain("Reviewed connection classifications are not installed in this build.");
  expect(await catalog.getByRole("link", { name: "← Back to Study Library" }).getAttribute("href")).toBe("/library?view=connections");
  expect(await catalog.locator(".catalog-pair").count()).toBe(20);
  expect(await catalog.locator(".catalog-pair").first().textContent()).toContain("Publisher reference · classification unreviewed");
  expect(await catalog.getByRole("button", { name: "Previous connections" }).isDisabled()).toBe(true);

  await catalog.getByRole("button", { name: "Next connections" }).click();
  await expect.poll(() => new URL(page.url()).search).toBe("?page=2");
  await catalog.getByLabel("Evidence category").selectOption("unclassified");
  await expect.poll(() => new URL(page.url()).search).toBe("?category=unclassified");
  await expect.poll(() => status(page).textContent()).toBe("730 matching passage pairs · page 1 of 37");
  await catalog.getByLabel("Evidence category").selectOption("quotation");
  await expect.poll(() => status(page).textContent()).toBe("0 matching passage pairs · page 1 of 1");
  await page.goBack();
  await expect.poll(() => catalog.getByLabel("Evidence category").inputValue()).toBe("unclassified");

  await page.goto(sample.server.url("/connections?page=99"));
  await expect.poll(() => status(page).textContent()).toBe("730 matching passage pairs · page 37 of 37");
  expect(await page.locator(".connection-catalog").getByRole("button", { name: "Next connections" }).isDisabled()).toBe(true);
  expect(problems.list).toEqual([]);
});

test("the library's catalog opens a pair from the Old Testament side in the connections panel", async () => {
  const { page, problems } = await open("/library?view=connections&nt=MAT");
  const catalog = page.locator(".connection-catalog");
  await expect.poll(() => status(page).textContent()).toMatch(/^\d+ matching passage pairs · page 1 of \d+$/);
  expect(await catalog.getByRole("link", { name: "← Back to Study Library" }).count()).toBe(0);
  const first = catalog.locator(".catalog-pair").first();
  const heading = (await first.locator("h3").textContent()) ?? "";
  expect(heading).toMatch(/^Matthew /);
  await first.getByRole("link", { name: "Open from OT →" }).click();
  await page.waitForURL(/\/read\//);
  const address = new URL(page.url());
  expect(address.searchParams.get("panel")).toBe("connections");
  expect(address.searchParams.get("connectionView")).toBe("both");
  expect(address.pathname).not.toMatch(/^\/read\/MAT\//);
  await page.locator("dialog.study-panel").waitFor();
  expect(problems.list).toEqual([]);
});
