// Authored word studies on a fixture tree: the article dialog from the Greek study panel, its back
// stack, Escape and focus; the library's study and lemma pages.
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { AGAPAO_ID, AKATHARTOS_ID, wordStudiesTree } from "./fixtures/greek/wordStudiesTree";
import { browserSession, openPage, serveFixtureWithProfile } from "./harness";

const session = browserSession(() => serveFixtureWithProfile(wordStudiesTree()));
const JOHN_3_16 = "/read/JHN/3?translation=BSB&passage=JHN.3.16&panel=greek";

const studyPanel = (page: Page) => page.locator("dialog.study-panel");
const article = (page: Page) => page.locator("dialog.study-article-dialog");

async function open(address: string) {
  const { page, problems } = await openPage(session.browser);
  await page.goto(session.server.url(address));
  return { page, problems };
}

async function openWordStudy(page: Page) {
  await studyPanel(page).getByRole("button", { name: /^ἠγάπησεν, JHN\.3\.16/ }).click();
  const link = studyPanel(page).getByRole("button", { name: "Read Tavelin’s word study: Agapaō (ἀγαπάω)" });
  await link.click();
  return link;
}

describe("the article dialog", () => {
  test("links between studies use the back stack; Escape closes only the article and focus returns to the link", async () => {
    const { page, problems } = await open(JOHN_3_16);
    const link = await openWordStudy(page);
    expect(await link.locator("xpath=..").locator(".word-study-access").textContent()).toBe("Calvenor commentary · Available offline");
    await article(page).getByRole("heading", { name: "Agapaō (ἀγαπάω)" }).waitFor();
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("Return to Greek");
    await article(page).getByRole("heading", { name: "Love" }).waitFor();
    expect(await article(page).getByRole("link", { name: "An old page" }).getAttribute("target")).toBeNull();

    await article(page).getByRole("button", { name: "the world" }).click();
    await article(page).getByRole("heading", { name: "World" }).waitFor();
    await article(page).getByRole("button", { name: "← Back to Agapaō (ἀγαπάω)" }).click();
    await article(page).getByRole("heading", { name: "Love" }).waitFor();
    expect(await article(page).getByRole("button", { name: /^← Back to/ }).count()).toBe(0);

    await article(page).getByRole("button", { name: "steadfast love" }).click();
    await article(page).getByText("Scripture quotations use the Berean Standard Bible (BSB).", { exact: false }).waitFor();
    await page.keyboard.press("Escape");
    await article(page).waitFor({ state: "detached" });
    expect(await studyPanel(page).isVisible()).toBe(true);
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe("Read Tavelin’s word study: Agapaō (ἀγαπάω)");

    await link.click();
    await article(page).getByRole("heading", { name: "Love" }).waitFor();
    expect(await article(page).getByRole("button", { name: /^← Back to/ }).count()).toBe(0);
    await article(page).getByRole("button", { name: "Return to Greek" }).click();
    await article(page).waitFor({ state: "detached" });
    expect(problems.list).toEqual([]);
  });

  test("a word whose study is not packaged links to the website", async () => {
    const { page } = await open("/read/JHN/3?translation=BSB&passage=JHN.3.17&panel=greek");
    await studyPanel(page).getByRole("button", { name: "κόσμον, JHN.3.17, word 10" }).click();
    const outside = studyPanel(page).getByRole("link", { name: "Read Tavelin’s word study: Kosmos elsewhere ↗" });
    expect(await outside.getAttribute("target")).toBe("_blank");
    expect(await outside.locator("xpath=..").locator(".word-study-access").textContent()).toBe("Calvenor commentary · Website · internet required");
  });
});

describe("the library's study and lemma pages", () => {
  test("a study page lists the lexicon link; links to studies stay in the library", async () => {
    const { page } = await open("/library?view=articles&article=agape");
    await page.getByRole("heading", { name: "Love" }).waitFor();
    expect(await page.getByRole("link", { name: "Explore ἀγαπάω in the Greek lexicon and New Testament occurrences →" }).getAttribute("href")).toBe(`/library?view=lexicon&lemma=${AGAPAO_ID}`);
    expect(await page.getByRole("link", { name: "the world" }).getAttribute("href")).toBe("/library?view=articles&article=kosmos");
  });

  test("an article whose digest differs is not shown", async () => {
    const { page } = await open("/library?view=articles&article=altered");
    await page.getByText("The article does not match the released Library index.").waitFor();
    expect(await page.getByRole("heading", { name: "Changed" }).count()).toBe(0);
  });

  test("the list filters by category", async () => {
    const { page } = await open("/library?view=articles");
    await page.getByText("3 word studies").waitFor();
    await page.getByLabel("Topic category").selectOption("World");
    await page.getByText("2 word studies").waitFor();
    expect(new URL(page.url()).search).toBe("?view=articles&category=World");
  });

  test("31 hits take two pages", async () => {
    const { page } = await open(`/library?view=lexicon&lemma=${AKATHARTOS_ID}`);
    const hits = page.locator("ol.lemma-hits > li");
    await hits.first().waitFor();
    expect(await hits.count()).toBe(30);
    expect(await page.getByRole("navigation", { name: "Result pages" }).textContent()).toContain("Page 1 of 2");
    await page.getByRole("link", { name: "Next →" }).click();
    await expect.poll(() => hits.count()).toBe(1);
    expect(await page.locator("ol.lemma-hits").getAttribute("start")).toBe("31");
    expect(await hits.getByRole("link").getAttribute("href")).toMatch(/^\/read\/[1-3A-Z]{3}\/\d+\?translation=N1904&passage=.*&panel=greek&token=/);
  });

  test("the lemma page of a study's lemma links the study", async () => {
    const { page } = await open(`/library?view=lexicon&lemma=${AGAPAO_ID}`);
    await page.getByText("Calvenor commentary available").waitFor();
    expect(await page.getByRole("link", { name: "Agapaō (ἀγαπάω): Love that chooses →" }).getAttribute("href")).toBe("/library?view=articles&article=agape");
  });
});
