// Compare editions, publisher-note study and the chapters' note categories in Chromium against
// orlenta-serve on the sample table, which has no reviewed units.
import type { Locator } from "playwright-core";
import { describe, expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

async function openStudy(address: string) {
  const { page, problems } = await openPage(sample.browser);
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.goto(sample.server.url(address));
  const panel = page.getByRole("dialog");
  await panel.getByRole("status", { name: "Loading passage study" }).waitFor({ state: "detached" });
  return { page, panel, problems };
}

const edition = (panel: Locator, name: string) => panel.getByRole("article", { name, exact: true });
const texts = (locator: Locator) => locator.allTextContents();

describe("Compare editions on the sample", () => {
  test("John 5:3–5: the absent verse, the bracket line and the editions not installed", async () => {
    const { page, panel, problems } = await openStudy("/read/JHN/5?translation=BSB&passage=JHN.5.3-JHN.5.5&panel=compare");
    expect(await panel.getByRole("heading", { level: 2 }).textContent()).toBe("Compare editions");
    const bsb = edition(panel, "Berean Standard Bible");
    expect(await bsb.getByText("Absent from this edition’s main text: John 5:4.").count()).toBe(1);
    expect(await bsb.getByRole("button", { name: "Main edition" }).isDisabled()).toBe(true);
    expect(await edition(panel, "Nestle 1904 — historical critical Greek").getByText("This source marks part or all of the passage with brackets.").count()).toBe(1);
    for (const name of ["Berean Literal Bible — publisher draft", "Majority Standard Bible", "Textus Receptus — Boyd compilation (2022)"]) {
      expect(await texts(edition(panel, name).locator(".notice"))).toEqual(["This edition is not installed in this build."]);
    }
    expect(await panel.getByRole("status").filter({ hasText: "editions shown" }).textContent()).toBe("7 editions shown");
    await panel.getByRole("button", { name: "Commentary and explanation" }).click();
    expect(await panel.getByText("Reviewed explanations are not installed in this build.").count()).toBe(1);
    await panel.getByRole("button", { name: "Sources", exact: true }).click();
    expect(await panel.getByText("Reviewed explanations are not installed in this build.").count()).toBe(1);
    expect(await panel.getByRole("link", { name: "All sources, editions and coverage" }).getAttribute("href")).toBe("/about/sources");
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("RP2018's separate alternatives for John 7:53–8:11, and the edition choice written to the address", async () => {
    const { page, panel } = await openStudy("/read/JHN/7?translation=BSB&passage=JHN.7.53-JHN.8.11&panel=compare&compareEditions=RP2018");
    const rp = edition(panel, "Robinson–Pierpont 2018");
    await rp.getByText("Edition’s separate alternatives").click();
    expect(await rp.locator(".edition-alternatives > div").count()).toBeGreaterThan(0);
    expect(await panel.getByRole("article").count()).toBe(1);
    await panel.getByText("Choose editions").click();
    expect(await panel.getByRole("checkbox", { name: "Robinson–Pierpont 2018" }).isDisabled()).toBe(true);
    await panel.getByRole("checkbox", { name: "Berean Standard Bible" }).check();
    await panel.getByRole("button", { name: "Comfortable" }).click();
    expect(new URL(page.url()).searchParams.get("compareEditions")).toBe("BSB,RP2018");
    expect(new URL(page.url()).searchParams.get("comparisonLayout")).toBe("comfortable");
    expect(await panel.getByRole("checkbox", { name: "Sync verses" }).isDisabled()).toBe(false);
    await page.close();
  });

  test("BSB John 1:18: publisher notes with their categories, in the panel and under the chapter", async () => {
    const { page, panel } = await openStudy("/read/JHN/1?translation=BSB&passage=JHN.1.18&panel=compare");
    const bsb = edition(panel, "Berean Standard Bible");
    await bsb.getByText("BSB publisher’s notes (2)").click();
    expect(await texts(bsb.locator(".edition-note > p:first-child"))).toEqual([
      "Publisher note · Translation wording and Greek textual differences",
      "Publisher note · Translation wording",
    ]);
    expect(await bsb.getByText("Note categories are added by Orlenta to describe the publisher’s footnotes.").count()).toBe(1);
    const chapterNotes = page.locator(".publisher-notes summary");
    expect(await chapterNotes.filter({ hasText: "1:18" }).allTextContents()).toEqual([
      "1:18 · Publisher note · Translation wording and Greek textual differences",
      "1:18 · Publisher note · Translation wording",
    ]);
    await page.close();
  });

  test("publisher-note study without units keeps the readings and says what is missing", async () => {
    const { page, panel } = await openStudy("/read/JHN/1?translation=BSB&passage=JHN.1.18&panel=notes&unit=candidate-07");
    expect(await panel.getByText("Reviewed explanations are not installed in this build.").count()).toBe(1);
    await panel.getByRole("button", { name: "Edition readings" }).click();
    expect(await edition(panel, "Berean Standard Bible").count()).toBe(1);
    await page.close();
  });

  test("an Old Testament passage compares the English editions and says the Septuagint is not installed", async () => {
    const { page, panel } = await openStudy("/read/GEN/1?translation=BSB&passage=GEN.1.1-GEN.1.2&panel=compare");
    expect(await panel.getByRole("region", { name: "English translations" }).count()).toBe(1);
    const septuagint = panel.getByRole("region", { name: "Septuagint · Rahlfs 1935" });
    expect(await septuagint.getByText("Septuagint word analysis is not installed in this build.").count()).toBe(1);
    await page.close();
  });
});

