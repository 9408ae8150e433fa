// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { stubPanelDom } from "../fixtures/panelDom";
import { memoryStore } from "../../content/testStore";
import type { ReferenceRange } from "../../scripture/references";
import { LOCAL_KEYS, readList, readStudyTrail } from "../../shell/storage";
import { analysisProfile, analysisSegment } from "../fixtures/analysisFixtures";
import { createGreekAnalysis, type GreekAnalysis } from "../greekAnalysis";
import type { AnalysisSegment, GreekToken } from "../greekToken";
import type { TextPassages } from "../passageAnalysis";
import { wordPopovers } from "../wordPopoverStore";
import { exploreGreekMode, type StudyModeContent } from "./studyModes";
import { StudyPanel, type StudyPanelProps } from "./StudyPanel";
import type { SourceChapter } from "./studyPanelRules";

const JOHN_1_1: ReferenceRange[] = [{ start: "JHN.1.1", end: "JHN.1.1" }];
const GENESIS_1_1: ReferenceRange[] = [{ start: "GEN.1.1", end: "GEN.1.1" }];
const NO_ENTRY: Pick<GreekAnalysis, "dictionaryEntry"> = { dictionaryEntry: async () => null };

let wide = true;

beforeEach(() => {
  wide = true;
  window.history.replaceState(null, "", "/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=greek");
  stubPanelDom(() => wide);
});

afterEach(() => {
  cleanup();
  wordPopovers.close();
  localStorage.clear();
  sessionStorage.clear();
});

/** A Greek mode over fixed segments (or a pending promise the test resolves). */
function segmentsMode(load: () => Promise<readonly AnalysisSegment[]>): StudyModeContent {
  return exploreGreekMode(() => ({ ...createGreekAnalysis(), dictionaryEntry: NO_ENTRY.dictionaryEntry, passageAnalysis: load }));
}

function renderPanel(props: Partial<StudyPanelProps> = {}) {
  const onClose = vi.fn();
  const view = render(
    <StudyPanel ranges={JOHN_1_1} mode="greek" editionId="BSB" onClose={onClose} modes={{ greek: segmentsMode(async () => [analysisSegment("JHN.1.1")]) }} {...props} />,
  );
  return { ...view, onClose };
}

