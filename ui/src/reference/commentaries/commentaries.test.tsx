// @vitest-environment jsdom
// Commentary loading and views on the fixture releases: every loader message, the passage panel
// (sections, translation quotations, unmapped verses, chapter groups, the limit) and the library
// chapter with its introduction, recent list and bookmark.
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { memoryStore } from "../../content/testStore";
import { REFERENCE_MESSAGES } from "../../reference/annotations/referenceRelease";
import { LOCAL_KEYS, readList } from "../../shell/storage";
import { createReferenceRelease } from "../annotations/referenceRelease";
import type { ReadingServices } from "../annotations/readingServices";
import { commentaryFixture } from "../fixtures/commentaryFixture";
import { COMMENTARY_MESSAGES, loadCommentaryChapter, loadCommentarySearch } from "./commentaryFiles";
import { CommentaryChapterReading } from "./CommentaryChapterReading";
import { CommentaryPanel } from "./CommentaryPanel";
import { readCommentaryRoute } from "./commentaryRoute";
import { CommentarySearchResults } from "./CommentarySearchResults";
import { COMMENTARY_TEXTS } from "./commentaryTexts";
import { COMMENTARY_WORKS } from "./commentaryWorks";
import { createTranslationLabelLoader, LABEL_MESSAGES } from "./translationLabels";

beforeEach(() => {
  localStorage.clear();
  Element.prototype.scrollIntoView = vi.fn();
});
afterEach(cleanup);

function setup(change: (files: Record<string, string | Uint8Array>) => void = () => undefined) {
  const fixture = commentaryFixture();
  const store = memoryStore(fixture.files);
  change(store.files);
  const load = { fetch: store.fetch, profile: fixture.profile };
  const services: ReadingServices = {
    release: createReferenceRelease(load),
    translationLabels: createTranslationLabelLoader(load),
    bsbVerseText: async () => "Verse text.",
  };
  return { store, load, services };
}

const chapterPath = (work: "lenski" | "kd", key: string) => `${COMMENTARY_WORKS[work].basePath}/chapters/${key}.json`;
const edit = (key: string, work: "lenski" | "kd", fields: Record<string, unknown>) => (files: Record<string, string | Uint8Array>) => {
  files[chapterPath(work, key)] = JSON.stringify({ ...JSON.parse(files[chapterPath(work, key)] as string), ...fields });
};

describe("commentary loaders", () => {
  it.each([
    ["a chapter outside the book", "ROM", 17, "That chapter or verse is outside the Bible reference registry.", false],
    ["a Lenski chapter the build lacks", "ROM", 2, "Lenski on the New Testament is not installed in this build.", false],
    ["a K&D chapter the build lacks", "MAL", 1, "Keil & Delitzsch on Malachi 1 is not installed in this build.", false],
    ["a listed file that is missing", "MAT", 2, COMMENTARY_MESSAGES.load, true],
    ["a file of another release", "ROM", 6, COMMENTARY_MESSAGES.mismatch, true],
    ["a file of another chapter", "ROM", 1, COMMENTARY_MESSAGES.mismatch, true],
  ])("%s", async (_case, book, chapter, message, requested) => {
    const { store, load } = setup((files) => {
      delete files[chapterPath("lenski", "MAT/2")];
      edit("ROM/6", "lenski", { releaseId: "kd-2026-10-08-v1" })(files);
      edit("ROM/1", "lenski", { chapter: 2 })(files);
    });
    await expect(loadCommentaryChapter(book, chapter, load)).rejects.toThrow(message);
    expect(store.requests.length > 0).toBe(requested);
  });

  it.each([
    ["a search file of another shape", "kd", "LEV", COMMENTARY_MESSAGES.searchMismatch],
    ["a listed search file that is missing", "kd", "OBA", COMMENTARY_MESSAGES.searchLoad],
    ["a book without a search file", "kd", "MAL", "Keil & Delitzsch on Malachi is not installed in this build."],
  ] as const)("%s", async (_case, work, book, message) => {
    const { load } = setup();
    await expect(loadCommentarySearch(COMMENTARY_WORKS[work], book, load)).rejects.toThrow(message);
  });

  it.each([
    ["a file outside the table", "ROM.7.json", () => undefined, LABEL_MESSAGES.unavailable],
    ["a listed file that is missing", "ROM.6.json", (files: Record<string, string | Uint8Array>) => delete files["/library/lenski-labels-2026-10-19-v1/ROM.6.json"], LABEL_MESSAGES.unavailable],
    ["bytes that differ", "ROM.6.json", (files: Record<string, string | Uint8Array>) => (files["/library/lenski-labels-2026-10-19-v1/ROM.6.json"] += " "), LABEL_MESSAGES.mismatch],
    ["labels of another text", "MAT.2.json", () => undefined, LABEL_MESSAGES.source],
  ])("translation labels: %s", async (_case, file, change, message) => {
    const { load } = setup(change);
    await expect(createTranslationLabelLoader(load)(file, "0".repeat(64))).rejects.toThrow(message);
  });
});

