// The Septuagint research view on the packed sample, which holds no Septuagint Greek release: the
// stand-alone page and the library view say so plainly.
import { expect, test } from "vitest";
import { openPage, sampleSession } from "./harness";

const sample = sampleSession();

test("/greek says the Septuagint word analysis is not installed", async () => {
  const { page, problems } = await openPage(sample.browser);
  await page.goto(sample.server.url("/greek?book=&q=%CE%B8%CE%B5%CF%8C%CF%82"));
  await page.locator(".research-view h1").waitFor();
  expect(await page.locator(".research-view h1").textContent()).toBe("Explore the Septuagint");
  expect(await page.locator(".research-view [role=status]").textContent()).toBe("Septuagint word analysis is not installed in this build.");
  expect(problems.list).toEqual([]);
  await page.close();
});

test("the library's research view shows its not-installed panel", async () => {
  const { page } = await openPage(sample.browser);
  await page.goto(sample.server.url("/library?view=research"));
  await page.getByText("This collection is not installed in this build.").waitFor();
  expect(await page.locator(".research-view").count()).toBe(0);
  await page.close();
});
