// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { ContentError } from "../content/contentError";
import { releaseProfile } from "../content/releaseProfile";
import { AppContextProvider, createAppContext } from "../shell/appContext";
import { LOCAL_KEYS } from "../shell/storage";
import { searchAddress } from "./CollectionSearch";
import { libraryIndex, study, word } from "./libraryFixtures";
import { LIBRARY_INDEX_MESSAGES, loadLibraryIndex, type LibraryIndex } from "./libraryIndex";
import { DEFAULT_ROUTE } from "./libraryRoute";
import { LibraryView } from "./LibraryView";
import { VIEW_REGISTRY } from "./viewRegistry";

vi.mock("./libraryIndex", async (original) => ({
  ...(await original<typeof import("./libraryIndex")>()),
  loadLibraryIndex: vi.fn(),
}));
const loadIndex = vi.mocked(loadLibraryIndex);

// The sample's shape: lemmas of an installed analysis release, word studies of a release not packaged.
const INDEX = libraryIndex({
  articles: [study("abba", { headword: "ἀββά" })],
  words: [
    word("ἀββά", { definitions: [{ strongs: "5", brief: "Father", sourceId: "ἀββά | 0005" }] }),
    ...Array.from({ length: 1233 }, (_, n) => word(`ζ${String(n).padStart(4, "0")}`)),
  ],
});

function deferred() {
  let settle: { resolve(index: LibraryIndex): void; reject(error: unknown): void } | undefined;
  const promise = new Promise<LibraryIndex>((resolve, reject) => (settle = { resolve, reject }));
  loadIndex.mockReturnValue(promise);
  return settle as NonNullable<typeof settle>;
}

function show(address: string, index: LibraryIndex | null = INDEX) {
  window.history.replaceState(null, "", address);
  if (index) loadIndex.mockResolvedValue(index);
  return render(
    <AppContextProvider value={createAppContext(true)}>
      <LibraryView />
    </AppContextProvider>,
  );
}

const scrollTo = vi.fn();
beforeEach(() => {
  localStorage.clear();
  window.scrollTo = scrollTo;
  scrollTo.mockReset();
});
afterEach(() => {
  cleanup();
  loadIndex.mockReset();
});

