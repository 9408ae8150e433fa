// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { memoryStore } from "../content/testStore";
import { AppContextProvider, createAppContext, type WordStudyLinkProps } from "../shell/appContext";
import { createAbbottSmithLexicon } from "./abbottSmithLexicon";
import { DefinitionBlock } from "./DefinitionBlock";
import { createDodsonLoader } from "./dodsonLexicon";
import { analysisSegment, unavailableSegment, UNAVAILABLE_REASON } from "./fixtures/analysisFixtures";
import { ABBOTT_SMITH, abbottSmithEntry, abbottSmithRelease, DODSON, dodsonLookup, lexicalFiles, lexiconProfile } from "./fixtures/lexiconFixtures";
import { GreekVerse, wordButtonId } from "./GreekVerse";
import type { GreekToken } from "./greekToken";
import { GreekLexiconProvider } from "./lexiconContext";
import { useWordNavigation } from "./useWordNavigation";
import { WORD_HINTS } from "./WordButton";
import { wordPopovers } from "./wordPopoverStore";

const asRelease = [
  { ...abbottSmithEntry(1, "λόγος", ["G3056"], ["λόγος, -ου, ὁ, a word", "1. speech", "(a) of persons", "cf. Heb. דָּבָר"]), historicalNtCounts: ["330", "331"] },
  abbottSmithEntry(2, "ἄπειμι", ["G548"]),
  abbottSmithEntry(3, "ἄπειμι", ["G549"]),
];

function lexicons(files: Record<string, string> = {}) {
  const store = memoryStore({
    ...lexicalFiles(DODSON, { "lookup.json": dodsonLookup() }),
    ...lexicalFiles(ABBOTT_SMITH, abbottSmithRelease(asRelease)),
    ...files,
  });
  const profile = lexiconProfile(asRelease.length);
  return { store, value: { dodson: createDodsonLoader({ fetch: store.fetch, profile }), abbottSmith: createAbbottSmithLexicon({ fetch: store.fetch, profile }) } };
}

function Providers({ children, value, studyLink }: { children: ReactNode; value: ReturnType<typeof lexicons>["value"]; studyLink?: (props: WordStudyLinkProps) => ReactNode }) {
  const app = { ...createAppContext(true), ...(studyLink ? { WordStudyLink: studyLink } : {}) };
  return (
    <AppContextProvider value={app}>
      <GreekLexiconProvider value={value}>{children}</GreekLexiconProvider>
    </AppContextProvider>
  );
}

const token = (overrides: Partial<GreekToken> = {}): GreekToken => ({ ...analysisSegment("JHN.1.1").tokens[4]!, lemma: "λόγος", strongs: "3056", ...overrides });

afterEach(() => {
  cleanup();
  wordPopovers.close();
  vi.useRealTimers();
});

