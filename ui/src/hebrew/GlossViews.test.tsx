// @vitest-environment jsdom
// The gloss views and the passage hook, on the Ruth 1 fixture release and on the sample build.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { releaseProfile } from "../content/releaseProfile";
import { memoryStore } from "../content/testStore";
import { createGlossLoader, GLOSS_MESSAGES, type GlossLoader, type GlossVerseRequest } from "./contextualGlosses";
import { glossRelease, ruthAnalysis, ruthGlossChapter } from "./fixtures/ruthGlosses";
import { sampleHas } from "./fixtures/sampleTree";
import { GlossAttribution, GlossDetail, GlossError, GLOSS_TEXTS, InlineGloss, inlineGlossText, UnmatchedGlossNotice } from "./GlossViews";
import { createHebrewCorpus } from "./hebrewCorpus";
import { createHebrewLexicon } from "./hebrewLexicon";
import { HebrewServicesProvider } from "./hebrewServices";
import { useContextualGlosses } from "./useContextualGlosses";

afterEach(cleanup);

describe("inline gloss", () => {
  it.each([
    [{ status: "matched", parts: [{ text: "וַ", gloss: "and" }, { text: "יְהִי", gloss: "it.was" }] }, false, "and · it was"],
    [{ status: "blank", parts: [{ text: "א", gloss: "" }] }, false, "No source gloss"],
    [{ status: "unmatched", parts: [] }, false, "Gloss unavailable"],
    [undefined, true, "Loading gloss…"],
    [undefined, false, "Gloss unavailable"],
  ] as const)("%j (loading %s)", (row, loading, text) => {
    expect(inlineGlossText(row, loading)).toBe(text);
  });

  it("is an English left-to-right span with its source as tooltip", () => {
    render(<InlineGloss row={undefined} loading={false} />);
    const span = screen.getByText("Gloss unavailable");
    expect([span.lang, span.dir, span.title]).toEqual(["en", "ltr", "Contextual English · SILHA"]);
  });
});

describe("gloss detail and notices", () => {
  it.each([
    [{ status: "unmatched", parts: [] }, GLOSS_TEXTS.unmatchedHelp, false],
    [{ status: "blank", parts: [{ text: "א", gloss: "" }] }, GLOSS_TEXTS.blankHelp, true],
    [{ status: "matched", parts: [{ text: "א", gloss: "it.was" }, { text: "ב", gloss: "" }] }, GLOSS_TEXTS.matchedHelp, true],
  ] as const)("%j", (row, help, notation) => {
    render(<GlossDetail row={row} loading={false} installed />);
    expect(screen.getByText(help)).toBeTruthy();
    expect(screen.queryByText(GLOSS_TEXTS.notation) !== null).toBe(notation);
    if (row.status === "matched") expect(screen.getByText("it.was · —")).toBeTruthy();
  });

  it("notes an unmatched verse only when one of its words is unmatched", () => {
    const rows = new Map([["a", { status: "matched" as const, parts: [] }], ["b", { status: "unmatched" as const, parts: [] }]]);
    const { rerender } = render(<UnmatchedGlossNotice rows={rows} tokenIds={["a", "b"]} />);
    expect(screen.getByText(GLOSS_TEXTS.unmatchedVerse)).toBeTruthy();
    rerender(<UnmatchedGlossNotice rows={rows} tokenIds={["a"]} />);
    expect(screen.queryByText(GLOSS_TEXTS.unmatchedVerse)).toBeNull();
  });

  it("gives way to the not-installed line in the error block, detail and attribution", () => {
    render(
      <>
        <GlossError error="" retry={() => undefined} installed={false} />
        <GlossDetail row={undefined} loading={false} installed={false} />
        <GlossAttribution installed={false} />
      </>,
    );
    expect(screen.getAllByText(GLOSS_MESSAGES.notInstalled)).toHaveLength(3);
    expect(screen.queryByText(GLOSS_TEXTS.attribution)).toBeNull();
  });
});

