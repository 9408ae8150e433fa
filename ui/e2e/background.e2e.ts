// The background panel in Chromium against the packed sample: Romans 6:3 lists the articles
// citing it, each linked to the citing paragraph, where the citation previews the verse.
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

test("Romans 6:3 lists the eight articles citing it, linked to the citing paragraph", async () => {
  const { page, problems } = await open("/read/ROM/6?translation=BSB&passage=ROM.6.3&panel=background");
  const panel = page.locator("dialog.study-panel");
  const links = panel.locator(".background-list a");
  await links.first().waitFor();
  expect(await links.allTextContents()).toEqual([
    "Baptism (Lutheran Doctrine)",
    "Baptism (Non-Immersionist View)",
    "Baptism of the Holy Spirit",
    "Baptismal Regeneration",
    "Bath; Bathing",
    "Canon of the New Testament",
    "Christianity",
    "Paul, the Apostle",
  ]);
  expect(await links.first().getAttribute("href")).toBe("/library?view=encyclopedias&work=isbe&entry=v1-baptism-lutheran-doctrine#encyclopedia-isbe-v1-baptism-lutheran-doctrine-p-41");
  expect(await panel.locator(".background-work").first().textContent()).toBe("International Standard Bible Encyclopaedia · 1915");
  expect(await panel.getByText("Passage exposition remains in Commentaries.").count()).toBe(1);

  await links.first().click();
  const paragraph = page.locator("#encyclopedia-isbe-v1-baptism-lutheran-doctrine-p-41");
  const citation = paragraph.getByRole("link", { name: "Ro 6:3" });
  await citation.waitFor();
  expect(await citation.getAttribute("href")).toBe("/read/ROM/6?translation=BSB&passage=ROM.6.3");
  await citation.hover();
  const preview = page.getByRole("tooltip");
  await expect.poll(() => preview.textContent()).toContain("Or aren’t you aware that all of us who were baptized into Christ Jesus were baptized into His death?");
  expect(await preview.locator(".citation-preview-heading").textContent()).toBe("BSB · Romans 6:3");
  await citation.focus();
  await page.keyboard.press("Escape");
  await expect.poll(() => preview.count()).toBe(0);
  expect(problems.list).toEqual([]);
});

test("more than 200 verses load nothing", async () => {
  const { page, problems } = await open("/read/GEN/1?translation=BSB&passage=GEN.1.1-GEN.8.17&panel=background");
  await page.locator("dialog.study-panel").getByRole("alert").getByText("Choose up to 200 verses for background references.").waitFor();
  expect(problems.list).toEqual([]);
});