const range = (start: string, end = start) => [{ start, end }];

describe("the passage commentary panel", () => {
  it("shows the section of Romans 6:3 with paragraph 11 as Lenski's translation", async () => {
    const { load, services } = setup();
    const onLoaded = vi.fn();
    const { container } = render(<CommentaryPanel ranges={range("ROM.6.3")} load={load} services={services} onLoaded={onLoaded} />);
    expect(screen.getByText(COMMENTARY_TEXTS.loading)).toBeTruthy();
    await screen.findByRole("heading", { name: "Romans 6:3–4" });
    expect(screen.getByText(COMMENTARY_TEXTS.panelLine("R. C. H. Lenski"))).toBeTruthy();
    const quotation = await screen.findByRole("blockquote", { name: "Lenski’s translation" });
    expect(quotation.id).toBe("lenski-ROM-6-p-11");
    expect(quotation.querySelector(".verse-marker")!.textContent).toBe("3) ");
    expect([...container.querySelectorAll("[id^='lenski-ROM-6-p-']")].map((element) => element.id)).toEqual(["lenski-ROM-6-p-10", "lenski-ROM-6-p-11", "lenski-ROM-6-p-12"]);
    expect(onLoaded).toHaveBeenCalledOnce();

    const toggle = screen.getByRole("button", { name: COMMENTARY_TEXTS.readChapter });
    fireEvent.click(toggle);
    expect(screen.getByRole("button", { name: COMMENTARY_TEXTS.showSelected }).getAttribute("aria-pressed")).toBe("true");
    expect(container.querySelectorAll("[id^='lenski-ROM-6-p-']")).toHaveLength(60);
  });

  it("names an unmapped verse of Matthew 2", async () => {
    const { load, services } = setup();
    render(<CommentaryPanel ranges={range("MAT.2.17", "MAT.2.18")} load={load} services={services} />);
    await screen.findByText("No separate verse anchor is available for 18. The text remains available in the chapter commentary.");
    expect(screen.getByRole("heading", { name: "Matthew 2:1–17" })).toBeTruthy();
  });

  it("shows the Keil & Delitzsch group of Leviticus 5 whole, with its related sections", async () => {
    const { load, services } = setup();
    const { container } = render(<CommentaryPanel ranges={range("LEV.5.1")} load={load} services={services} />);
    await screen.findByText(COMMENTARY_TEXTS.chapterContext);
    expect(screen.getByRole("heading", { name: "Keil & Delitzsch on the Old Testament" })).toBeTruthy();
    expect(screen.getByText(COMMENTARY_TEXTS.related(1))).toBeTruthy();
    expect(screen.getByRole("link", { name: "Lev 5:1-13. · Open in group 4" }).getAttribute("href")).toBe(
      "/library?view=commentaries&commentary=kd&commentaryBook=LEV&commentaryChapter=4&commentaryParagraph=7",
    );
    expect(container.querySelectorAll("[id^='lenski-LEV-5-p-']")).toHaveLength(4);
    expect(screen.queryByRole("button", { name: COMMENTARY_TEXTS.readChapter })).toBeNull();
  });

  it("gives each work its heading when a selection spans both", async () => {
    const { load, services } = setup();
    render(<CommentaryPanel ranges={[...range("LEV.5.1"), ...range("ROM.6.3")]} load={load} services={services} />);
    await screen.findByRole("heading", { name: "Romans 6:3–4" });
    expect(screen.getAllByRole("heading", { level: 3 }).map((heading) => heading.textContent)).toEqual(["Keil & Delitzsch on the Old Testament", "Lenski on the New Testament"]);
  });

  it.each([
    ["eleven chapters", range("GEN.1.1", "GEN.11.1"), COMMENTARY_TEXTS.panelLimit],
    ["a chapter that fails", [...range("LEV.5.1"), ...range("ROM.2.1")], "Lenski on the New Testament is not installed in this build."],
  ])("shows %s as an alert alone", async (_case, ranges, message) => {
    const { load, store } = setup();
    render(<CommentaryPanel ranges={ranges} load={load} />);
    expect((await screen.findByRole("alert")).textContent).toBe(message);
    expect(screen.queryByRole("heading")).toBeNull();
    if (message === COMMENTARY_TEXTS.panelLimit) expect(store.requests).toEqual([]);
  });

  it("reads the chapter plain under a notice when its annotations fail", async () => {
    const { load, services } = setup((files) => delete files["/library/reference/reference-integration-2026-10-19-v3/runtime.json"]);
    render(<CommentaryPanel ranges={range("ROM.6.3")} load={load} services={services} />);
    await screen.findByText(`${REFERENCE_MESSAGES.load} The preserved text remains readable.`);
    expect(screen.getByText("3) Or are you ignorant that we were baptized (Ro 6:3)?")).toBeTruthy();
  });
});

