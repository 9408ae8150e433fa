// @vitest-environment jsdom
// The Hebrew collection over a small tree with studies installed: the study list's cards, pager
// and remembered place, and the study reader's checks, messages and links.
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ReleaseProfile } from "../../content/releaseProfileTypes";
import { memoryStore } from "../../content/testStore";
import type { LibraryBookmarks } from "../../library/embeddedViews";
import { PUBLISHER_WEBSITE } from "../../shell/publisher";
import { sessionKeyFor } from "../../shell/storage";
import { CORPUS_RELEASE_ID, HEBREW_STUDIES_RELEASE_ID } from "../corpusRelease";
import { createGlossLoader } from "../contextualGlosses";
import { createHebrewCorpus } from "../hebrewCorpus";
import { createHebrewLexicon, LEXICON_MESSAGES, LEXICON_RELEASE_ID } from "../hebrewLexicon";
import { HebrewServicesProvider } from "../hebrewServices";
import { HebrewCollectionView } from "./HebrewCollectionView";
import { STUDY_MESSAGES } from "../hebrewStudyFile";

beforeEach(() => {
  vi.spyOn(window, "scrollTo").mockImplementation(() => undefined);
});

afterEach(() => {
  cleanup();
  sessionStorage.clear();
  vi.restoreAllMocks();
});

const STUDIES = `/qv/${HEBREW_STUDIES_RELEASE_ID}`;
const COUNT = 25;
const DIGEST = "a".repeat(64);

const studyEntry = (n: number) => ({
  slug: `study-${String(n).padStart(2, "0")}`,
  headword: "עֶבֶד",
  transliteration: `word ${String(n).padStart(2, "0")}`,
  description: `Description ${n}`,
  url: `${PUBLISHER_WEBSITE}/hebrew/study-${String(n).padStart(2, "0")}/`,
  author: "A. Writer",
  keys: [n === 1 ? "H5650" : `H${1000 + n}`],
  title: `Study ${n}`,
  subtitle: `Subtitle ${n}`,
  contentSha256: DIGEST,
  snapshotDate: "2026-11-07",
});

const articleFile = (n: number, changes: Record<string, unknown> = {}) =>
  JSON.stringify({
    schemaVersion: 2,
    releaseId: HEBREW_STUDIES_RELEASE_ID,
    article: { ...studyEntry(n), markdown: `See [the next study](${PUBLISHER_WEBSITE}/hebrew/study-02/) and [notes](#notes).`, ...changes },
  });

function tree(overrides: Record<string, string | undefined> = {}) {
  const files: Record<string, string | undefined> = {
    [`/corpus/${CORPUS_RELEASE_ID}/hebrew-index.json`]: JSON.stringify({ releaseId: CORPUS_RELEASE_ID, lemmas: [{ key: "H5650", form: "עֶ֫בֶד", count: 1, articles: [] }], tokenCount: 1 }),
    [`${STUDIES}/index.json`]: JSON.stringify({ schemaVersion: 2, releaseId: HEBREW_STUDIES_RELEASE_ID, articles: Array.from({ length: COUNT }, (_, i) => studyEntry(COUNT - i)) }),
    [`${STUDIES}/articles/study-01.json`]: articleFile(1),
    ...overrides,
  };
  return memoryStore(Object.fromEntries(Object.entries(files).filter((entry): entry is [string, string] => entry[1] !== undefined)));
}

const profile: ReleaseProfile = {
  tree: "partial",
  releases: [`corpus/${CORPUS_RELEASE_ID}`, `qv/${HEBREW_STUDIES_RELEASE_ID}`, `lexical/${LEXICON_RELEASE_ID}`],
  files: [],
  scripture: {},
  digests: {},
  counts: { [`qv/${HEBREW_STUDIES_RELEASE_ID}`]: { articleCount: COUNT } },
};

const bookmarks: LibraryBookmarks = { list: [], isSaved: () => false, toggle: () => undefined };

function show(address: string, store = tree()) {
  window.history.replaceState(null, "", address);
  const services = {
    corpus: createHebrewCorpus({ fetch: store.fetch, profile }),
    lexicon: createHebrewLexicon({ fetch: store.fetch, profile }),
    glosses: createGlossLoader({ fetch: store.fetch }),
  };
  return render(
    <HebrewServicesProvider value={services}>
      <HebrewCollectionView navigate={() => undefined} bookmarks={bookmarks} />
    </HebrewServicesProvider>,
  );
}

const nextFrame = () => act(() => new Promise((resolve) => requestAnimationFrame(resolve)));

