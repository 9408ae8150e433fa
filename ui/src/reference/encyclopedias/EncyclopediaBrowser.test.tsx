// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { ContentError } from "../../content/contentError";
import { LOCAL_KEYS, readList } from "../../shell/storage";
import { BROWSER_TEXTS } from "./browserTexts";
import type { EncyclopediaArticle } from "./encyclopediaArticle";
import type { CatalogEntry, EncyclopediaCatalog } from "./encyclopediaCatalog";
import { EncyclopediaBrowser } from "./EncyclopediaBrowser";
import { entry, twoWorks, work } from "./fixtures/catalogFixture";

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  // Annotation files are not part of these tests: their loads fail and the text stays plain.
  vi.stubGlobal("fetch", async () => new Response("", { status: 404 }));
  window.scrollTo = vi.fn();
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

function articleOf(e: CatalogEntry, fields: Partial<EncyclopediaArticle> = {}): EncyclopediaArticle {
  return { work: e.work, id: e.id, title: e.title, label: e.label, textSha256: "b".repeat(64), paragraphs: [`On ${e.label}.`], redirect: null, ...fields };
}

interface ShowOptions {
  catalog?: EncyclopediaCatalog;
  article?: (e: CatalogEntry) => EncyclopediaArticle;
  failFirst?: boolean;
  /** The article loads wait for it. */
  hold?: Promise<void>;
}

function show(query: string, options: ShowOptions = {}) {
  const catalog = options.catalog ?? twoWorks();
  let failures = options.failFirst ? 1 : 0;
  const catalogSource = vi.fn(async (letter: string | null) => {
    if (failures-- > 0) throw new ContentError("The encyclopedia catalog is incomplete.");
    return letter === null ? catalog : { ...catalog, works: catalog.works.map((w) => ({ ...w, entries: w.entries.filter((e) => e.letter === letter) })) };
  });
  const loadArticle = vi.fn(async (e: CatalogEntry) => {
    await options.hold;
    return (options.article ?? articleOf)(e);
  });
  const navigate = vi.fn();
  const onLinksChanged = vi.fn();
  const props = { navigate, onLinksChanged, catalogSource, loadArticle, fullCatalog: async () => catalog };
  render(<EncyclopediaBrowser query={query} {...props} />);
  return { navigate, onLinksChanged, catalogSource };
}

const settle = () => act(async () => {});
const rowLabels = () => within(screen.getByRole("list", { name: "Encyclopedias" })).getAllByRole("heading").map((h) => h.textContent);

