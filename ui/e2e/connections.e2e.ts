// NT/OT connections in Chromium against the packed sample: the chapter section and the study panel.
import type { Page } from "playwright-core";
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

// The BSB note at Genesis 1:3 citing 2 Corinthians 4:6.
const GEN_1_3_NOTE = "79add28f848f3ffa38b20ffa";
const panel = (page: Page) => page.locator("dialog.study-panel");
const sideHeadings = (page: Page) => panel(page).locator(".connection-side h4").allTextContents();

async function open(address: string): Promise<{ page: Page; problems: { readonly list: readonly string[] } }> {
  const { page, problems } = await openPage(sample.browser);
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(sample.server.url(address));
  return { page, problems };
}

async function chooseFirst(page: Page): Promise<void> {
  const chooser = panel(page).locator(".connection-chooser");
  await chooser.locator("> summary").click();
  await chooser.locator(".connection-entry button").first().click();
}

test("Genesis 1 has its chapter section with 7 pairs and the two citations of Genesis 1:3 ↔ 2 Corinthians 4:6", async () => {
  const { page, problems } = await open("/read/GEN/1?translation=BSB");
  const section = page.locator("details.chapter-connections");
  await section.waitFor();
  expect((await section.locator("> summary").textContent())?.replace(/\s+/g, " ")).toBe("NT/OT connections 7");
  await section.locator("> summary").click();
  expect(await section.locator(".connection-entry").count()).toBe(7);
  const entry = section.locator(".connection-entry", { hasText: "Genesis 1:3 ↔ 2 Corinthians 4:6 · Publisher reference" });
  await entry.locator("summary", { hasText: "Publisher citations" }).click();
  await expect.poll(() => entry.locator("details li").allTextContents()).toEqual([
    "1:3 Cited in 2 Corinthians 4:6 BSB · bsb-ot-2026-10-07-v1 · GEN.1.note.1",
    expect.stringContaining("Genesis 1:3 BSB · bsb-2026-09-05-m2-v1 · 2CO.4.note."),
  ]);
  await entry.getByRole("button").first().click();
  await expect.poll(() => section.locator(".connection-side h4").allTextContents()).toEqual(["Old Testament · Genesis 1:3", "New Testament · 2 Corinthians 4:6"]);
  expect(await section.textContent()).toContain("MSB publisher notes are not installed in this build.");
  expect(problems.list).toEqual([]);
});

test("the panel on Matthew 13 puts the Old Testament side first", async () => {
  const { page, problems } = await open("/read/MAT/13?translation=BSB&panel=connections&connectionView=english");
  await chooseFirst(page);
  await expect.poll(async () => (await sideHeadings(page))[0]).toMatch(/^Old Testament · /);
  expect((await sideHeadings(page))[1]).toMatch(/^New Testament · Matthew 13/);
  expect(new URL(page.url()).searchParams.get("connection")).toMatch(/^[0-9a-f]{24}$/);
  expect(await panel(page).textContent()).toContain("Reviewed connection classifications are not installed in this build.");
  expect(await panel(page).getByLabel("Connection type").isDisabled()).toBe(true);
  expect(problems.list).toEqual([]);
});

test("Romans 10 in Greek shows Nestle 1904 words, the Septuagint side not installed and the ordered comparison refused", async () => {
  const { page, problems } = await open("/read/ROM/10?translation=BSB&panel=connections&connectionView=greek");
  await chooseFirst(page);
  const greek = panel(page).getByRole("region", { name: "Paired Greek comparison" });
  const nt = greek.getByRole("region", { name: "NT · Nestle 1904" });
  await expect.poll(() => nt.locator("button.paired-word").count()).toBeGreaterThan(5);
  expect(await greek.getByRole("region", { name: "Septuagint · Rahlfs 1935" }).textContent()).toContain("Septuagint word analysis is not installed in this build.");
  expect(await greek.getByRole("alert").count()).toBe(0);
  await greek.getByLabel("Exact Greek word forms").check();
  expect(await greek.getByRole("alert").textContent()).toBe("Ordered comparison is unavailable while either passage has missing Greek data.");
  await nt.locator("button.paired-word").first().click();
  const details = greek.locator(".paired-word-details");
  await expect.poll(() => page.evaluate(() => document.activeElement?.textContent ?? "")).toMatch(/^\S+ · \S+$/);
  expect(await details.textContent()).toContain("Nestle 1904 · word 1");
  expect(problems.list).toEqual([]);
});