describe("the study list", () => {
  it("orders the studies, shows the last page for a page past the end, and links each card", async () => {
    show("/library?view=hebrew&page=9");
    await screen.findByText(`${COUNT} word studies`);
    const cards = screen.getAllByRole("listitem");
    expect(cards).toHaveLength(1);
    expect(within(cards[0]!).getByRole("heading").textContent).toBe("word 25 (עֶבֶד)");
    expect(within(cards[0]!).getByRole("link", { name: "Explore occurrences →" }).getAttribute("href")).toBe("/library?view=hebrew&hebrew=H1025");
    expect(screen.getByText("Page 2 of 2")).toBeTruthy();
    expect(screen.getByRole("link", { name: "← Previous" }).getAttribute("href")).toBe("/library?view=hebrew");
  });

  it("remembers the followed study and restores its place once the list shows again", async () => {
    const first = show("/library?view=hebrew&q=word");
    const link = (await screen.findAllByRole("link", { name: /^word 01/ }))[0]!;
    expect(link.getAttribute("href")).toBe("/library?view=hebrew&q=word&article=study-01");
    // The shell moves in-page; here the click only has to reach the card's handler.
    window.addEventListener("click", (event) => event.preventDefault(), { once: true });
    fireEvent.click(link);
    expect(sessionStorage.getItem(sessionKeyFor.hebrewFocus("/library?view=hebrew&q=word"))).toBe("study-01");
    first.unmount();
    show("/library?view=hebrew&q=word");
    await screen.findByText(`${COUNT} word studies`);
    await nextFrame();
    expect(document.activeElement?.textContent).toBe("word 01 (עֶבֶד)");
  });
});

describe("the explorer index", () => {
  it("keeps the source forms when the dictionary cannot be loaded, and finds a study's words", async () => {
    show("/library?view=hebrew&words=1&q=description%201");
    const alert = await screen.findByRole("alert");
    expect(alert.textContent).toBe(`${LEXICON_MESSAGES.load} Source forms and occurrences remain available.`);
    expect(screen.getByText("1 source lemma keys")).toBeTruthy();
    expect(screen.getByRole("link", { name: /H5650$/ }).getAttribute("href")).toBe("/library?view=hebrew&hebrew=H5650");
  });
});

describe("the study reader", () => {
  it("shows the study with its links rewritten and the website link", async () => {
    show("/library?view=hebrew&words=1&article=study-01");
    await screen.findByRole("heading", { name: "Study 1" });
    expect(screen.getByRole("link", { name: "← Back to Hebrew Word Explorer" }).getAttribute("href")).toBe("/library?view=hebrew&words=1");
    expect(screen.getByText("By A. Writer · Saved 2026-11-07")).toBeTruthy();
    expect(screen.getByRole("link", { name: "the next study" }).getAttribute("href")).toBe("/library?view=hebrew&words=1&article=study-02");
    expect(screen.getByRole("link", { name: "notes" }).getAttribute("href")).toBe("#notes");
    const website = screen.getByRole("link", { name: "Read on www.calvenor.invalid ↗" });
    expect(website.getAttribute("target")).toBe("_blank");
  });

  it.each([
    ["the index is missing", "study-01", { [`${STUDIES}/index.json`]: undefined }, STUDY_MESSAGES.indexLoad],
    ["the index is of another release", "study-01", { [`${STUDIES}/index.json`]: JSON.stringify({ schemaVersion: 2, releaseId: "other", articles: [] }) }, STUDY_MESSAGES.releaseMismatch],
    ["the index has schema version 1", "study-01", { [`${STUDIES}/index.json`]: JSON.stringify({ schemaVersion: 1, releaseId: HEBREW_STUDIES_RELEASE_ID, articles: [] }) }, STUDY_MESSAGES.releaseMismatch],
    ["the slug is not released", "study-99", {}, STUDY_MESSAGES.notReleased],
    ["the study file is missing", "study-02", {}, STUDY_MESSAGES.studyLoad],
    ["the digest differs", "study-01", { [`${STUDIES}/articles/study-01.json`]: articleFile(1, { contentSha256: "b".repeat(64) }) }, STUDY_MESSAGES.studyMismatch],
    ["the slug differs", "study-01", { [`${STUDIES}/articles/study-01.json`]: articleFile(1, { slug: "study-03" }) }, STUDY_MESSAGES.studyMismatch],
  ])("says so when %s", async (_case, slug, overrides, message) => {
    show(`/library?view=hebrew&article=${slug}`, tree(overrides));
    expect((await screen.findByRole("alert")).textContent).toBe(message);
    expect(screen.getByRole("link", { name: "← Back to Hebrew Word Studies" }).getAttribute("href")).toBe("/library?view=hebrew");
  });
});