describe("the heading index", () => {
  test("the plain address lists letter A of both works from the letter files", async () => {
    const { catalogSource } = show("?view=encyclopedias");
    expect(screen.getByText(BROWSER_TEXTS.loading)).toBeTruthy();
    await settle();
    expect(catalogSource).toHaveBeenCalledWith("A", expect.anything());
    expect(screen.getByRole("status").textContent).toBe("11 readings · Page 1 of 1");
    expect(rowLabels().slice(0, 4)).toEqual(["Aaron", "Aaronites", "Ab (2)", "Ab (10)"]);
    const subletters = within(screen.getByRole("navigation", { name: "Subletter" })).getAllByRole("button");
    expect(subletters.map((b) => [b.textContent, b.getAttribute("aria-pressed")])).toEqual([
      ["All A", "true"], ["AA", "false"], ["AB", "false"], ["AL", "false"], ["AU", "false"],
    ]);
  });

  test("controls write the address: subletter, All, work, page; typing replaces the entry", async () => {
    const { navigate } = show("?view=encyclopedias&page=2");
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "AB" }));
    expect(navigate).toHaveBeenLastCalledWith("/library?view=encyclopedias&letter=AB", { replace: false });
    fireEvent.click(screen.getByRole("button", { name: "All" }));
    expect(navigate).toHaveBeenLastCalledWith("/library?view=encyclopedias&letter=all", { replace: false });
    fireEvent.change(screen.getByRole("combobox", { name: BROWSER_TEXTS.workSelector }), { target: { value: "lutheran" } });
    expect(navigate).toHaveBeenLastCalledWith("/library?view=encyclopedias&work=lutheran", { replace: false });
    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "Aaron " } });
    expect(navigate).toHaveBeenLastCalledWith("/library?view=encyclopedias&q=Aaron+", { replace: true });
  });

  test("the about block links each work's front matter once opened; a work without one has none", async () => {
    const noIsbeFrontMatter = { ...twoWorks(), works: twoWorks().works.map((w) => (w.id === "isbe" ? { ...w, entries: w.entries.filter((e) => e.kind === "article") } : w)) };
    show("?view=encyclopedias&letter=B", { catalog: noIsbeFrontMatter });
    await settle();
    const about = screen.getByText(BROWSER_TEXTS.aboutIndex).closest("details") as HTMLDetailsElement;
    expect(within(about).queryAllByRole("link")).toEqual([]);
    about.open = true;
    fireEvent(about, new Event("toggle"));
    await settle();
    expect(within(about).getAllByRole("link").map((link) => [link.textContent, link.getAttribute("href")])).toEqual([
      ["The Lutheran Cyclopedia · Front matter and abbreviations", "/library?view=encyclopedias&work=lutheran&entry=front-matter&letter=B&browseWork=all"],
    ]);
  });

  test("an exact heading comes first; a query loads the full catalog", async () => {
    const catalog = { releaseId: "r", works: [work("isbe", "ISBE", "1915", [entry("isbe", "a", "Bel and the Dragon"), entry("isbe", "b", "Abel"), entry("isbe", "c", "Bel")])] };
    const { catalogSource } = show("?view=encyclopedias&q=bel", { catalog });
    await settle();
    expect(catalogSource).toHaveBeenCalledWith(null, expect.anything());
    expect(rowLabels()).toEqual(["Bel", "Abel", "Bel and the Dragon"]);
  });

  test.each([
    ["page=0", "Page 1 of 3"],
    ["page=-1", "Page 1 of 3"],
    ["page=1.5", "Page 1 of 3"],
    ["page=7", "Page 3 of 3"],
  ])("%s shows %s", async (page, expected) => {
    const many = Array.from({ length: 250 }, (_, n) => entry("isbe", `a${n}`, `Aa ${n}`));
    show(`?view=encyclopedias&${page}`, { catalog: { releaseId: "r", works: [work("isbe", "ISBE", "1915", many)] } });
    await settle();
    expect(screen.getByRole("status").textContent).toBe(`250 readings · ${expected}`);
    expect(rowLabels()).toHaveLength(expected === "Page 3 of 3" ? 50 : 100);
  });

  test.each([
    ["work=lutheran", "The Lutheran Cyclopedia is not installed in this build. Browse encyclopedias"],
    ["work=other", "This encyclopedia or entry is unavailable. Browse encyclopedias"],
  ])("%s says so with a way back", async (query, text) => {
    const isbeOnly = { ...twoWorks(), works: twoWorks().works.slice(0, 1) };
    show(`?view=encyclopedias&${query}`, { catalog: isbeOnly });
    await settle();
    expect(screen.getByText(/in this build|unavailable/).textContent).toBe(text);
    expect(screen.getByRole("link", { name: BROWSER_TEXTS.browse }).getAttribute("href")).toBe("/library?view=encyclopedias");
  });

  test("a catalog failure is an alert with a retry", async () => {
    show("?view=encyclopedias&letter=all", { failFirst: true });
    await settle();
    expect(screen.getByRole("alert").textContent).toContain("The encyclopedia catalog is incomplete.");
    fireEvent.click(screen.getByRole("button", { name: BROWSER_TEXTS.retry }));
    await settle();
    expect(screen.getByRole("status").textContent).toBe("12 readings · Page 1 of 1");
  });
});