function GlossProbe({ verses, enabled }: { verses: readonly GlossVerseRequest[]; enabled: boolean }): ReactNode {
  const glosses = useContextualGlosses(verses, enabled);
  return (
    <>
      <GlossError error={glosses.error} retry={glosses.retry} installed={glosses.installed} />
      {verses.flatMap((verse) => verse.tokens).map((token) => (
        <p key={token.id} data-token={token.id}>
          <InlineGloss row={glosses.rows?.get(token.id)} loading={glosses.loading} />
        </p>
      ))}
    </>
  );
}

function probe(glosses: GlossLoader, verses: readonly GlossVerseRequest[], enabled = true) {
  const services = { corpus: createHebrewCorpus({ fetch: memoryStore({}).fetch }), lexicon: createHebrewLexicon({ fetch: memoryStore({}).fetch }), glosses };
  const page = (list: readonly GlossVerseRequest[]) => (
    <HebrewServicesProvider value={services}>
      <GlossProbe verses={list} enabled={enabled} />
    </HebrewServicesProvider>
  );
  const view = render(page(verses));
  return { rerender: (list: readonly GlossVerseRequest[]) => view.rerender(page(list)) };
}

describe.skipIf(!sampleHas("corpus/original-languages-2026-10-09-v1/analysis/RUT/1.json"))("contextual glosses in a view", () => {
  const ruthVerse = (verse: number) => ({ reference: `RUT.1.${verse}`, tokens: ruthAnalysis().verses.find((entry) => entry.verse === verse)!.tokens });
  const glossOf = (id: string) => document.querySelector(`[data-token="${id}"]`)!.textContent;

  it("shows the integrity failure with its retry, and the same failure after retrying", async () => {
    const { files, profile } = glossRelease(ruthGlossChapter(), { alterChapterBytes: (text) => text.replace('"w1.0"', '"w9.0"') });
    const store = memoryStore(files);
    probe(createGlossLoader({ fetch: store.fetch, profile }), [ruthVerse(1)]);
    const alert = await screen.findByRole("alert");
    expect(alert.textContent).toContain("SILHA contextual gloss integrity check failed. Hebrew text and OSHB analysis remain available.");
    expect(glossOf(ruthVerse(1).tokens[0]!.id)).toBe("Gloss unavailable");
    fireEvent.click(screen.getByRole("button", { name: GLOSS_TEXTS.retry }));
    await screen.findByRole("alert");
    expect(store.requests.filter((path) => path.endsWith("RUT/1.json"))).toHaveLength(2);
  });

  it("never shows one passage's rows against the next", async () => {
    const { files, profile } = glossRelease(ruthGlossChapter());
    let release: () => void = () => undefined;
    const held = new Promise<void>((resolve) => (release = resolve));
    const store = memoryStore(files);
    const loader = createGlossLoader({ fetch: store.fetch, profile });
    // The first passage's answer arrives only after the switch to the second.
    const slow: GlossLoader = { installed: true, chapter: async (code, chapter) => (await held, loader.chapter(code, chapter)) };
    const view = probe(slow, [ruthVerse(1)]);
    view.rerender([ruthVerse(2)]);
    await act(async () => release());
    const second = ruthVerse(2).tokens[0]!.id;
    await waitFor(() => expect(glossOf(second)).toMatch(/^w1 0/));
    expect(document.querySelector(`[data-token="${ruthVerse(1).tokens[0]!.id}"]`)).toBeNull();
  });

  it("asks for nothing and shows no rows when not installed (the sample build)", async () => {
    const store = memoryStore({});
    probe(createGlossLoader({ fetch: store.fetch, profile: releaseProfile }), [ruthVerse(1)]);
    expect(screen.getByText(GLOSS_MESSAGES.notInstalled)).toBeTruthy();
    expect(glossOf(ruthVerse(1).tokens[0]!.id)).toBe("Gloss unavailable");
    expect(store.requests).toEqual([]);
  });
});
