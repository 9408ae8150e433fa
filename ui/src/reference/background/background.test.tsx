// @vitest-environment jsdom
// The background panel: verse limit, merging of chapter rows, catalog labels and the panel's texts.
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { memoryStore } from "../../content/testStore";
import { createReferenceRelease } from "../annotations/referenceRelease";
import { referenceFixture } from "../fixtures/referenceFixture";
import type { BackgroundCatalog } from "./backgroundCatalog";
import { BACKGROUND_TEXTS, BackgroundPanel } from "./BackgroundPanel";
import { backgroundRowAddress, mergeBackgroundRows, selectedVerses } from "./backgroundRows";

afterEach(cleanup);

const ROM6 = [
  { work: "isbe", id: "a", matches: [[1, 4], [3, 7]] as const },
  { work: "isbe", id: "b", matches: [[2, 1]] as const },
  { work: "isbe", id: "c", matches: [[3, 2], [4, 9]] as const },
];
const ROM7 = [
  { work: "isbe", id: "c", matches: [[1, 5]] as const },
  { work: "isbe", id: "d", matches: [[1, 0]] as const },
];

describe("background rows", () => {
  it.each([
    ["one verse", ["ROM.6.3"], [["a", [["ROM.6.3", 7]]], ["c", [["ROM.6.3", 2]]]]],
    ["rows met again are merged in first order", ["ROM.6.3", "ROM.6.4", "ROM.7.1"], [["a", [["ROM.6.3", 7]]], ["c", [["ROM.6.3", 2], ["ROM.6.4", 9], ["ROM.7.1", 5]]], ["d", [["ROM.7.1", 0]]]]],
    ["no cited verse", ["ROM.6.9"], []],
  ])("%s", (_case, verses, expected) => {
    const merged = mergeBackgroundRows([{ key: "ROM.6", rows: ROM6 }, { key: "ROM.7", rows: ROM7 }], new Set(verses));
    expect(merged.map((row) => [row.id, row.matches])).toEqual(expected);
  });

  it.each([
    [[{ start: "GEN.1.1", end: "GEN.8.16" }], 200],
    [[{ start: "GEN.1.1", end: "GEN.8.17" }], null],
  ])("limits the selection to 200 verses", (ranges, size) => {
    expect(selectedVerses(ranges)?.size ?? null).toBe(size);
  });

  it("links the paragraph citing the first match", () => {
    expect(backgroundRowAddress({ work: "isbe", id: "v1-baptism", matches: [["ROM.6.3", 41], ["ROM.6.4", 23]] })).toBe(
      "/library?view=encyclopedias&work=isbe&entry=v1-baptism#encyclopedia-isbe-v1-baptism-p-41",
    );
  });
});

const CATALOG: BackgroundCatalog = {
  works: [{ id: "isbe", title: "International Standard Bible Encyclopaedia", year: "1915", entries: [{ id: "a", label: "Adam" }, { id: "c", label: "Cain (2)" }] }],
};

function renderPanel(start: string, end: string, catalog = async () => CATALOG) {
  const fixture = referenceFixture({ "background/ROM.6.json": ROM6, "background/ROM.7.json": ROM7 });
  const store = memoryStore(fixture.files);
  const onLoaded = vi.fn();
  render(<BackgroundPanel ranges={[{ start, end }]} onLoaded={onLoaded} release={createReferenceRelease({ fetch: store.fetch, profile: fixture.profile })} catalog={catalog} />);
  return { store, onLoaded };
}

describe("the background panel", () => {
  it("lists the catalogued articles citing the verses", async () => {
    const { onLoaded } = renderPanel("ROM.6.3", "ROM.6.4");
    expect(screen.getByText(BACKGROUND_TEXTS.loading)).toBeTruthy();
    const links = await screen.findAllByRole("link");
    expect(links.map((link) => [link.textContent, link.getAttribute("href")])).toEqual([
      ["Adam", "/library?view=encyclopedias&work=isbe&entry=a#encyclopedia-isbe-a-p-7"],
      ["Cain (2)", "/library?view=encyclopedias&work=isbe&entry=c#encyclopedia-isbe-c-p-2"],
    ]);
    expect(screen.getAllByText("International Standard Bible Encyclopaedia · 1915")).toHaveLength(2);
    expect(screen.getByText(BACKGROUND_TEXTS.closing)).toBeTruthy();
    expect(onLoaded).toHaveBeenCalledOnce();
  });

  it("says when nothing is indexed, for a chapter without a file too", async () => {
    renderPanel("ROM.8.1", "ROM.8.2");
    expect((await screen.findByRole("link", { name: BACKGROUND_TEXTS.browse })).getAttribute("href")).toBe("/library?view=encyclopedias");
  });

  it("loads nothing past 200 verses", () => {
    const { store } = renderPanel("ROM.1.1", "ROM.9.33");
    expect(screen.getByRole("alert").textContent).toBe(BACKGROUND_TEXTS.limit);
    expect(store.requests).toEqual([]);
  });

  it("shows a failure as an alert", async () => {
    renderPanel("ROM.6.3", "ROM.6.3", async () => Promise.reject(new Error("The encyclopedia catalog is incomplete.")));
    expect((await screen.findByRole("alert")).textContent).toBe("The encyclopedia catalog is incomplete.");
  });
});