describe("an article", () => {
  test("Lutheran repeated title under Related; same base heading in the other work; neighbours", async () => {
    show("?view=encyclopedias&work=lutheran&entry=altar-fellowship&browseWork=all");
    await settle();
    const related = screen.getByRole("complementary", { name: BROWSER_TEXTS.related });
    expect(within(related).getAllByRole("link").map((link) => link.textContent)).toEqual([
      "Altar-Fellowship (2)",
      "← Previous: Absolution (1)",
      "Next: Altar-Fellowship (2) →",
    ]);
    expect(within(related).getByRole("link", { name: "Altar-Fellowship (2)" }).getAttribute("href")).toBe(
      "/library?view=encyclopedias&work=lutheran&entry=altar-fellowship-2&browseWork=all",
    );
  });

  test.each([
    ["isbe", "v1-absolution", "Absolution (1) · The Lutheran Cyclopedia"],
    ["lutheran", "absolution", "Absolution · International Standard Bible Encyclopaedia"],
  ])("%s %s offers the other work's heading", async (w, id, link) => {
    show(`?view=encyclopedias&work=${w}&entry=${id}`);
    await settle();
    expect(screen.getByRole("link", { name: link })).toBeTruthy();
    expect(screen.getByText(BROWSER_TEXTS.sameBase)).toBeTruthy();
  });

  test("a redirect without targets says it has no verified destination", async () => {
    show("?view=encyclopedias&work=isbe&entry=v1-abaddon", {
      article: (e) => articleOf(e, { redirect: { label: "APOLLYON", targets: [], status: "unresolved" } }),
    });
    await settle();
    expect(screen.getByText("The source reference “APOLLYON” has no verified destination in this edition.")).toBeTruthy();
  });

  test("the front matter stops before its abbreviation list, which follows as tables", async () => {
    show("?view=encyclopedias&work=isbe&entry=front-matter", {
      article: (e) => articleOf(e, { paragraphs: ["PREFACE", "LIST OF ABBREVIATIONS", "AV\tAuthorized Version", "RV\tRevised Version", "Other works", "Ant\tJosephus, Antiquities"] }),
    });
    await settle();
    expect(screen.getByText("PREFACE").closest(".annotated-reading")).toBeTruthy();
    expect(screen.getByText("LIST OF ABBREVIATIONS").closest(".annotated-reading")).toBeNull();
    const list = screen.getByRole("region", { name: BROWSER_TEXTS.abbreviations });
    expect(within(list).getAllByRole("table")).toHaveLength(2);
    expect(within(list).getAllByRole("columnheader").map((th) => th.textContent)).toEqual(["Abbreviation", "Source expansion", "Abbreviation", "Source expansion"]);
    expect(within(list).getByText("Other works")).toBeTruthy();
    expect(screen.queryByRole("navigation", { name: BROWSER_TEXTS.neighbours })).toBeNull();
  });

  test("loading the article records it, bookmarks it and focuses its title; Escape goes back", async () => {
    let release = () => {};
    const hold = new Promise<void>((resolve) => (release = resolve));
    const { navigate, onLinksChanged } = show("?view=encyclopedias&work=isbe&entry=v1-aaron&letter=AA&browseWork=all", { hold });
    await settle();
    const bookmark = screen.getByRole("button", { name: "Bookmark" });
    expect(bookmark).toHaveProperty("disabled", true);
    expect(screen.getByText(BROWSER_TEXTS.loadingArticle)).toBeTruthy();
    release();
    await settle();
    const title = screen.getByRole("heading", { level: 1, name: "Aaron" });
    expect(document.activeElement).toBe(title);
    expect(readList(LOCAL_KEYS.recentStudies)[0]).toMatchObject({
      url: "/library?view=encyclopedias&work=isbe&entry=v1-aaron",
      label: "Aaron",
      detail: "International Standard Bible Encyclopaedia (1915)",
    });
    fireEvent.click(screen.getByRole("button", { name: "Bookmark" }));
    expect(readList(LOCAL_KEYS.libraryBookmarks).map((b) => b.url)).toEqual(["/library?view=encyclopedias&work=isbe&entry=v1-aaron"]);
    expect(screen.getByRole("button", { name: "Remove bookmark" })).toBeTruthy();
    expect(onLinksChanged).toHaveBeenCalledTimes(2);
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(navigate).toHaveBeenLastCalledWith("/library?view=encyclopedias&letter=AA");
    expect(screen.getAllByRole("link", { name: BROWSER_TEXTS.back }).map((link) => link.getAttribute("href"))).toEqual([
      "/library?view=encyclopedias&letter=AA",
      "/library?view=encyclopedias&letter=AA",
    ]);
  });

  test.each([
    ["work=isbe&entry=v9-nothing", "This encyclopedia or entry is unavailable. Browse encyclopedias"],
    ["work=nothing&entry=v1-aaron", "This encyclopedia or entry is unavailable. Browse encyclopedias"],
  ])("%s is unavailable", async (query, text) => {
    show(`?view=encyclopedias&${query}`);
    await settle();
    expect(screen.getByText(/unavailable/).textContent).toBe(text);
  });

  test("an article that fails to load is an alert; the header stays", async () => {
    show("?view=encyclopedias&work=isbe&entry=v1-aaron", {
      article: () => {
        throw new ContentError("Encyclopedia data does not match this release. Please reload.");
      },
    });
    await settle();
    expect(screen.getByRole("alert").textContent).toContain("Encyclopedia data does not match this release. Please reload.");
    expect(screen.getByRole("heading", { level: 1, name: "Aaron" })).toBeTruthy();
  });
});
