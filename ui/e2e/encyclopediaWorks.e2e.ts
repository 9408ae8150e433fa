// Both encyclopedias on a small fixture tree (its own catalog counts and runtime.json digest, so
// the interface is built with the tree's profile): repeated titles, the same heading in both
// works, front matter with its abbreviation tables, "AV", and an article altered by one byte.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { browserSession, openPage, serveFixtureWithProfile } from "./harness";
import { twoWorksTree } from "./fixtures/encyclopedias/twoWorksTree";

const session = browserSession(() => serveFixtureWithProfile(twoWorksTree()));

async function open(address: string): Promise<Page> {
  const { page } = await openPage(session.browser);
  await page.goto(session.server.url(address));
  return page;
}

const related = (page: Page) => page.getByRole("complementary", { name: "Related" });

describe("both encyclopedias on a fixture tree", () => {
  test("the index lists both works and offers each work's front matter", async () => {
    const page = await open("/library?view=encyclopedias");
    await expect.poll(() => page.locator(".encyclopedia-status").textContent()).toBe("6 readings · Page 1 of 1");
    expect(await page.getByRole("combobox", { name: "Reference work" }).locator("option").allTextContents()).toEqual([
      "Both encyclopedias",
      "International Standard Bible Encyclopaedia (1915)",
      "The Lutheran Cyclopedia (1899)",
    ]);
    await page.getByText("About the works and abbreviations").click();
    const link = page.getByRole("link", { name: "The Lutheran Cyclopedia · Front matter and abbreviations" });
    await link.waitFor();
    expect(await link.getAttribute("href")).toBe("/library?view=encyclopedias&work=lutheran&entry=front-matter&browseWork=all");
  });

  test("a Lutheran title used twice lists the other entry under Related", async () => {
    const page = await open("/library?view=encyclopedias&work=lutheran&entry=altar-fellowship");
    await related(page).getByRole("link", { name: "Altar-Fellowship (2)", exact: true }).waitFor();
  });

  test.each([
    ["isbe", "v1-absolution", "Absolution · The Lutheran Cyclopedia"],
    ["lutheran", "absolution", "Absolution · International Standard Bible Encyclopaedia"],
  ])("%s %s offers the other work's Absolution", async (work, id, name) => {
    const page = await open(`/library?view=encyclopedias&work=${work}&entry=${id}`);
    await related(page).getByRole("link", { name }).waitFor();
    expect(await related(page).getByText("Same base heading in the other work").count()).toBe(1);
  });

  test("the front matter's prose stops before the list, which follows as tables", async () => {
    const page = await open("/library?view=encyclopedias&work=isbe&entry=front-matter");
    const list = page.getByRole("region", { name: "Source abbreviations" });
    await list.waitFor();
    expect(await page.locator(".annotated-reading").textContent()).toBe("PREFACEThe editors present this work to the public.");
    expect(await list.getByRole("table").count()).toBe(2);
    expect(await list.getByRole("row").allTextContents()).toEqual([
      "AbbreviationSource expansion", "AVAuthorized Version", "RVRevised Version", "AbbreviationSource expansion", "AntJosephus, Antiquities",
    ]);
    expect(await list.getByText("GENERAL").count()).toBe(1);
  });

  test("\"AV\" carries its expansion; \"Av\" does not", async () => {
    const page = await open("/library?view=encyclopedias&work=isbe&entry=v1-absolution");
    const marked = page.locator(".annotated-reading abbr");
    await marked.first().waitFor();
    expect(await marked.evaluateAll((all) => all.map((abbr) => [abbr.textContent, abbr.getAttribute("title")]))).toEqual([["AV", "Authorized Version"]]);
  });

  test("an article altered by one byte shows the mismatch sentence", async () => {
    const page = await open("/library?view=encyclopedias&work=isbe&entry=v1-altered");
    const alert = page.getByRole("alert");
    await alert.waitFor();
    expect(await alert.locator("p").textContent()).toBe("Encyclopedia data does not match this release. Please reload.");
  });
});
