// The study packet builder in Chromium against orlenta-serve on the sample.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

async function openBuilder(address: string) {
  const { page, problems } = await openPage(sample.browser);
  await page.goto(sample.server.url(address));
  await page.getByRole("heading", { name: "Printable study packets" }).waitFor();
  return { page, problems };
}

async function buildPreview(page: Page) {
  await page.getByRole("button", { name: "Build packet preview" }).click();
  await page.getByRole("article", { name: "Study packet preview" }).waitFor();
}

const preview = (page: Page) => page.getByRole("article", { name: "Study packet preview" });
const sourcesList = (page: Page) => preview(page).locator(".packet-sources li").allTextContents();

describe("study packets on the sample", () => {
  test("John 3:16 in BSB and N1904 lists two numbered sources, and the address parameters are removed", async () => {
    const { page, problems } = await openBuilder("/library?view=packets&passage=JHN.3.16&packetEdition=BSB");
    expect(await page.evaluate(() => window.location.search)).toBe("?view=packets");
    expect(await page.getByLabel("Scripture passages").inputValue()).toBe("John 3:16");
    await page.locator(".packet-builder").getByRole("checkbox", { name: "Nestle 1904" }).check();
    await buildPreview(page);
    const sources = await sourcesList(page);
    expect(sources).toHaveLength(2);
    expect(sources[0]).toMatch(/^\[1\] Berean Standard Bible · John 3:16\. Release: bsb-2026-09-05-m2-v1\. https:/);
    expect(sources[1]).toMatch(/^\[2\] Nestle 1904.* · John 3:16\. Release: n1904-/);
    expect(await page.getByRole("status").last().textContent()).toBe(
      "Included: 0 textual comparisons · 0 NT/OT connections · 0 Gospel parallel groups · 0 Greek studies · 0 Hebrew studies · 0 commentary chapter groups.",
    );
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("a joined segment printed for one verse carries the also-covers line", async () => {
    const { page } = await openBuilder("/library?view=packets&passage=3JN.1.14&packetEdition=BSB");
    await buildPreview(page);
    expect(await preview(page).textContent()).toContain(
      "This joined source segment also covers 3 John 1:14–15; its wording is retained in full.",
    );
    await page.close();
  });

  test("this Sunday's packet link builds an appointed Sunday packet", async () => {
    const { page } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library?view=lectionary&date=2025-11-30&series=three-year"));
    await page.getByRole("link", { name: "Create this Sunday’s study packet →" }).click();
    await page.getByRole("heading", { name: "Printable study packets" }).waitFor();
    expect(await page.getByText("Appointed Sunday packet: First Sunday in Advent.", { exact: false }).count()).toBe(1);
    await buildPreview(page);
    const aside = await preview(page).locator(".packet-appointed").textContent();
    expect(aside).toContain("2025-11-30 · Three-Year · Series A");
    expect(aside).toContain("Gospel: Matthew 21:1-11 · Included: Matthew 21:1–11");
    await page.close();
  });

  test("absent families are not installed; an edit after a build disables printing", async () => {
    const { page } = await openBuilder("/library?view=packets&passage=JHN.3.16-JHN.3.17&packetEdition=BSB");
    const greek = page.locator(".packet-builder").getByRole("checkbox", { name: "Greek Word Studies" });
    expect(await greek.isDisabled()).toBe(true);
    expect(await page.locator(".packet-builder label", { hasText: "Greek Word Studies" }).textContent()).toContain("Not installed in this build.");
    await page.locator(".packet-builder").getByRole("checkbox", { name: "Gospel Parallels" }).check();
    await buildPreview(page);
    const printButton = page.getByRole("button", { name: "Print / Save PDF" });
    expect(await printButton.isEnabled()).toBe(true);
    await page.getByLabel("Space for handwritten notes").check();
    expect(await printButton.isDisabled()).toBe(true);
    expect(await page.getByRole("button", { name: "Save printable HTML" }).isDisabled()).toBe(true);
    expect(await preview(page).count()).toBe(0);
    await page.close();
  });

  test("the saved copy has its name, type and the preview's text, with no script", async () => {
    const { page } = await openBuilder("/library?view=packets&passage=JHN.3.16&packetEdition=BSB");
    await page.getByLabel("Packet title").fill(`Tom & "Jerry" <1>`);
    await buildPreview(page);
    const previewText = await preview(page).textContent();
    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Save printable HTML" }).click()]);
    expect(download.suggestedFilename()).toBe("orlenta-study-packet.html");
    const path = await download.path();
    const { readFileSync } = await import("node:fs");
    const html = readFileSync(path, "utf8");
    expect(html).toContain("<title>Tom &amp; &quot;Jerry&quot; &lt;1&gt;</title>");
    expect(html).not.toContain("<script");
    expect(html).toContain('src="data:image/png;base64,');
    const copy = await openPage(sample.browser);
    await copy.page.route("**/*", (route) => route.abort());
    await copy.page.setContent(html);
    expect(await copy.page.locator("body > article").textContent()).toBe(previewText);
    await copy.page.close();
    await page.close();
  });
});
