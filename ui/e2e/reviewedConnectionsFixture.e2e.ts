// Reviewed classifications over a fixture tree built with its own release profile: the catalog
// classifies the pair, and opening it from the Old Testament side shows the panel with its evidence.
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { note, range } from "./fixtures/connections/publisherNotes";
import { browserSession, openPage, serveFixtureWithProfile, SHELL_ASSET_FOLDERS } from "./harness";

const approval = { reviewerId: "fixture-reviewer", contentHash: "d".repeat(64), reviewedAt: "2026-10-07" };
const record = (id: string, connectionIds: string[]) => ({
  id,
  kind: "quotation",
  connectionIds,
  ntRanges: range("2CO.4.6"),
  otRanges: range("GEN.1.3"),
  displayNtRanges: range("2CO.4.6"),
  author: "Fixture author",
  sourceObservation: "Paul echoes the creation of light.",
  interpretation: "A quotation of the creation word.",
  evidence: [{ releaseId: "bsb-ot-2026-10-07-v1", sourceRef: "GEN.1.3", text: "Let there be light", status: "available" }],
  approval,
});

const session = browserSession(() =>
  serveFixtureWithProfile({
    copy: [...SHELL_ASSET_FOLDERS, "corpus/bsb-ot-2026-10-07-v1", "corpus/bsb-2026-09-05-m2-v1"],
    files: {
      "connections/bsb-testament-connections-2026-10-07-v1/index.json": {
        schemaVersion: 1,
        releaseId: "bsb-testament-connections-2026-10-07-v1",
        coverage: "Fixture.",
        connections: [
          note("000000000000000000000001", "BSB", "bsb-ot-2026-10-07-v1", "GEN.1.3", "2CO.4.6", "GEN.1.note.1", "1:3 Cited in 2 Corinthians 4:6"),
          note("000000000000000000000002", "BSB", "bsb-2026-09-05-m2-v1", "JHN.1.1", "GEN.1.1", "JHN.1.note.1", "1:1 Genesis 1:1"),
        ],
      },
      "connections/reviewed-labels-2026-10-07-v1/index.json": {
        schemaVersion: 1,
        releaseId: "reviewed-labels-2026-10-07-v1",
        connectionRelease: "bsb-testament-connections-2026-10-07-v1",
        records: [],
      },
      "connections/reviewed-connections-2026-10-07-v2/index.json": {
        schemaVersion: 1,
        releaseId: "reviewed-connections-2026-10-07-v2",
        reviewBatch: "expanded-connection-review-2026-10-07-v3",
        reviewBatchHash: "e".repeat(64),
        records: [record("connection-review-0000000000000001", ["000000000000000000000001"])],
      },
    },
  }),
);

async function open(address: string): Promise<{ page: Page; problems: { readonly list: readonly string[] } }> {
  const { page, problems } = await openPage(session.browser);
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(session.server.url(address));
  return { page, problems };
}

test("the catalog classifies the reviewed pair and opens it from the Old Testament side with its evidence", async () => {
  const { page, problems } = await open("/connections?category=quotation");
  const catalog = page.locator(".connection-catalog");
  await expect.poll(() => catalog.locator("[role=status]").textContent()).toBe("1 matching passage pairs · page 1 of 1");
  const pair = catalog.locator(".catalog-pair");
  expect(await pair.locator("h3").textContent()).toBe("2 Corinthians 4:6 ↔ Genesis 1:3");
  expect(await pair.textContent()).toContain("Reviewed quotation");
  await catalog.locator("summary", { hasText: "About this catalog and its sources" }).click();
  expect(await catalog.textContent()).toContain("2 distinct publisher-linked passage pairs, preserving 2 BSB and MSB citation records.");
  expect(await catalog.textContent()).toContain("1 exact classifications have been reviewed.");

  await pair.getByRole("link", { name: "Open from OT →" }).click();
  await page.waitForURL(/\/read\/GEN\/1\?/);
  expect(new URL(page.url()).searchParams.get("connection")).toBe("000000000000000000000001");
  const panel = page.locator("dialog.study-panel");
  await panel.locator("summary", { hasText: "Details and passage options" }).click();
  const evidence = panel.locator("details.reviewed-evidence");
  await evidence.locator("summary", { hasText: "Reviewed quotation · evidence and scope" }).click();
  expect(await evidence.textContent()).toContain("Editorial judgment: A quotation of the creation word.");
  expect(await evidence.textContent()).toContain("GEN.1.3 · bsb-ot-2026-10-07-v1");
  expect(await evidence.textContent()).toContain("Observation author: Fixture author. Reviewed by Tavelin · 2026-10-07");
  expect(await panel.getByLabel("Connection type").isDisabled()).toBe(false);
  expect(problems.list).toEqual([]);
});

test("the unclassified category leaves out the reviewed pair", async () => {
  const { page } = await open("/connections?category=unclassified");
  const catalog = page.locator(".connection-catalog");
  await expect.poll(() => catalog.locator("[role=status]").textContent()).toBe("1 matching passage pairs · page 1 of 1");
  expect(await catalog.locator(".catalog-pair h3").textContent()).toBe("John 1:1 ↔ Genesis 1:1");
});
