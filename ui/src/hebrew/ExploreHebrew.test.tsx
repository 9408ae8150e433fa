// @vitest-environment jsdom
// Explore Hebrew inside the study panel on the sample tree: ranges, a source chapter, the display
// switch and the word detail's focus rules (skipped without the sample).
import { configure, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { stubPanelDom } from "../greek/fixtures/panelDom";
import { StudyPanel } from "../greek/panel/StudyPanel";
import type { SourceChapter } from "../greek/panel/studyPanelRules";
import type { ReferenceRange } from "../scripture/references";
import { LOCAL_KEYS, readList } from "../shell/storage";
import { createGlossLoader, GLOSS_MESSAGES } from "./contextualGlosses";
import { CORPUS_RELEASE_ID } from "./corpusRelease";
import { EXPLORE_HEBREW_TEXTS } from "./exploreHebrewRules";
import { sampleHas, sampleStore } from "./fixtures/sampleTree";
import { createHebrewCorpus } from "./hebrewCorpus";
import { createHebrewLexicon } from "./hebrewLexicon";
import { HebrewServicesProvider } from "./hebrewServices";

beforeEach(() => {
  stubPanelDom(() => true);
});

afterEach(() => {
  cleanup();
  localStorage.clear();
  sessionStorage.clear();
});

const PSALM_3: SourceChapter = { code: "PSA", chapter: 3, label: "Psalms 3", comparison: null, offersGreek: false, syncAvailable: false, revision: 0 };

function open(address: string, ranges: ReferenceRange[], source: SourceChapter | null = null) {
  window.history.replaceState(null, "", address);
  const { fetch } = sampleStore();
  render(
    <HebrewServicesProvider value={{ corpus: createHebrewCorpus({ fetch }), lexicon: createHebrewLexicon({ fetch }), glosses: createGlossLoader({ fetch }) }}>
      <StudyPanel ranges={ranges} mode="hebrew" editionId="BSB" onClose={() => undefined} source={source} hebrewChapters={async () => [1, 2, 3, 4]} />
    </HebrewServicesProvider>,
  );
}

// Whole sample chapters (Psalm 119) drawn in jsdom take seconds on a busy machine.
configure({ asyncUtilTimeout: 15_000 });
describe.skipIf(!sampleHas(`corpus/${CORPUS_RELEASE_ID}`))("Explore Hebrew on the sample", { timeout: 60_000 }, () => {
  it("shows Malachi 4 as WLC Malachi 3:19–24 with its anchors, the main-view link and the recent study", async () => {
    open("/read/MAL/4?translation=BSB&panel=hebrew", [{ start: "MAL.4.1", end: "MAL.4.6" }]);
    expect(screen.getByRole("heading", { name: "Explore Hebrew" })).toBeTruthy();
    expect(await screen.findByRole("heading", { name: "Malachi 3:19 (WLC)" })).toBeTruthy();
    expect(screen.getAllByRole("heading", { name: /^Malachi 3:\d+ \(WLC\)$/ })).toHaveLength(6);
    expect(screen.getByText("English reading context: Malachi 4:1.")).toBeTruthy();
    expect(screen.getByText(EXPLORE_HEBREW_TEXTS.help + EXPLORE_HEBREW_TEXTS.helpRanges)).toBeTruthy();
    expect(screen.getByRole("link", { name: EXPLORE_HEBREW_TEXTS.mainView }).getAttribute("href")).toBe("/read/MAL/3?translation=WLC&verses=19");
    expect(readList(LOCAL_KEYS.recentStudies)[0]).toMatchObject({ label: "Hebrew · Malachi 4:1–6", url: "/read/MAL/4?translation=BSB&panel=hebrew" });
    expect(screen.getAllByText(GLOSS_MESSAGES.notInstalled).length).toBeGreaterThan(0);
  });

  it("opens a word's detail with focus on its heading, and closing returns focus to the word", async () => {
    open("/read/MAL/4?translation=BSB&panel=hebrew", [{ start: "MAL.4.5", end: "MAL.4.5" }]);
    const verse = (await screen.findByRole("heading", { name: "Malachi 3:23 (WLC)" })).closest("section")!;
    const word = within(verse).getAllByRole("button")[0]!;
    fireEvent.click(word);
    const detail = await screen.findByRole("region", { name: EXPLORE_HEBREW_TEXTS.detail });
    const heading = within(detail).getAllByRole("heading")[0]!;
    expect(document.activeElement).toBe(heading);
    expect(heading.getAttribute("dir")).toBe("rtl");
    const id = new URLSearchParams(window.location.search).get("hebrewToken");
    expect(word.id).toBe(`hebrew-token-${id}`);
    expect(word.getAttribute("aria-pressed")).toBe("true");
    expect(within(detail).getByText("Hebrew · OSHB analysis")).toBeTruthy();
    expect(await within(detail).findByRole("link", { name: /^Explore [HA]\d+[a-z]? · [\d,]+ occurrences →$/ })).toBeTruthy();
    expect(within(detail).getByText(EXPLORE_HEBREW_TEXTS.note)).toBeTruthy();
    expect(screen.getByRole("link", { name: EXPLORE_HEBREW_TEXTS.mainView }).getAttribute("href")).toBe("/read/MAL/3?translation=WLC&verses=23");
    fireEvent.click(within(detail).getByRole("button", { name: EXPLORE_HEBREW_TEXTS.close }));
    expect(new URLSearchParams(window.location.search).has("hebrewToken")).toBe(false);
    expect(document.activeElement).toBe(word);
  });

  it("switches to word analysis in the address and shows keys and codes under the words", async () => {
    open("/read/MAL/4?translation=BSB&panel=hebrew", [{ start: "MAL.4.6", end: "MAL.4.6" }]);
    await screen.findByRole("heading", { name: "Malachi 3:24 (WLC)" });
    fireEvent.click(screen.getByRole("button", { name: "Word analysis" }));
    expect(new URLSearchParams(window.location.search).get("hebrewView")).toBe("analysis");
    expect(screen.getAllByText("Gloss unavailable").length).toBeGreaterThan(0);
    expect(screen.getAllByText(/^[HA]\d+/).length).toBeGreaterThan(0);
    fireEvent.click(screen.getByRole("button", { name: "Hebrew text" }));
    expect(new URLSearchParams(window.location.search).has("hebrewView")).toBe(false);
    expect(screen.queryByText("Gloss unavailable")).toBeNull();
  });

  it("names New Testament references without a mapped Hebrew reading", async () => {
    open("/read/JHN/1?translation=BSB&panel=hebrew", [{ start: "JHN.1.1", end: "JHN.1.2" }]);
    expect(await screen.findByText("No mapped Hebrew reading context for: John 1:1, John 1:2. This does not mean the text is absent.")).toBeTruthy();
    expect(screen.queryByRole("link", { name: EXPLORE_HEBREW_TEXTS.mainView })).toBeNull();
  });

  it("reads the chosen Hebrew chapter beside a source chapter and follows the selector", async () => {
    open("/read/PSA/3?translation=CVUL&panel=hebrew", [], PSALM_3);
    const first = await screen.findByRole("heading", { name: "Psalms 3:1 (WLC)" });
    expect(first.closest("section")!.getAttribute("data-sync-numbers")).toBe("3:1");
    expect(screen.getByText(EXPLORE_HEBREW_TEXTS.help + EXPLORE_HEBREW_TEXTS.helpChapter)).toBeTruthy();
    fireEvent.change(screen.getByRole("combobox", { name: "Hebrew chapter" }), { target: { value: "4" } });
    expect(await screen.findByRole("heading", { name: "Psalms 4:1 (WLC)" })).toBeTruthy();
    expect(new URLSearchParams(window.location.search).get("hebrewChapter")).toBe("4");
    fireEvent.change(screen.getByRole("combobox", { name: "Hebrew chapter" }), { target: { value: "0" } });
    await waitFor(() => expect(screen.queryByRole("heading", { name: /\(WLC\)$/ })).toBeNull());
  });
});
