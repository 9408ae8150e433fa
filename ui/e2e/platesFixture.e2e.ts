// Manuscript plates in Compare on a small fixture tree with two registries sharing a unit, in
// Chromium against orlenta-serve with an interface built for the tree: the witnesses, the enlarged
// image and a registry whose approval digest is not the one the interface was built with.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { BrowserContext } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { unitRecord, unitsFile } from "../src/greek/comparisons/unitFixtures";
import {
  buildInterfaceForTree,
  closeAll,
  launchBrowser,
  makeFixtureTree,
  openPage,
  packContent,
  SHELL_ASSET_FOLDERS,
  startServer,
  type ContentServer,
  type FixtureTree,
} from "./harness";

const BASE = "csntm-2026-09-12-v1";
const SUPPLEMENT = "csntm-sinaiticus-2026-09-12-v2";
const DIGEST = "a".repeat(64);

// A 1×1 transparent PNG.
const TINY_PNG = Buffer.from("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=", "base64");

function plate(releaseId: string, name: string, gregoryAland: string, imageIds: readonly string[]) {
  return {
    title: `${name} at John 5:4`,
    passage: "John 5:3–4",
    manuscript: { name, gregoryAland, date: "IV", holdingInstitution: "Library", shelfmark: "MS 1", locator: "f. 1r", imageType: "colour" },
    images: imageIds.map((id) => ({
      asset: `/visuals/${releaseId}/assets/${gregoryAland}-${id}.png`,
      width: 1,
      height: 1,
      sourceImageId: id,
      sourceImageName: `${gregoryAland}-${id}.png`,
      alt: `A page of ${name}`,
    })),
    caption: "The page.",
    demonstrates: "What the page prints.",
    doesNotEstablish: "Why it prints it.",
    credit: "CSNTM",
    reuseStatement: "Used with permission.",
    sourceUrl: "https://example.org/plate",
  };
}

const registry = (releaseId: string, digest: string, plates: readonly object[]) => ({
  schemaVersion: 1,
  releaseId,
  status: "approved",
  editorialReview: { status: "approved", candidateSha256: digest },
  plates: { "candidate-01": plates },
});

const vaticanus = (releaseId: string, imageIds: readonly string[]) => plate(releaseId, "Codex Vaticanus", "GA-03", imageIds);

// The supplement repeats the base's Vaticanus page (image ids in another order) and adds Sinaiticus.
const tree = (supplementDigest: string): FixtureTree => ({
  copy: [...SHELL_ASSET_FOLDERS, "corpus/bsb-2026-09-05-m2-v1"],
  files: {
    "editorial/variants.json": unitsFile(unitRecord("candidate-01")),
    [`visuals/${BASE}/registry.json`]: registry(BASE, DIGEST, [vaticanus(BASE, ["7", "8"])]),
    [`visuals/${SUPPLEMENT}/registry.json`]: registry(SUPPLEMENT, supplementDigest, [
      vaticanus(SUPPLEMENT, ["8", "7"]),
      plate(SUPPLEMENT, "Codex Sinaiticus", "GA-01", ["3"]),
    ]),
  },
});

// The tree with the images every plate names (binary, so written beside the text files).
function makeTree(supplementDigest: string): string {
  const root = makeFixtureTree(tree(supplementDigest));
  for (const [releaseId, names] of [
    [BASE, ["GA-03-7", "GA-03-8"]],
    [SUPPLEMENT, ["GA-03-8", "GA-03-7", "GA-01-3"]],
  ] as const) {
    const assets = join(root, "visuals", releaseId, "assets");
    mkdirSync(assets, { recursive: true });
    for (const name of names) writeFileSync(join(assets, `${name}.png`), TINY_PNG);
  }
  return root;
}

const session = {} as { valid: ContentServer; invalid: ContentServer; browser: BrowserContext };
beforeAll(async () => {
  const validTree = makeTree(DIGEST);
  const built = await buildInterfaceForTree(validTree);
  // The same interface serves a tree whose supplement records another digest.
  session.valid = await startServer(packContent(validTree, built));
  session.invalid = await startServer(packContent(makeTree("b".repeat(64)), built));
  session.browser = await launchBrowser();
});
afterAll(closeAll);

const COMPARE = "/read/JHN/5?translation=BSB&passage=JHN.5.3-JHN.5.4&panel=compare&unit=candidate-01";

async function openCompare(server: ContentServer) {
  const { page, problems } = await openPage(session.browser);
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.goto(server.url(COMPARE));
  const panel = page.getByRole("dialog").first();
  await panel.getByRole("status", { name: "Loading passage study" }).waitFor({ state: "detached" });
  return { page, panel, problems, explanation: panel.getByRole("article", { name: "Unit candidate-01" }) };
}

describe("manuscript plates in Compare", () => {
  test("two registries give two witnesses; Escape closes only the enlarged image", async () => {
    const { page, panel, problems, explanation } = await openCompare(session.valid);
    const plates = explanation.getByRole("region", { name: "Manuscript evidence plate" });
    await plates.first().waitFor();
    expect(await plates.locator(".plate-witness").allTextContents()).toEqual(["Witness 1 of 2", "Witness 2 of 2"]);
    expect(await plates.locator("h4 + .plate-witness + .plate-identity strong").allTextContents()).toEqual(["Codex Vaticanus (GA-03)", "Codex Sinaiticus (GA-01)"]);
    const enlarge = explanation.getByRole("button", { name: "Enlarge Codex Sinaiticus at John 5:4, image 1 of 1" });
    await enlarge.click();
    const enlarged = page.getByRole("dialog", { name: "Codex Sinaiticus at John 5:4" });
    await enlarged.waitFor();
    expect(await enlarged.evaluate((dialog) => dialog.parentElement === document.body)).toBe(true);
    expect(await enlarged.locator("img").evaluate((image: HTMLImageElement) => image.complete && image.naturalWidth)).toBe(1);
    await page.keyboard.press("Escape");
    await enlarged.waitFor({ state: "detached" });
    expect(await panel.isVisible()).toBe(true);
    expect(new URL(page.url()).searchParams.get("panel")).toBe("compare");
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Enlarge Codex Sinaiticus at John 5:4, image 1 of 1");
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("a registry whose digest differs from the built one is invalid; the explanation remains", async () => {
    const { page, explanation } = await openCompare(session.invalid);
    const alert = explanation.getByRole("alert").filter({ hasText: "Manuscript evidence" });
    await alert.waitFor();
    expect(await alert.textContent()).toBe("Manuscript evidence release is invalid. The reviewed explanation remains available.");
    expect(await explanation.getByRole("region", { name: "Manuscript evidence plate" }).count()).toBe(0);
    expect(await explanation.getByRole("heading", { name: "Calvenor interpretation" }).count()).toBe(1);
    expect(await explanation.getByRole("region", { name: "Edition summary · Unit candidate-01" }).count()).toBe(1);
    await page.close();
  });
});