describe("DefinitionBlock", () => {
  it("shows the compact definition, the range note and an outside study link", async () => {
    const { value } = lexicons();
    const { container } = render(<DefinitionBlock token={token()} size="compact" />, { wrapper: ({ children }) => <Providers value={value}>{children}</Providers> });
    expect(container.textContent).toContain("Dodson Greek Lexicon (2010)Loading definition…");
    expect(await screen.findByText("a word, speech")).toBeTruthy();
    expect(container.textContent).toContain("Dictionary meaning range; the passage determines the sense.");
    const link = screen.getByRole("link");
    expect(link.textContent).toBe("Read Tavelin’s word study: The Word ↗");
    expect(link.getAttribute("target")).toBe("_blank");
    expect(container.querySelector("details")).toBeNull();
  });

  it("uses the word studies' link and notes studies for a Septuagint word", async () => {
    const { value } = lexicons();
    const studyLink = ({ href, children }: WordStudyLinkProps) => <a href={`/study?u=${href}`}>{children}</a>;
    render(<DefinitionBlock token={token({ analysisReleaseId: "lxx-rahlfs-1935-2026-10-07-v3" })} size="compact" />, {
      wrapper: ({ children }) => <Providers value={value} studyLink={studyLink}>{children}</Providers>,
    });
    expect((await screen.findByRole("link")).textContent).toBe("The Word");
    expect(screen.getByText("Existing QV Greek word studies discuss this lemma; they are not OT passage commentary.")).toBeTruthy();
  });

  it.each([
    ["no verified entry", lexicons().value, "No verified Dodson entry is linked to this standard form."],
    ["a failed lookup", lexicons({ [`/lexical/${DODSON}/lookup.json`]: "{" }).value, "Lexicon could not be loaded."],
  ])("says so for %s", async (_case, value, text) => {
    render(<DefinitionBlock token={token({ lemma: "ἄπειμι", strongs: "548&549" })} size="compact" />, {
      wrapper: ({ children }) => <Providers value={value}>{children}</Providers>,
    });
    expect(await screen.findByText(text)).toBeTruthy();
  });

  it("says the lexicon is not installed without requesting it", async () => {
    const { store } = lexicons();
    const profile = { ...lexiconProfile(3), releases: [] };
    const value = { dodson: createDodsonLoader({ fetch: store.fetch, profile }), abbottSmith: createAbbottSmithLexicon({ fetch: store.fetch, profile }) };
    render(<DefinitionBlock token={token()} size="full" />, { wrapper: ({ children }) => <Providers value={value}>{children}</Providers> });
    fireEvent.click(screen.getByText("Abbott-Smith · Greek Lexicon (1922)"));
    expect(await screen.findByText("The Dodson Greek lexicon is not installed in this build.")).toBeTruthy();
    expect(await screen.findByText("The Abbott-Smith lexicon is not installed in this build.")).toBeTruthy();
    expect(store.requests).toEqual([]);
  });

  it("loads nothing of Abbott-Smith until its section opens, then shows the entry and citation", async () => {
    const { value, store } = lexicons();
    const { container } = render(<DefinitionBlock token={token()} size="full" headingMatches={<p>Heading matches</p>} />, {
      wrapper: ({ children }) => <Providers value={value}>{children}</Providers>,
    });
    expect(await screen.findByText("a word, speech; the whole definition.")).toBeTruthy();
    expect(screen.getByText("Heading matches")).toBeTruthy();
    expect(store.requests.filter((path) => path.includes(ABBOTT_SMITH))).toEqual([]);
    fireEvent.click(screen.getByText("Abbott-Smith · Greek Lexicon (1922)"));
    const details = container.querySelector("details")!;
    details.open = true;
    fireEvent(details, new Event("toggle"));
    const entry = await screen.findByRole("region", { name: "Abbott-Smith entry λόγος" });
    expect(entry.textContent).toContain("Source Strong’s identifiers: G3056.");
    expect([...entry.querySelectorAll("p")].map((p) => p.className)).toEqual([
      "abbott-smith-identifiers", "abbott-smith-plain", "abbott-smith-sense", "abbott-smith-sub-point", "abbott-smith-plain", "abbott-smith-counts",
    ]);
    expect(entry.querySelector('[dir="rtl"]')?.textContent).toBe("דָּבָר");
    expect(entry.textContent).toContain(
      "Abbott-Smith’s historical NT frequency note: 330, 331. This is separate from the app’s indexed occurrence counts.",
    );
    expect(container.textContent).toContain("G. Abbott-Smith, A Manual Greek Lexicon of the New Testament, first edition (1922).");
    expect(screen.getByRole("link", { name: "Source and coverage" }).getAttribute("href")).toBe(`/lexical/${ABBOTT_SMITH}/NOTICE.txt`);
    expect(store.requests.filter((path) => path.includes(ABBOTT_SMITH))).toEqual([`/lexical/${ABBOTT_SMITH}/index.json`, `/lexical/${ABBOTT_SMITH}/entries/00.json`]);
  });
});

