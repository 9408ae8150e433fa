// The Gospel parallels view in Chromium against orlenta-serve on the sample table.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

async function openParallels(address: string) {
  const { page, problems } = await openPage(sample.browser);
  await page.goto(sample.server.url(address));
  await page.getByRole("heading", { name: "Read the Gospel accounts together" }).waitFor();
  await page.getByText("Loading Gospel parallels…").waitFor({ state: "detached" });
  return { page, problems };
}

const status = (page: Page) => page.locator(".parallels > p[role=status]");
const groupTitles = (page: Page) => page.locator(".parallels-groups h2").allTextContents();
const query = (page: Page) => page.evaluate(() => window.location.search);
const historyLength = (page: Page) => page.evaluate(() => window.history.length);

describe("Gospel parallels on the sample", () => {
  test("a Matthew passage lists its two groups, each through its representative", async () => {
    const { page, problems } = await openParallels("/library?view=parallels&passage=MAT.3.13-MAT.3.17");
    expect(await status(page).textContent()).toBe("2 matching parallel groups · page 1 of 1");
    expect(await groupTitles(page)).toEqual(["The Baptism of Jesus", "The Mission of John the Baptist"]);
    expect(await page.locator(".parallels-groups .parallels-provenance").allTextContents()).toEqual([
      "BSB publisher section at Matthew 3:13–17",
      "BSB publisher section at Mark 1:1–11",
    ]);
    expect(await page.getByLabel("Gospel reference or range").inputValue()).toBe("MAT.3.13-MAT.3.17");
    expect(await page.getByRole("navigation", { name: "Gospel parallel pages" }).count()).toBe(0);
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("browsing everything pages the 146 groups twenty at a time", async () => {
    const { page } = await openParallels("/library?view=parallels&passage=MAT.3.13-MAT.3.17&q=baptism");
    const before = await historyLength(page);
    await page.getByRole("button", { name: "Browse all parallels" }).click();
    await expect.poll(() => status(page).textContent()).toBe("146 matching parallel groups · page 1 of 8");
    expect(await query(page)).toBe("?view=parallels&parallelEdition=BSB");
    expect(await page.getByLabel("Gospel reference or range").inputValue()).toBe("");
    expect(await page.locator(".parallels-groups > li").count()).toBe(20);
    const pager = page.getByRole("navigation", { name: "Gospel parallel pages" });
    expect(await pager.getByRole("button", { name: "Previous parallels" }).isDisabled()).toBe(true);
    await pager.getByRole("button", { name: "Next parallels" }).click();
    await expect.poll(() => status(page).textContent()).toBe("146 matching parallel groups · page 2 of 8");
    expect(await query(page)).toBe("?view=parallels&parallelEdition=BSB&page=2");
    expect(await historyLength(page)).toBe(before + 2);
    await page.close();
  });

  test("each change of the heading filter is one history entry, clearing the reading and the page", async () => {
    const { page } = await openParallels("/library?view=parallels&parallel=9f2e8eb749c2bf81b10d73b8&page=3");
    const before = await historyLength(page);
    const filter = page.getByLabel("Filter headings");
    await filter.pressSequentially("feed");
    expect(await historyLength(page)).toBe(before + 4);
    expect(await query(page)).toBe("?view=parallels&q=feed&parallelEdition=BSB");
    expect(await page.locator(".parallels-reading").count()).toBe(0);
    expect(await groupTitles(page)).toContain("The Feeding of the Five Thousand");
    await page.goBack();
    await expect.poll(() => filter.inputValue()).toBe("fee");
    await page.close();
  });

  test("“The Power of Faith” in Matthew shows 17:21 absent with its note, and the group's citations", async () => {
    const { page, problems } = await openParallels("/library?view=parallels&parallel=e40c4a831fab6a6b3f529262");
    const reading = page.getByRole("region", { name: "The Power of Faith" });
    await reading.locator(".parallels-account").first().waitFor();
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("The Power of Faith");
    expect(await reading.getByText("Source section: Matthew 17:19–21 · BSB publisher heading").count()).toBe(1);
    expect(await reading.locator(".parallels-account h3").allTextContents()).toEqual(["Matthew 17:19–21", "Luke 17:5–10"]);
    const matthew = reading.getByRole("region", { name: "Matthew 17:19–21" });
    expect(await matthew.locator(".parallels-provenance").textContent()).toBe("BSB · Publisher section");
    expect(await matthew.locator(".parallels-absent").textContent()).toBe(
      "Matthew 17:21: absent in this edition’s main reading; see publisher notes.",
    );
    expect(await matthew.locator(".parallels-verse").allTextContents()).toEqual(["17:19", "17:20"]);
    expect(await matthew.getByRole("link", { name: "Read in context →" }).getAttribute("href")).toBe(
      "/read/MAT/17?translation=BSB&passage=MAT.17.19-MAT.17.21",
    );
    await matthew.getByText("Publisher notes (1)").click();
    expect(await matthew.locator(".parallels-notes li").textContent()).toMatch(/^Matthew 17:20 17:20 BYZ and TR include 21 /);
    const luke = reading.getByRole("region", { name: "Luke 17:5–10" });
    expect(await luke.locator(".parallels-provenance").textContent()).toBe("BSB · Explicit publisher reference");
    await reading.getByText("Publisher citation and passage boundaries").click();
    expect(await reading.getByText("The Power of Faith · Matthew 17:19–21").count()).toBe(1);
    expect(await reading.getByText("(Luke 17:5–10)").count()).toBe(1);
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("an unknown parallel keeps the list under its alert", async () => {
    const { page } = await openParallels("/library?view=parallels&passage=MAT.3.13-MAT.3.17&parallel=000000000000000000000000");
    expect(await page.getByRole("alert").textContent()).toBe("This Gospel parallel is unavailable in the preserved index.");
    expect(await groupTitles(page)).toEqual(["The Baptism of Jesus", "The Mission of John the Baptist"]);
    await page.close();
  });

  test.each([
    ["a passage in Acts", "passage=ACT.1.1", "Choose a reference within Matthew, Mark, Luke or John."],
    ["a passage that does not parse", "passage=Hezekiah+1", "Choose one of the 66 Bible books."],
  ])("%s gives its alert and no list", async (_, parameters, message) => {
    const { page } = await openParallels(`/library?view=parallels&${parameters}`);
    expect(await page.getByRole("alert").textContent()).toBe(message);
    expect(await page.locator(".parallels-groups").count()).toBe(0);
    expect(await status(page).count()).toBe(0);
    await page.close();
  });

  test.each([
    ["page 0 reads as the first", "page=0", "146 matching parallel groups · page 1 of 8"],
    ["a page past the end shows the last", "page=99", "146 matching parallel groups · page 8 of 8"],
  ])("%s", async (_, parameters, expected) => {
    const { page } = await openParallels(`/library?view=parallels&${parameters}`);
    expect(await status(page).textContent()).toBe(expected);
    await page.close();
  });

  test.each([
    ["N1904 reads as BSB", "N1904", "BSB", "BSB · Publisher section"],
    ["BLB is not installed", "BLB", "BLB", null],
  ])("a reading edition: %s", async (_, edition, selected, provenance) => {
    const { page } = await openParallels(`/library?view=parallels&parallel=9f2e8eb749c2bf81b10d73b8&parallelEdition=${edition}`);
    const reading = page.getByRole("region", { name: "The Baptism of Jesus" });
    expect(await page.getByLabel("Reading edition").inputValue()).toBe(selected);
    if (provenance === null) {
      expect(await reading.getByText("This edition is not installed in this build.").count()).toBe(1);
      expect(await reading.locator(".parallels-account").count()).toBe(0);
    } else {
      expect(await reading.locator(".parallels-account .parallels-provenance").first().textContent()).toBe(provenance);
    }
    await page.close();
  });
});
