// Reviewed units on a small fixture tree (BSB and YLT with a unit file), in Chromium against
// orlenta-serve with an interface built for the tree: explanations, citations, related units,
// publisher-note study and the main-edition switch.
import { describe, expect, test } from "vitest";
import { unitRecord, unitsFile } from "../src/greek/comparisons/unitFixtures";
import { browserSession, openPage, serveFixtureWithProfile, SHELL_ASSET_FOLDERS } from "./harness";

const john = (start: string, end = start) => [{ start, end }];
const UNITS = unitsFile(
  unitRecord("candidate-01", { ranges: john("JHN.5.3", "JHN.5.4"), relatedUnits: ["candidate-03"], comparisonNotice: "Verse 4 is printed by some editions only." }),
  unitRecord("candidate-02", {
    ranges: john("JHN.5.4"),
    presentation: "publisher-note",
    publisherNotes: [{ editionId: "BSB", releaseId: "bsb-2026-09-05-m2-v1", noteId: "JHN.5.note.1", body: "Some manuscripts include verse 4." }],
  }),
  unitRecord("candidate-03", { ranges: john("JHN.5.5") }),
);

const session = browserSession(() =>
  serveFixtureWithProfile({
    copy: [...SHELL_ASSET_FOLDERS, "corpus/bsb-2026-09-05-m2-v1", "corpus/ylt-2026-09-05-m2-v1"],
    files: { "editorial/variants.json": UNITS },
  }),
);

async function openStudy(address: string) {
  const { page, problems } = await openPage(session.browser);
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.goto(session.server.url(address));
  const panel = page.getByRole("dialog");
  await panel.getByRole("status", { name: "Loading passage study" }).waitFor({ state: "detached" });
  return { page, panel, problems };
}

const PASSAGE = "/read/JHN/5?translation=BSB&passage=JHN.5.3-JHN.5.5";

describe("reviewed units on a fixture tree", () => {
  test("a named unit opens on its explanation; a citation lands on its source", async () => {
    const { page, panel, problems } = await openStudy(`${PASSAGE}&panel=compare&unit=candidate-01`);
    expect(await panel.getByRole("heading", { level: 2 }).textContent()).toBe("Commentary and edition comparison");
    expect(await panel.getByRole("link", { name: "Publisher note study · Unit candidate-02" }).getAttribute("href")).toBe(
      "/read/JHN/5?translation=BSB&passage=JHN.5.4&panel=notes&unit=candidate-02",
    );
    expect(await panel.getByText("Verse 4 is printed by some editions only.").count()).toBe(1);
    const explanations = panel.getByRole("article");
    expect(await explanations.locator("h4").allTextContents()).toEqual(["Unit candidate-01", "Unit candidate-03"]);
    const related = panel.getByRole("navigation", { name: "Related explanations for Unit candidate-01" });
    expect(await related.getByRole("link").allTextContents()).toEqual(["John 5:5 · Unit candidate-03"]);
    expect(await panel.getByText("All seven print a reading here; compare their exact words below.").count()).toBe(2);
    const first = explanations.first();
    expect(await first.locator("strong").first().textContent()).toBe("Read");
    await first.getByRole("link", { name: "C2", exact: true }).first().click();
    const item = panel.locator("#candidate-01-source-C2");
    await expect.poll(() => item.evaluate((element) => element === document.activeElement)).toBe(true);
    expect(await item.textContent()).toBe("C2 · Second source. col. 2");
    expect(await item.evaluate((element) => (element.closest("details") as HTMLDetailsElement).open)).toBe(true);
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("publisher-note study shows the publisher notes and no tabs; notes without a unit asks for one", async () => {
    const { page, panel } = await openStudy(`${PASSAGE}&panel=notes&unit=candidate-02`);
    expect(await panel.getByRole("heading", { level: 2 }).textContent()).toBe("Publisher note study");
    expect(await panel.getByRole("group", { name: "Study tools" }).count()).toBe(0);
    expect(await panel.getByRole("heading", { name: "BSB publisher’s note" }).count()).toBe(1);
    expect(await panel.getByText("Source: JHN.5.note.1 · bsb-2026-09-05-m2-v1").count()).toBe(1);
    expect(await panel.getByRole("button", { name: "Edition readings" }).count()).toBe(0);
    await page.goto(session.server.url(`${PASSAGE}&panel=notes`));
    expect(await panel.getByRole("alert").textContent()).toBe("Choose a published publisher-note explanation.");
    await page.goto(session.server.url(`${PASSAGE.replace("JHN.5.3-JHN.5.5", "JHN.5.1")}&panel=compare&unit=candidate-03`));
    expect(await panel.getByRole("alert").textContent()).toBe("That reviewed note is not available for this passage.");
    await page.close();
  });

  test("Make this the main edition carries the unit and the choices over", async () => {
    const { page, panel } = await openStudy(`${PASSAGE}&panel=compare&unit=candidate-01&comparisonLayout=comfortable&comparisonSection=readings`);
    await panel.getByRole("article", { name: "Young’s Literal Translation (1898)" }).getByRole("button", { name: "Make this the main edition" }).click();
    await page.waitForURL(/translation=YLT/);
    expect(new URL(page.url()).search).toBe("?translation=YLT&passage=JHN.5.3-JHN.5.5&panel=compare&comparisonSection=readings&unit=candidate-01&comparisonLayout=comfortable");
    await panel.getByRole("status", { name: "Loading passage study" }).waitFor({ state: "detached" });
    expect(await panel.getByRole("button", { name: "Edition readings" }).getAttribute("aria-pressed")).toBe("true");
    expect(await panel.getByRole("article", { name: "Young’s Literal Translation (1898)" }).getByRole("button", { name: "Main edition" }).isDisabled()).toBe(true);
    await page.close();
  });

  test("the chapter lists the units of John 5", async () => {
    const { page } = await openStudy(PASSAGE);
    const list = page.locator(".commentary-disclosure").first();
    await list.locator("summary").click();
    expect(await list.getByRole("button").allTextContents()).toEqual(["John 5:3–4 · Unit candidate-01", "John 5:4 · Unit candidate-02", "John 5:5 · Unit candidate-03"]);
    await page.close();
  });
});