describe("AbbottSmithSection through the full block", () => {
  async function openSection(container: HTMLElement) {
    const details = container.querySelector("details")!;
    details.open = true;
    await act(async () => {
      fireEvent(details, new Event("toggle"));
    });
  }

  it.each([
    ["two entries for one headword", { lemma: "ἄπειμι", strongs: "" }, "2 source entries match this headword. Each is retained separately."],
    ["no entry with a field", { lemma: "ἄλλος", strongs: "243" }, "No Abbott-Smith entry matches this exact headword and source number. Spelling and accent differences are not guessed."],
    ["no entry without a field", { lemma: "ἄλλος", strongs: "" }, "No Abbott-Smith entry matches this exact headword. Spelling and accent differences are not guessed."],
  ])("words %s", async (_case, fields, text) => {
    const { value } = lexicons();
    const { container } = render(<DefinitionBlock token={token(fields)} size="full" />, { wrapper: ({ children }) => <Providers value={value}>{children}</Providers> });
    await openSection(container);
    expect(await screen.findByText(text)).toBeTruthy();
    if (fields.lemma === "ἄπειμι") expect(container.textContent).toContain("Source Strong’s identifiers: G548. Linked by exact headword.");
  });

  it("offers a retry after a failure and starts closed for the next word", async () => {
    const { value, store } = lexicons();
    const index = store.files[`/lexical/${ABBOTT_SMITH}/index.json`]!;
    delete store.files[`/lexical/${ABBOTT_SMITH}/index.json`];
    const wrapper = ({ children }: { children: ReactNode }) => <Providers value={value}>{children}</Providers>;
    const { container, rerender } = render(<DefinitionBlock token={token()} size="full" />, { wrapper });
    await openSection(container);
    expect((await screen.findByRole("alert")).textContent).toContain("Abbott-Smith could not be loaded.");
    store.files[`/lexical/${ABBOTT_SMITH}/index.json`] = index;
    fireEvent.click(screen.getByRole("button", { name: "Retry Abbott-Smith" }));
    expect(await screen.findByRole("region", { name: "Abbott-Smith entry λόγος" })).toBeTruthy();
    rerender(<DefinitionBlock token={token({ id: "JHN.1.1!2", lemma: "ἄπειμι" })} size="full" />);
    expect(container.querySelector("details")!.open).toBe(false);
    expect(screen.queryByRole("region")).toBeNull();
  });
});

