// The Sources & Editions page in Chromium: its sections in order and the packaged manifests it links.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { BrowserContext } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { EDITIONS } from "../src/scripture/catalog";
import { closeAll, launchBrowser, openPage, SAMPLE_CONTENT_DIR, serveFixture, SHELL_ASSET_FOLDERS, type ContentServer } from "./harness";

// The release manifests of the sample tree, packed as they are (the chapters are not needed here).
function sampleManifests(): Record<string, string> {
  const corpus = join(SAMPLE_CONTENT_DIR, "corpus");
  const files: Record<string, string> = {};
  for (const release of readdirSync(corpus)) {
    const manifest = join(corpus, release, "manifest.json");
    if (existsSync(manifest)) files[`corpus/${release}/manifest.json`] = readFileSync(manifest, "utf8");
  }
  return files;
}

let server: ContentServer;
let browser: BrowserContext;

beforeAll(async () => {
  server = await serveFixture({ copy: SHELL_ASSET_FOLDERS, files: sampleManifests() });
  browser = await launchBrowser();
});
afterAll(closeAll);

describe("/about/sources", () => {
  test("shows the headings and the seven editions in catalog order", async () => {
    const { page } = await openPage(browser);
    await page.goto(server.url("/about/sources"));
    await expect(page.locator("h1").textContent()).resolves.toBe("Read with a known source.");
    await expect(page.locator(".sources-page .eyebrow").textContent()).resolves.toBe("SOURCES & EDITIONS");
    const editionHeadings = await page.locator(".edition-source h2").allTextContents();
    expect(editionHeadings).toEqual(EDITIONS.map((edition) => edition.name));
    const headings = await page.locator(".sources-page h2").allTextContents();
    for (const heading of ["Historical encyclopedias", "Old Testament English sources", "About this environment", "Project status"]) {
      expect(headings).toContain(heading);
    }
    await page.close();
  });

  test("opens the packaged JSON of every manifest link", async () => {
    const { page } = await openPage(browser);
    await page.goto(server.url("/about/sources"));
    const links = page.locator(".edition-source a", { hasText: /^(Manifest and checksums|OT source manifest)$/ });
    await links.first().waitFor();
    const hrefs = await links.evaluateAll((anchors) => anchors.map((a) => a.getAttribute("href") ?? ""));
    expect(hrefs.length).toBeGreaterThan(0);
    expect(hrefs.sort()).toEqual(Object.keys(sampleManifests()).filter((path) => !/lxx2012|original-languages/.test(path)).map((path) => `/${path}`).sort());
    for (const href of hrefs) {
      const [response] = await Promise.all([page.waitForEvent("response", (r) => r.url() === server.url(href)), page.locator(`a[href="${href}"]`).first().click()]);
      expect(response.headers()["content-type"]).toContain("application/json");
      const manifest = JSON.parse(await response.text()) as { releaseId?: string };
      expect(`/corpus/${manifest.releaseId}/manifest.json`).toBe(href);
      await page.goto(server.url("/about/sources"));
    }
    await page.close();
  });
});
