// @vitest-environment jsdom
// The study panel beside the source reader: Compare opens it in compare mode for the source chapter,
// the Latin reader's Hebrew button in Explore Hebrew; closing returns focus to the button (on the
// sample tree; skipped without it).
import { configure, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { stubPanelDom } from "../fixtures/panelDom";
import { createGlossLoader } from "../../hebrew/contextualGlosses";
import { CORPUS_RELEASE_ID } from "../../hebrew/corpusRelease";
import { sampleHas, sampleStore } from "../../hebrew/fixtures/sampleTree";
import { createHebrewCorpus } from "../../hebrew/hebrewCorpus";
import { createHebrewLexicon } from "../../hebrew/hebrewLexicon";
import { HebrewServicesProvider, type HebrewServices } from "../../hebrew/hebrewServices";
import { hebrewChapterList } from "../../hebrew/hebrewStudyInput";
import { SourceReaderPage } from "../../hebrew/SourceReaderPage";
import { installHebrewChapterList } from "./hebrewChapters";
import { SourceReadingContext } from "./SourceReadingContext";
import { STUDY_PANEL_TEXTS } from "./studyPanelRules";

beforeEach(() => {
  stubPanelDom((query) => !query.includes("max-width"));
});

afterEach(() => {
  cleanup();
  localStorage.clear();
  sessionStorage.clear();
});

function openReader(address: string, slot: Partial<HebrewServices> = { englishReadingContext: SourceReadingContext }) {
  window.history.replaceState(null, "", address);
  const { fetch } = sampleStore();
  const corpus = createHebrewCorpus({ fetch });
  installHebrewChapterList((book) => hebrewChapterList(corpus, book));
  render(
    <HebrewServicesProvider value={{ corpus, lexicon: createHebrewLexicon({ fetch }), glosses: createGlossLoader({ fetch }), ...slot }}>
      <SourceReaderPage />
    </HebrewServicesProvider>,
  );
}

const params = () => new URLSearchParams(window.location.search);

// Whole sample chapters (Psalm 119) drawn in jsdom take seconds on a busy machine.
configure({ asyncUtilTimeout: 15_000 });
describe.skipIf(!sampleHas(`corpus/${CORPUS_RELEASE_ID}`))("studies beside the source reader", { timeout: 60_000 }, () => {
  it("offers no Compare until the slot is filled", async () => {
    openReader("/read/PSA/3?translation=WLC", {});
    await screen.findByRole("heading", { name: "Psalms 3" });
    expect(screen.queryByRole("button", { name: /Compare/ })).toBeNull();
  });

  it.each([
    ["WLC", "/read/PSA/3?translation=WLC&verses=2", "Psalms 3:2", STUDY_PANEL_TEXTS.syncVerses],
    ["CVUL", "/read/PSA/3?translation=CVUL", "Psalms 3", STUDY_PANEL_TEXTS.syncByNumber],
  ])("%s: Compare opens the compare panel for the source chapter; closing returns focus to Compare", async (_, address, label, sync) => {
    openReader(address);
    await screen.findByRole("heading", { name: "Psalms 3" });
    const compare = screen.getByRole("button", { name: /Compare/ });
    fireEvent.click(compare);
    expect(params().get("parallel")).toBe("1");
    const dialog = await screen.findByRole("dialog", { name: "Compare editions" });
    expect(dialog.textContent).toContain(label);
    expect(dialog.textContent).not.toContain(STUDY_PANEL_TEXTS.unavailableMode);
    expect(screen.getByRole("checkbox", { name: sync })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: STUDY_PANEL_TEXTS.closeLabel }));
    expect(params().has("parallel")).toBe(false);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(compare);
  });

  it("from panel=hebrew, Compare moves the address to panel=compare", async () => {
    openReader("/read/PSA/3?translation=CVUL&panel=hebrew");
    await screen.findByRole("heading", { name: "Psalms 3" });
    fireEvent.click(screen.getByRole("button", { name: /Compare/ }));
    expect([params().get("panel"), params().has("parallel")]).toEqual(["compare", false]);
    expect(await screen.findByRole("dialog", { name: "Compare editions" })).toBeTruthy();
  });

  it("the Latin reader's Hebrew button opens Explore Hebrew for the chapter and closes the English reading context", async () => {
    openReader("/read/PSA/119?translation=CVUL&parallel=1");
    await screen.findByRole("heading", { name: "Psalms 119" });
    expect(screen.getByRole("dialog", { name: "Compare editions" })).toBeTruthy();
    const hebrew = screen.getByRole("button", { name: "Hebrew" });
    expect(hebrew.getAttribute("aria-pressed")).toBe("false");
    fireEvent.click(hebrew);
    expect([params().get("panel"), params().has("parallel")]).toEqual(["hebrew", false]);
    expect(hebrew.getAttribute("aria-pressed")).toBe("true");
    const dialog = await screen.findByRole("dialog", { name: "Explore Hebrew" });
    expect(dialog.textContent).toContain("Psalms 119");
    expect(await screen.findByRole("heading", { name: "Psalms 119:1 (WLC)" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: STUDY_PANEL_TEXTS.closeLabel }));
    expect(params().has("panel")).toBe(false);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(hebrew);
  });

  it.each([
    ["/read/MAT/1?translation=CVUL", "a New Testament book"],
    ["/read/PSA/1?translation=WLC", "the WLC"],
  ])("offers no Hebrew study button in %s", async (address) => {
    openReader(address);
    await screen.findByRole("heading", { level: 1 });
    expect(screen.queryByRole("button", { name: "Hebrew" })).toBeNull();
  });
});