describe("the library view", () => {
  test("a placeholder while the index loads, then the twelve cards in order", async () => {
    const index = deferred();
    show("/library");
    expect(screen.getByRole("status", { name: "Loading the Study Library" })).toBeTruthy();
    expect(screen.queryByRole("list", { name: "Library collections" })).toBeNull();
    await act(async () => index.resolve(INDEX));
    const cards = within(screen.getByRole("list", { name: "Library collections" })).getAllByRole("link");
    // The search release is built from the tree by `make build`; a bare test run may lack it.
    const fulltextBadge = VIEW_REGISTRY.fulltext.installed(releaseProfile, INDEX) ? "" : "Not installed";
    expect(cards.map((card) => card.textContent)).toEqual([
      "Textual ComparisonsNot installedReviewed passage studies",
      "Gospel ParallelsRead related Gospel accounts together",
      "NT/OT ConnectionsBrowse publisher links and reviewed classifications",
      "LectionarySunday readings and study packets",
      "Greek Word StudiesNot installedCalvenor commentary",
      "Greek Lexicon1,234Dictionary and corpus data",
      "Hebrew Word StudiesCalvenor commentary and Hebrew word exploration",
      "Septuagint ResearchNot installedSearch Greek texts, lemmas and morphology",
      "EncyclopediasISBE 1915 · Lutheran Cyclopedia 1899",
      "CommentariesKeil & Delitzsch · Lenski",
      `Search resource text${fulltextBadge}Full text across studies, commentaries and encyclopedias`,
      "Study PacketsAssemble, preview and print",
    ]);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Explore Scripture and its study resources.");
    expect(screen.queryByRole("link", { name: "Browse collections" })).toBeNull();
  });

  test("a failed index shows its alert and no collection view or shelf", async () => {
    localStorage.setItem(LOCAL_KEYS.recentPassages, JSON.stringify([{ url: "/read/JHN/3", label: "John 3" }]));
    loadIndex.mockRejectedValue(new ContentError(LIBRARY_INDEX_MESSAGES.incomplete));
    show("/library?view=lexicon", null);
    expect((await screen.findByRole("alert")).textContent).toBe("The Study Library release is incomplete.");
    expect(screen.queryByRole("status", { name: "Loading the Study Library" })).toBeNull();
    expect(screen.queryByRole("list", { name: "Library collections" })).toBeNull();
    expect(document.querySelector(".library-results")?.textContent).toBe("The Study Library release is incomplete.");
    expect(screen.queryByRole("region", { name: "Your recent and saved study links" })).toBeNull();
  });

  test.each([
    ["/library?view=articles&q=abba", "Greek Word Studies", "This collection is not installed in this build."],
    ["/library?article=abba", "abba", "This collection is not installed in this build."],
    ["/library?view=research", "Septuagint Research", "This collection is not installed in this build."],
  ])("%s says why it shows no collection", async (address, heading, sentence) => {
    show(address);
    expect(await screen.findByText(sentence)).toBeTruthy();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe(heading);
    expect(screen.queryByRole("search")).toBeNull();
  });

  test("/library?view=packets draws the packet builder", async () => {
    show("/library?view=packets");
    expect(await screen.findByRole("button", { name: "Build packet preview" })).toBeTruthy();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Printable study packets");
  });

  test("/library?view=encyclopedias draws the encyclopedia browser", async () => {
    show("/library?view=encyclopedias&work=isbe");
    expect(await screen.findByRole("search", { name: "Find an article heading" })).toBeTruthy();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Encyclopedias");
    expect(screen.queryByText("This collection is not available in this build yet.")).toBeNull();
  });

  test("/library?view=lectionary draws the lectionary view with the query string", async () => {
    show("/library?view=lectionary&date=2025-12-25");
    expect(await screen.findByRole("heading", { name: "Browse by date" })).toBeTruthy();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Lectionary");
    expect(screen.getByRole("heading", { level: 3 }).textContent).toBe("The Nativity of Our Lord (Day)");
  });

  test("the lexicon lists what the query finds; Save bookmarks it and the shelf shows it", async () => {
    show("/library?view=lexicon&q=ABBA");
    const row = (await screen.findByRole("link", { name: "ἀββά" })).closest("li") as HTMLElement;
    expect(screen.getAllByRole("listitem").filter((item) => item.closest("ol"))).toHaveLength(1);
    expect((screen.getByRole("searchbox", { name: "Find in this collection" }) as HTMLInputElement).value).toBe("ABBA");
    fireEvent.click(within(row).getByRole("button", { name: "Save" }));
    expect(within(row).getByRole("button", { name: "Saved" }).getAttribute("aria-pressed")).toBe("true");
    const shelves = screen.getByRole("region", { name: "Your recent and saved study links" });
    expect(within(shelves).getByRole("link").getAttribute("href")).toBe("/library?view=lexicon&lemma=id-%E1%BC%80%CE%B2%CE%B2%CE%AC");
    expect(JSON.parse(localStorage.getItem(LOCAL_KEYS.libraryBookmarks) ?? "[]")).toHaveLength(1);
  });

  test("page 99 of the lexicon shows its last page", async () => {
    show("/library?view=lexicon&page=99");
    const pager = await screen.findByRole("navigation", { name: "Result pages" });
    expect(pager.textContent).toContain("Page 31 of 31");
    expect(within(pager).queryByRole("link", { name: "Next →" })).toBeNull();
    expect(document.querySelectorAll("ol.library-entry-list > li")).toHaveLength(34);
  });

  test("a card moves in-page with one history entry; back restores the route and the query box", async () => {
    show("/library?view=lexicon&q=abba");
    const box = (await screen.findByRole("searchbox", { name: "Find in this collection" })) as HTMLInputElement;
    fireEvent.change(box, { target: { value: "typed, not searched" } });
    const before = window.history.length;
    fireEvent.click(screen.getByRole("link", { name: "Browse collections" }));
    expect(window.location.search).toBe("?view=overview");
    expect(window.history.length).toBe(before + 1);
    fireEvent.click(await screen.findByRole("link", { name: /^Greek Lexicon/ }));
    expect(window.location.search).toBe("?view=lexicon");
    await waitFor(() => expect(document.activeElement?.id).toBe("library-results"));
    expect(scrollTo).toHaveBeenLastCalledWith(0, 0);
    expect((screen.getByRole("searchbox", { name: "Find in this collection" }) as HTMLInputElement).value).toBe("");
    await act(async () => {
      window.history.go(-2);
      await new Promise((resolve) => window.addEventListener("popstate", resolve, { once: true }));
    });
    expect(window.location.search).toBe("?view=lexicon&q=abba");
    expect((screen.getByRole("searchbox", { name: "Find in this collection" }) as HTMLInputElement).value).toBe("abba");
  });

  test("a modified click is left to the browser", async () => {
    show("/library?view=lexicon");
    const link = await screen.findByRole("link", { name: "Browse collections" });
    // Stands in for the browser's own handling, which jsdom does not have.
    window.addEventListener("click", (event) => event.preventDefault(), { once: true });
    fireEvent.click(link, { ctrlKey: true });
    expect(window.location.search).toBe("?view=lexicon");
  });
});

test("searching loads the route with the trimmed text from page 1, without study or lemma", () => {
  const route = { ...DEFAULT_ROUTE, view: "lexicon" as const, kind: "with-study", page: 4, lemma: "x" };
  expect(searchAddress(route, "  ἀββά  ")).toBe("/library?view=lexicon&q=%E1%BC%80%CE%B2%CE%B2%CE%AC&kind=with-study");
});