describe("the library chapter", () => {
  const reading = (query: string, setupResult = setup()) => {
    const onLinksChanged = vi.fn();
    render(<CommentaryChapterReading route={readCommentaryRoute(query)} onLinksChanged={onLinksChanged} load={setupResult.load} services={setupResult.services} />);
    return onLinksChanged;
  };

  it("reads the Lenski introduction, records it and bookmarks it", async () => {
    const onLinksChanged = reading("?view=commentaries&commentaryBook=ROM&commentaryChapter=1&commentaryView=intro");
    await screen.findByRole("heading", { level: 1, name: "Romans · Introduction" });
    expect(screen.getByText("Introduction paragraph 1.")).toBeTruthy();
    expect(screen.queryByText("Romans one paragraph 2.")).toBeNull();
    const item = { url: "/library?view=commentaries&commentaryBook=ROM&commentaryChapter=1&commentaryView=intro", label: "R. C. H. Lenski · Romans 1", detail: "Lenski on the New Testament" };
    expect(readList(LOCAL_KEYS.recentStudies).map(({ url, label, detail }) => ({ url, label, detail }))).toEqual([item]);
    fireEvent.click(screen.getByRole("button", { name: COMMENTARY_TEXTS.bookmark }));
    expect(screen.getByRole("button", { name: COMMENTARY_TEXTS.removeBookmark }).getAttribute("aria-pressed")).toBe("true");
    expect(readList(LOCAL_KEYS.libraryBookmarks).map((entry) => entry.url)).toEqual([item.url]);
    expect(onLinksChanged).toHaveBeenCalledTimes(2);
  });

  it("says when a chapter has no introduction", async () => {
    reading("?view=commentaries&commentaryBook=ROM&commentaryChapter=6&commentaryView=intro");
    await screen.findByText(COMMENTARY_TEXTS.noIntroduction.trim(), { exact: false });
    expect(screen.getByRole("link", { name: COMMENTARY_TEXTS.readChapterOne }).getAttribute("href")).toBe("/library?view=commentaries&commentaryBook=ROM&commentaryChapter=1");
  });

  it("gives the citation, reader address and chapter navigation", async () => {
    reading("?view=commentaries&commentaryBook=OBA&commentaryChapter=1");
    await screen.findByRole("heading", { level: 1, name: "Obadiah · Chapter 1" });
    expect(screen.getByRole("link", { name: "Read beside Scripture" }).getAttribute("href")).toBe("/read/OBA/1?translation=BSB&passage=OBA.1.1-OBA.1.21&panel=commentary");
    expect(within(screen.getByRole("navigation", { name: COMMENTARY_TEXTS.chapters })).queryAllByRole("link")).toHaveLength(0);
    expect(screen.getByText(COMMENTARY_TEXTS.kdNotice)).toBeTruthy();
  });

  it("scrolls to the paragraph asked for", async () => {
    reading("?view=commentaries&commentaryBook=ROM&commentaryChapter=6&commentaryParagraph=40");
    await screen.findByRole("heading", { level: 1, name: "Romans · Chapter 6" });
    const scrolled = vi.mocked(Element.prototype.scrollIntoView).mock.contexts;
    await waitFor(() => expect(scrolled).toHaveLength(1));
    // The element shown now, not a plain paragraph the annotated one replaced.
    expect(scrolled[0]).toBe(document.getElementById("lenski-ROM-6-p-40"));
  });
});

describe("the library search", () => {
  it("counts 150 matches and shows 100 cards with their addresses", async () => {
    const { load } = setup();
    render(<CommentarySearchResults work={COMMENTARY_WORKS.lenski} book="ROM" query="baptized" load={load} />);
    expect(screen.getByText(COMMENTARY_TEXTS.searching)).toBeTruthy();
    await screen.findByText("150 matching paragraphs · showing the first 100");
    const links = screen.getAllByRole("link");
    expect(links).toHaveLength(100);
    expect([links[0]!.textContent, links[1]!.textContent]).toEqual(["Romans 6 · chapter context", "Romans 6:3"]);
    expect(links[1]!.getAttribute("href")).toBe("/library?view=commentaries&commentaryBook=ROM&commentaryChapter=6&commentaryParagraph=1");
    expect(screen.getByText((text) => text === `${"x".repeat(71)} we were baptized into his death 1…`)).toBeTruthy();
  });
});