test("an unknown connection shows the unavailable status and selects the first overlapping one", async () => {
  const { page, problems } = await open("/read/GEN/1?translation=BSB&panel=connections&connection=ffffffffffffffffffffffff&connectionView=english");
  await expect.poll(() => panel(page).getByRole("status").allTextContents()).toContain("That connection is unavailable; showing another indexed connection when available.");
  await expect.poll(() => sideHeadings(page)).toHaveLength(2);
  expect(await panel(page).getByRole("heading", { name: "Read the connected passages" }).count()).toBe(1);
  expect(problems.list).toEqual([]);
});

test("a 61-verse side or a side in the wrong Testament is refused and the display stays", async () => {
  const { page, problems } = await open(`/read/GEN/1?translation=BSB&passage=GEN.1.3&panel=connections&connection=${GEN_1_3_NOTE}&connectionView=english`);
  await expect.poll(() => sideHeadings(page)).toEqual(["New Testament · 2 Corinthians 4:6", "Old Testament · Genesis 1:3"]);
  await panel(page).locator("summary", { hasText: "Details and passage options" }).click();
  const cases: [string, string, string][] = [
    ["Psalm 119:1-61", "2 Corinthians 4:6", "Choose at most 60 verses per comparison side."],
    ["Genesis 1:3", "Genesis 1:4", "Choose a New Testament passage for this side."],
  ];
  for (const [ot, nt, message] of cases) {
    await panel(page).getByLabel("OT display passage").fill(ot);
    await panel(page).getByLabel("NT display passage").fill(nt);
    await panel(page).getByRole("button", { name: "Compare these passages" }).click();
    await expect.poll(() => panel(page).getByRole("alert").allTextContents()).toContain(message);
    expect(await sideHeadings(page)).toEqual(["New Testament · 2 Corinthians 4:6", "Old Testament · Genesis 1:3"]);
    expect(new URL(page.url()).searchParams.get("display")).toBeNull();
  }
  expect(await panel(page).getByRole("button", { name: "⇄ Swap passages" }).isDisabled()).toBe(true);
  await panel(page).getByLabel("OT display passage").fill("Genesis 1:3-5");
  await panel(page).getByLabel("NT display passage").fill("2 Corinthians 4:6");
  await panel(page).getByRole("button", { name: "Compare these passages" }).click();
  await expect.poll(() => sideHeadings(page)).toEqual(["New Testament · 2 Corinthians 4:6", "Old Testament · Genesis 1:3–5"]);
  expect(new URL(page.url()).searchParams.get("otDisplay")).toBe("Genesis 1:3-5");
  expect(problems.list).toEqual([]);
});

test("swap opens the other side as the main reading with the return edition", async () => {
  const { page, problems } = await open(`/read/GEN/1?translation=BSB&passage=GEN.1.3&panel=connections&connection=${GEN_1_3_NOTE}&connectionView=english`);
  const swap = panel(page).getByRole("button", { name: "⇄ Swap passages" });
  await expect.poll(() => swap.isEnabled()).toBe(true);
  expect(await swap.getAttribute("title")).toBe("Make 2 Corinthians 4:6 the main reading");
  await swap.click();
  await page.waitForURL(/\/read\/2CO\/4/);
  const params = new URL(page.url()).searchParams;
  expect([params.get("passage"), params.get("panel"), params.get("connection"), params.get("connectionReturnEdition")]).toEqual(["2CO.4.6", "connections", GEN_1_3_NOTE, "BSB"]);
  await expect.poll(() => sideHeadings(page)).toEqual(["Old Testament · Genesis 1:3", "New Testament · 2 Corinthians 4:6"]);
  expect(problems.list).toEqual([]);
});