describe("GreekVerse and word buttons", () => {
  const segment = analysisSegment("JHN.1.1");

  function Passage({ onSelect = () => {}, suppressed = false }: { onSelect?: (token: GreekToken) => void; suppressed?: boolean }) {
    const navigation = useWordNavigation(segment.tokens.map(wordButtonId));
    return <GreekVerse segment={segment} navigation={navigation} onSelect={onSelect} suppressed={suppressed} selectedTokenId="JHN.1.1!3" />;
  }

  const draw = (element: ReactNode) => render(element, { wrapper: ({ children }) => <Providers value={lexicons().value}>{children}</Providers> });

  it("rebuilds the verse text around the word buttons with their labels", () => {
    const { container } = draw(<Passage />);
    expect(container.querySelector(".greek-verse")?.textContent).toBe(segment.text);
    const buttons = screen.getAllByRole("button");
    expect(buttons.map((button) => button.getAttribute("aria-label"))).toEqual([
      "Ἐν, JHN.1.1, word 1", "ἀρχῇ, JHN.1.1, word 2", "ἦν, JHN.1.1, word 3", "ὁ, JHN.1.1, word 4", "λόγος, JHN.1.1, word 5",
    ]);
    expect(buttons.map((button) => button.tabIndex)).toEqual([0, -1, -1, -1, -1]);
    expect(buttons[2]!.getAttribute("aria-pressed")).toBe("true");
    expect(buttons[0]!.getAttribute("aria-description")).toBe(WORD_HINTS.navigation);
  });

  it("draws an unavailable segment as its text and reason, without buttons", () => {
    draw(<GreekVerse segment={unavailableSegment("1TI.1.16")} onSelect={() => {}} />);
    expect(screen.queryByRole("button")).toBeNull();
    expect(screen.getByRole("note").textContent).toBe(UNAVAILABLE_REASON);
  });

  it("opens on focus, moves with the arrow keys and the ends, and keeps the roving tab stop", async () => {
    draw(<Passage />);
    const [first, second, , , last] = screen.getAllByRole("button");
    act(() => first!.focus());
    expect(first!.getAttribute("aria-describedby")).toBe(`${first!.id}-definition`);
    expect(await screen.findByRole("dialog", { name: "ἐν definition" })).toBeTruthy();
    fireEvent.keyDown(first!, { key: "ArrowLeft" });
    expect(document.activeElement).toBe(first);
    fireEvent.keyDown(first!, { key: "ArrowRight" });
    expect(document.activeElement).toBe(second);
    expect(second!.tabIndex).toBe(0);
    expect(first!.tabIndex).toBe(-1);
    expect(screen.getByRole("dialog").id).toBe(`${second!.id}-definition`);
    fireEvent.keyDown(second!, { key: "End" });
    expect(document.activeElement).toBe(last);
    fireEvent.keyDown(last!, { key: "ArrowRight" });
    expect(document.activeElement).toBe(last);
    fireEvent.keyDown(last!, { key: "Home" });
    expect(document.activeElement).toBe(first);
  });

  it("closes only the popover on Escape, and enters it with Arrow Down", () => {
    const outer = vi.fn();
    draw(
      <div onKeyDown={(event) => outer(event.key)}>
        <Passage />
      </div>,
    );
    const [first] = screen.getAllByRole("button");
    act(() => first!.focus());
    fireEvent.keyDown(first!, { key: "ArrowDown" });
    expect(document.activeElement).toBe(screen.getByRole("dialog"));
    const escape = fireEvent.keyDown(screen.getByRole("dialog"), { key: "Escape" });
    expect(escape).toBe(false);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(first);
    expect(outer).not.toHaveBeenCalledWith("Escape");
    fireEvent.keyDown(first!, { key: "Escape" });
    expect(outer).toHaveBeenCalledWith("Escape");
  });

  it("closes and performs the action on activation; suppression keeps focus from opening it", () => {
    const onSelect = vi.fn();
    const { rerender } = draw(<Passage onSelect={onSelect} />);
    const [first] = screen.getAllByRole("button");
    act(() => first!.focus());
    fireEvent.click(first!);
    expect(onSelect).toHaveBeenCalledWith(segment.tokens[0]);
    expect(screen.queryByRole("dialog")).toBeNull();
    act(() => first!.blur());
    rerender(<Passage onSelect={onSelect} suppressed />);
    act(() => first!.focus());
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("hover timers", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });

  it("opens after 600 ms of rest and closes 300 ms after leaving unless the pointer reaches the popover", () => {
    wordPopovers.scheduleOpen("w1");
    vi.advanceTimersByTime(599);
    expect(wordPopovers.isOpen("w1")).toBe(false);
    vi.advanceTimersByTime(1);
    expect(wordPopovers.isOpen("w1")).toBe(true);
    wordPopovers.scheduleClose("w1");
    vi.advanceTimersByTime(200);
    wordPopovers.cancelClose();
    vi.advanceTimersByTime(500);
    expect(wordPopovers.isOpen("w1")).toBe(true);
    wordPopovers.scheduleClose("w1");
    vi.advanceTimersByTime(300);
    expect(wordPopovers.isOpen("w1")).toBe(false);
  });

  it("forgets a hover that leaves early and keeps one popover on the page", () => {
    wordPopovers.scheduleOpen("w1");
    vi.advanceTimersByTime(400);
    wordPopovers.close("w1");
    vi.advanceTimersByTime(600);
    expect(wordPopovers.isOpen("w1")).toBe(false);
    wordPopovers.open("w1");
    wordPopovers.open("w2");
    expect([wordPopovers.isOpen("w1"), wordPopovers.isOpen("w2")]).toEqual([false, true]);
  });
});
