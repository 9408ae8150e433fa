// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { sessionKeyFor } from "../../shell/storage";
import { FulltextView } from "./FulltextView";
import { LibrarySearchEngine } from "./searchEngine";
import { openSearchRelease } from "./searchFiles";
import type { LibrarySearchMessage } from "./searchProtocol";
import { fixtureRelease } from "./testRelease";

const fixture = fixtureRelease({
  greek: [{ local: "agape", title: "Love", blocks: [{ text: "The noun ἀγάπη names love.", markdown: "The noun **ἀγάπη** names [love](/studies/love)." }] }],
  lenski: [
    { local: "JHN:10", title: "John · chapter 10", blocks: ["Love one another.", "Again love."], book: "JHN" },
    { local: "JHN:2", title: "John · chapter 2", blocks: ["The wine of love, בְּרֵאשִׁית here."], book: "JHN" },
  ],
});
const packed = fixture.pack();

vi.mock("./searchInstall", () => ({
  pinnedManifestSha256: () => packed.manifestSha256,
  installedCollections: () => new Set(["greek", "hebrew", "comparisons", "lenski", "kd", "isbe"]),
}));

// The worker, run in this thread: the same engine behind a message port.
vi.mock("../../workers/searchWorker", () => {
  const target = new EventTarget();
  let engine: LibrarySearchEngine | undefined;
  const worker = {
    addEventListener: target.addEventListener.bind(target),
    removeEventListener: target.removeEventListener.bind(target),
    postMessage(message: LibrarySearchMessage) {
      engine ??= new LibrarySearchEngine(openSearchRelease({ manifestSha256: packed.manifestSha256, fetch: packed.store.fetch }));
      const { channel, ...request } = message;
      void engine.handle(request).then((reply) => {
        if (reply) target.dispatchEvent(new MessageEvent("message", { data: { ...reply, channel } }));
      });
    },
  };
  return { searchWorker: () => worker };
});

let moves: string[] = [];

function Harness({ initial }: { initial: string }) {
  const [query, setQuery] = useState(initial);
  const navigate = (address: string) => {
    moves.push(address);
    setQuery(new URL(address, "http://orlenta.test").search);
  };
  return <FulltextView query={query} navigate={navigate} />;
}

beforeAll(() => {
  vi.stubGlobal("fetch", packed.store.fetch);
  Element.prototype.scrollIntoView = vi.fn();
});
afterEach(() => {
  cleanup();
  moves = [];
  sessionStorage.clear();
});

describe("FulltextView", () => {
  it("invites a search when there is none", () => {
    render(<Harness initial="?view=fulltext" />);
    expect(screen.getByText("Try a term that appears inside a study, or search across commentaries.")).toBeTruthy();
    expect(screen.getByRole("combobox", { name: "Collection" }).textContent).toContain("Lutheran Cyclopedia (1899) (not installed)");
  });

  it("shows ranked cards, counts in the selector and the pager", async () => {
    render(<Harness initial="?view=fulltext&q=love" />);
    expect(screen.getByText("Searching the Library…")).toBeTruthy();
    expect(await screen.findByText("3 matching resources · Page 1 of 1")).toBeTruthy();
    const options = within(screen.getByRole("combobox", { name: "Collection" })).getAllByRole("option").map((option) => option.textContent);
    expect(options.slice(0, 5)).toEqual(["All collections (3)", "Calvenor Greek studies (1)", "Calvenor Hebrew studies (0)", "Textual comparisons (0)", "Lenski (2)"]);
    expect(options[7]).toBe("Lutheran Cyclopedia (1899) (0) (not installed)");
    const titles = screen.getAllByRole("heading", { level: 2 }).map((heading) => heading.textContent);
    expect(titles).toEqual(["Love", "John · chapter 2", "John · chapter 10"]);
    expect(screen.getAllByText(/^\d matching blocks?$/).map((count) => count.textContent)).toEqual(["2 matching blocks", "1 matching block", "2 matching blocks"]);
    expect(screen.getAllByText("More matching excerpts")).toHaveLength(2);
    expect(screen.getByRole("navigation", { name: "Library search pages" }).textContent).toBe("← PreviousPage 1 of 1Next →");
  });

  it.each([
    ["?view=fulltext&q=%22open", "Close the quotation marks around your phrase. No complete result count is available."],
    ["?view=fulltext&q=love&collection=nt", "Choose a supported collection. No complete result count is available."],
  ])("%s shows its failure", async (query, alert) => {
    render(<Harness initial={query} />);
    expect((await screen.findByRole("alert")).textContent).toBe(alert);
  });

  it("says a chosen collection is not installed", () => {
    render(<Harness initial="?view=fulltext&q=love&collection=lutheran" />);
    expect(screen.getByText("This collection is not installed in this build.")).toBeTruthy();
  });

  it("opens a match in context, highlights it across its runs and returns with Escape to the link", async () => {
    const results = `/library?view=fulltext&q=${encodeURIComponent('"noun αγαπη names"').replace(/%20/g, "+")}`;
    render(<Harness initial={results.slice("/library".length)} />);
    const link = await screen.findByRole("link", { name: "Open in context →" });
    fireEvent.click(link);
    expect(moves.at(-1)).toBe(`${results}&resource=greek%3Aagape&match=1`);
    expect(sessionStorage.getItem(sessionKeyFor.searchFocus(results))).toBe("greek:agape:1");
    expect(await screen.findByText("By Author of agape")).toBeTruthy();
    expect(screen.getAllByRole("button", { name: "← Back to search results" })).toHaveLength(2);
    expect(screen.getByRole("link", { name: "Open standard resource viewer →" }).getAttribute("href")).toBe("/library?view=greek&entry=agape");
    const block = document.querySelector<HTMLElement>("[data-context-block='1']")!;
    expect(document.activeElement).toBe(block);
    expect([...block.querySelectorAll("mark")].map((mark) => mark.textContent)).toEqual(["noun ", "ἀγάπη", " names"]);
    expect(within(block).getByRole("link", { name: "love" }).getAttribute("href")).toBe("https://www.calvenor.invalid/studies/love");

    await act(async () => void fireEvent.keyDown(document, { key: "Escape" }));
    expect(moves.at(-1)).toBe(results);
    // The first link to the stored target (the title) takes the focus.
    const title = await screen.findByRole("link", { name: "Love" });
    await act(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    expect(document.activeElement).toBe(title);
  });
});