describe("opening", () => {
  it("focuses the title, pushes the address onto the trail and writes the recent study when loaded", async () => {
    renderPanel();
    expect(screen.getByRole("status", { name: "Loading passage study" })).toBeTruthy();
    expect(screen.queryByRole("group", { name: "Study tools" })).toBeNull();
    await screen.findByRole("button", { name: "λόγος, JHN.1.1, word 5" });
    expect(document.activeElement?.textContent).toBe("Explore Greek");
    expect(readStudyTrail()).toEqual({ items: ["/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=greek"], index: 0 });
    await vi.waitFor(() =>
      expect(readList(LOCAL_KEYS.recentStudies).map(({ url, label, detail }) => ({ url, label, detail }))).toEqual([
        { url: "/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=greek", label: "Greek · John 1:1", detail: "John 1:1" },
      ]),
    );
    expect((screen.getByRole("button", { name: "Previous study" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("keeps header, tabs and trail usable beside a failure: a New Testament book without analysis", async () => {
    const text = { releaseId: "n1904-2026-09-05-m2-v1", getPassage: async () => ({ segments: [{ id: "JHN.1.1" }] }) } as unknown as TextPassages;
    const store = memoryStore({});
    const analysis = createGreekAnalysis({ fetch: store.fetch, profile: analysisProfile({}), text });
    renderPanel({ modes: { greek: exploreGreekMode(() => analysis) } });
    expect((await screen.findByRole("alert")).textContent).toBe("Greek word analysis for John is not installed in this build.");
    expect(screen.getByRole("group", { name: "Study tools" })).toBeTruthy();
    expect(store.requests).toEqual([]);
    expect(readList(LOCAL_KEYS.recentStudies)).toEqual([]);
  });

  it("drops a result that arrives after the passage changed", async () => {
    let finishFirst: (segments: AnalysisSegment[]) => void = () => {};
    const first = new Promise<AnalysisSegment[]>((resolve) => (finishFirst = resolve));
    const mode = segmentsMode(async () => first);
    const { rerender, onClose } = renderPanel({ modes: { greek: mode } });
    const second = segmentsMode(async () => [analysisSegment("JHN.1.2")]);
    rerender(<StudyPanel ranges={[{ start: "JHN.1.2", end: "JHN.1.2" }]} mode="greek" editionId="BSB" onClose={onClose} modes={{ greek: second }} />);
    await screen.findByRole("heading", { name: "John 1:2" });
    await act(async () => finishFirst([analysisSegment("JHN.1.1")]));
    expect(screen.queryByRole("heading", { name: "John 1:1" })).toBeNull();
  });

  it("says a mode is not in this build while header, tabs and return link work", () => {
    renderPanel({ mode: "commentary" });
    expect(screen.getByText("This study mode is not available in this build yet.")).toBeTruthy();
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Commentaries");
    expect(screen.getByRole("button", { name: "Commentaries" }).getAttribute("aria-pressed")).toBe("true");
    expect(screen.getByRole("link", { name: "← Back to Study Library" }).getAttribute("href")).toBe("/library?view=commentaries");
  });
});

describe("closing", () => {
  it.each([
    ["wide Escape", true, (dialog: HTMLElement) => fireEvent.keyDown(dialog, { key: "Escape" }), 1],
    ["modal cancel", false, (dialog: HTMLElement) => fireEvent(dialog, new Event("cancel", { cancelable: true })), 1],
    ["the close button", true, () => fireEvent.click(screen.getByRole("button", { name: "Close study panel" })), 1],
  ])("closes with %s", (_case, isWide, close, calls) => {
    wide = isWide;
    const { onClose, container } = renderPanel();
    close(container.querySelector("dialog")!);
    expect(onClose).toHaveBeenCalledTimes(calls);
  });

  it("leaves an Escape that a control inside handled", () => {
    const { onClose, container } = renderPanel();
    const inner = container.querySelector(".study-panel-title")!;
    inner.addEventListener("keydown", (event) => event.preventDefault());
    fireEvent.keyDown(inner, { key: "Escape" });
    expect(onClose).not.toHaveBeenCalled();
  });
});

describe("reading context", () => {
  it("stores the sync preference; checked for Greek in the compact layout", () => {
    renderPanel();
    const sync = screen.getByRole("checkbox", { name: "Sync verses" }) as HTMLInputElement;
    expect(sync.checked).toBe(false);
    fireEvent.click(sync);
    expect(localStorage.getItem(LOCAL_KEYS.syncVerses)).toBe("true");
    expect(sync.checked).toBe(true);
  });

  it("is left out in the modal layout", () => {
    wide = false;
    renderPanel();
    expect(screen.queryByRole("checkbox", { name: "Sync verses" })).toBeNull();
  });
});

const source = (overrides: Partial<SourceChapter> = {}): SourceChapter => ({
  code: "GEN",
  chapter: 1,
  label: "Genesis 1 · LXX2012",
  comparison: null,
  offersGreek: true,
  syncAvailable: false,
  revision: 0,
  ...overrides,
});

describe("source chapter", () => {
  it.each([
    ["without a comparison", source(), ["Explore Greek", "Explore Hebrew"], "Sync by verse number"],
    ["with a comparison", source({ comparison: <p>Comparison block</p>, syncAvailable: true }), ["Compare editions", "Explore Greek", "Explore Hebrew"], "Sync verses"],
  ])("%s", async (_case, chapter, tabs, syncLabel) => {
    const segments = [septuagintSegment()];
    renderPanel({ ranges: [], source: { ...chapter, greekSegments: async () => segments } });
    await screen.findByRole("heading", { name: "Gen 1:1 (LXX)" });
    expect(screen.getByText(/Septuagint · Rahlfs 1935/)).toBeTruthy();
    expect(within(screen.getByRole("group", { name: "Study tools" })).getAllByRole("button").map((tab) => tab.getAttribute("aria-label"))).toEqual(tabs);
    expect(screen.getByRole("checkbox", { name: syncLabel })).toBeTruthy();
    expect(screen.queryByText("Comparison block") !== null).toBe(chapter.comparison !== null);
    expect(document.querySelector("[data-sync-numbers]")?.getAttribute("data-sync-numbers")).toBe("1");
    expect(screen.queryByText(/^Corresponds to/)).toBeNull();
  });
});

function septuagintToken(overrides: Partial<GreekToken> = {}): GreekToken {
  return {
    ...analysisSegment("genesis/1:1", ["GEN.1.1"], ["ἐν", "ἀρχῇ"]).tokens[1]!,
    id: "lxx-0123456789abcdef0123",
    lemma: "ἀρχή",
    functional: "noun",
    form: "fem dat sg",
    strongs: "746",
    gloss: "beginning",
    analysisReleaseId: "lxx-analysis",
    confidence: 0.93,
    analysisSource: null,
    ...overrides,
  };
}

function septuagintSegment(extra: Record<string, unknown> = {}): AnalysisSegment {
  const base = analysisSegment("genesis/1:1", ["GEN.1.1"], ["ἐν", "ἀρχῇ"]);
  return { ...base, sourceLabel: "Gen 1:1 (LXX)", tokens: [base.tokens[0]!, septuagintToken()], ...extra } as AnalysisSegment;
}

describe("Septuagint form", () => {
  it("tells the correspondence and shows the Septuagint word detail", async () => {
    const segment = septuagintSegment({ alignment: { method: "tvtms", flag: "og-paraphrase" }, glossAligned: false });
    window.history.replaceState(null, "", "/read/GEN/1?translation=BSB&passage=GEN.1.1&panel=greek&token=lxx-0123456789abcdef0123");
    renderPanel({ ranges: GENESIS_1_1, modes: { greek: segmentsMode(async () => [segment]) } });
    expect((await screen.findByText(/^Corresponds to/)).textContent).toBe(
      "Corresponds to Genesis 1:1 · tvtms. Upstream mapping note: og-paraphrase. Wording may substantially differ. Gloss alignment unavailable for this source verse.",
    );
    const detail = screen.getByRole("region", { name: "Selected Greek word" });
    expect(detail.textContent).toContain("Septuagint lexical gloss");
    expect(detail.textContent).toContain("feminine · dative · singular fem dat sg");
    expect(detail.textContent).toContain("Upstream analysis: unspecified; confidence: 0.93.");
    await vi.waitFor(() => expect(detail.textContent).toContain("No source pronunciation guide is available."));
    expect(detail.textContent).toContain("Septuagint word analysis is not installed in this build.");
    expect(screen.getByRole("link", { name: "Open Greek as the main view →" }).getAttribute("href")).toBe("/greek?verse=genesis%2F1%3A1");
    expect(screen.getByText(/^Septuagint · Rahlfs 1935/).parentElement?.textContent).toBe("Septuagint · Rahlfs 1935 · Greek text");
    expect(screen.getByRole("group", { name: "Study tools" }).textContent).toContain("Explore Hebrew");
    expect(screen.getByRole("link", { name: "← Back to Study Library" }).getAttribute("href")).toBe("/library?view=research");
  });
});

describe("Explore Greek in the address", () => {
  it("writes token, greekView and greekRows by replace, rows also to storage", async () => {
    const before = window.history.length;
    renderPanel();
    fireEvent.click(await screen.findByRole("button", { name: "λόγος, JHN.1.1, word 5" }));
    expect(new URLSearchParams(window.location.search).get("token")).toBe("JHN.1.1!5");
    expect(document.activeElement?.textContent).toBe("λόγος");
    fireEvent.click(screen.getByRole("button", { name: "Interlinear" }));
    fireEvent.click(screen.getByRole("checkbox", { name: "Grammar" }));
    const params = new URLSearchParams(window.location.search);
    expect([params.get("greekView"), params.get("greekRows")]).toEqual(["interlinear", "grammar"]);
    expect(localStorage.getItem(LOCAL_KEYS.interlinearRows)).toBe("grammar");
    expect(window.history.length).toBe(before);
    fireEvent.click(screen.getByRole("button", { name: "Return to selected verse" }));
    expect(new URLSearchParams(window.location.search).get("token")).toBeNull();
    expect(document.activeElement?.id).toBe("greek-word-JHN.1.1!5");
  });
});

describe("Hebrew chapter beside a source chapter", () => {
  it.each([
    ["the source chapter's number", "", "3", false],
    ["hebrewChapter from the address", "&hebrewChapter=2", "2", false],
    ["a chapter the book lacks", "&hebrewChapter=9", "0", true],
  ])("starts at %s", async (_case, query, value, unavailable) => {
    window.history.replaceState(null, "", `/read/MAL/3?translation=LXX2012&panel=hebrew&hebrewToken=x${query}`);
    renderPanel({ mode: "hebrew", ranges: [], source: source({ code: "MAL", chapter: 3 }), hebrewChapters: async () => [1, 2, 3] });
    const select = (await screen.findByRole("combobox", { name: "Hebrew chapter" })) as HTMLSelectElement;
    expect(screen.getByText("Hebrew chapter · Malachi")).toBeTruthy();
    expect(select.value).toBe(value);
    expect(screen.queryByText(/^The requested chapter is unavailable in Hebrew/) !== null).toBe(unavailable);
    fireEvent.change(select, { target: { value: "1" } });
    const params = new URLSearchParams(window.location.search);
    expect([params.get("hebrewChapter"), params.get("hebrewToken")]).toEqual(["1", null]);
  });

  it("shows a failed chapter list as an alert", async () => {
    renderPanel({ mode: "hebrew", ranges: [], source: source(), hebrewChapters: () => Promise.reject(new Error("Hebrew chapter list failed.")) });
    expect((await screen.findByRole("alert")).textContent).toBe("Hebrew chapter list failed.");
  });
});
