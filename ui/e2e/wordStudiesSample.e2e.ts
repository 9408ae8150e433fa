// The Greek lexicon pages and the absent word studies on the sample, which has no study release.
import { describe, expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();
const AARON = "d05ef5ea7d214e09639c";

describe("the sample without word studies", () => {
  test("nothing is asked for under /qv/ and no collection alert shows, in the reader and the library", async () => {
    const { page, problems } = await openPage(sample.browser);
    const asked: string[] = [];
    page.on("request", (request) => asked.push(new URL(request.url()).pathname));
    await page.goto(sample.server.url("/read/JHN/3?translation=BSB&passage=JHN.3.16&panel=greek"));
    await page.locator("dialog.study-panel button.word-button").first().waitFor();
    await page.goto(sample.server.url("/library?view=articles"));
    await page.getByText("This collection is not installed in this build.").waitFor();
    expect(asked.filter((path) => path.startsWith("/qv/"))).toEqual([]);
    expect(await page.locator(".study-collection-alert").count()).toBe(0);
    expect(problems.list).toEqual([]);
  });

  test("Sources & Editions says the studies are not installed", async () => {
    const { page } = await openPage(sample.browser);
    await page.goto(sample.server.url("/about/sources"));
    await page.getByText("Authored Calvenor word studies are not installed in this build.").waitFor();
  });
});

describe("the Greek lexicon on the sample", () => {
  test("the list shows 40 rows with transliteration, brief and count", async () => {
    const { page, problems } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library?view=lexicon"));
    const rows = page.locator("ol.library-entry-list > li");
    await rows.first().waitFor();
    expect(await rows.count()).toBe(40);
    expect(await page.getByText(/^5,400 indexed lemmas$/).count()).toBe(1);
    const aaron = rows.filter({ has: page.getByRole("link", { name: "Ἀαρών", exact: true }) });
    expect(await aaron.textContent()).toMatch(/Ἀαρών.*Aar.n.*Aaron.*5 occurrences/);
    expect(problems.list).toEqual([]);
  });

  test("a lemma page lists as many hits as its index entry counts", async () => {
    const { page, problems } = await openPage(sample.browser);
    await page.goto(sample.server.url(`/library?view=lexicon&lemma=${AARON}`));
    await page.getByRole("heading", { name: "5 indexed occurrences in Nestle 1904" }).waitFor();
    const hits = page.locator("ol.lemma-hits > li");
    await hits.first().waitFor();
    expect(await hits.count()).toBe(5);
    expect(await hits.first().getByRole("link").textContent()).toBe("Luke 1:5 · Ἀαρών");
    expect(await hits.first().getByRole("link").getAttribute("href")).toBe("/read/LUK/1?translation=N1904&passage=LUK.1.5&panel=greek&token=LUK.1.5!22");
    expect(await page.getByRole("heading", { name: "Meaning range" }).count()).toBe(1);
    expect(problems.list).toEqual([]);
  });
});
