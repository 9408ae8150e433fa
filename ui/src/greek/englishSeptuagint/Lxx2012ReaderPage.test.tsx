// @vitest-environment jsdom
// The English Septuagint reader on a small tree: the publisher's introduction and notes, headings,
// supplied words, a label without text, a verse spanning two numbers, and the Apocrypha group.
import { cleanup, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { memoryStore } from "../../content/testStore";
import { LOCAL_KEYS, readList } from "../../shell/storage";
import { lxx2012FixtureFiles, lxx2012FixtureProfile } from "./lxx2012Fixture";
import { createLxx2012Loader } from "./lxx2012Loader";
import { Lxx2012ReaderPage } from "./Lxx2012ReaderPage";

afterEach(() => {
  cleanup();
  localStorage.clear();
});

function open(address: string, options: { sampleScope?: boolean } = {}) {
  window.history.replaceState(null, "", address);
  const loader = createLxx2012Loader({ fetch: memoryStore(lxx2012FixtureFiles(options)).fetch, profile: lxx2012FixtureProfile() });
  render(<Lxx2012ReaderPage loader={loader} />);
}

describe("English Septuagint reader", () => {
  it("shows Genesis 1 with its introduction, notes, heading notes, supplied words and a label without text", async () => {
    open("/read/GEN/1?translation=LXX2012");
    expect(await screen.findByRole("heading", { level: 1, name: "Genesis 1" })).toBeTruthy();
    const introduction = screen.getByText("Publisher book heading and introduction").closest("details")!;
    expect(within(introduction).getByText("The first book of Moses.")).toBeTruthy();
    expect(within(introduction).getByText("Publisher note: Called Genesis in the Greek.")).toBeTruthy();
    expect(screen.getByRole("heading", { level: 2, name: "The Creation" })).toBeTruthy();
    expect(screen.getByText("Publisher heading notes").closest("details")!.textContent).toContain("A heading supplied by the publisher.");
    expect(screen.getByText("Publisher note · 1:1").closest("details")!.textContent).toContain("Or: the sky.");
    expect(screen.getByText("unsightly").tagName).toBe("EM");
    expect(screen.getByText("No main text under this label in the supplied EPUB.")).toBeTruthy();
    expect(readList(LOCAL_KEYS.recentPassages).map(({ url, label, detail }) => ({ url, label, detail }))).toEqual([
      { url: "/read/GEN/1?translation=LXX2012", label: "Genesis 1", detail: "LXX2012 · English Septuagint" },
    ]);
  });

  it.each([
    ["?translation=LXX2012&verses=3", "Selected: Genesis 2:2-3"],
    ["?translation=LXX2012&verses=2", "Selected: Genesis 2:2-3"],
  ])("a verse spanning two numbers is selected by either (%s)", async (query, hint) => {
    open(`/read/GEN/2${query}`);
    expect(await screen.findByText(hint)).toBeTruthy();
    const entry = document.getElementById("lxx2012-verse-2")!;
    expect(entry.dataset.syncNumbers).toBe("2:2 2:3");
    expect(entry.dataset.selected).toBe("true");
    expect(document.activeElement).toBe(entry);
  });

  it("names books by display name and keeps the edition's own title for the recent list", async () => {
    open("/read/NEH/1?translation=LXX2012");
    expect(await screen.findByRole("heading", { level: 1, name: "Nehemiah 1" })).toBeTruthy();
    expect(readList(LOCAL_KEYS.recentPassages)[0]!.label).toBe("Esdras II 1");
  });

  it.each([
    ["/read/GEN/9?translation=LXX2012", "That chapter is not included in this edition.", {}],
    ["/read/GEN/2?translation=LXX2012&verses=4", "That verse label is not present in this source chapter.", {}],
    ["/read/EXO/1?translation=LXX2012", "This book is not included in LXX2012.", {}],
    [
      "/read/EXO/1?translation=LXX2012",
      "This book is not included in LXX2012. Only part of this edition is installed in this build. Sample content: only the listed books are included.",
      { sampleScope: true },
    ],
  ])("%s fails with its sentence and the way to Genesis", async (address, message, options) => {
    open(address, options);
    const alert = await screen.findByRole("alert");
    expect(alert.querySelector("p")!.textContent).toBe(message);
    expect(within(alert).getByRole("link", { name: "Open Genesis in LXX2012" }).getAttribute("href")).toBe("/read/GEN/1?translation=LXX2012");
  });
});
