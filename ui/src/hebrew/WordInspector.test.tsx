// @vitest-environment jsdom
// The word inspector's analysis lines, keys and studies on made-up tokens.
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { memoryStore } from "../content/testStore";
import type { HebrewToken, LemmaIndex } from "./corpusDocuments";
import { createGlossLoader } from "./contextualGlosses";
import { DICTIONARY_REFERENCE_TEXTS } from "./DictionaryReferences";
import { createHebrewCorpus } from "./hebrewCorpus";
import { createHebrewLexicon } from "./hebrewLexicon";
import { HebrewServicesProvider } from "./hebrewServices";
import { INSPECTOR_TEXTS, WordInspector } from "./WordInspector";

afterEach(cleanup);

const token = (change: Partial<HebrewToken>): HebrewToken => ({
  id: "01abc", surface: "הַבַּיִת", sourceSurface: "הַ/בַּיִת", lemma: "d/1004", morph: "HTd/Ncmsa", language: "Hebrew", keys: ["H1004"], type: "", ...change,
});

const index: LemmaIndex = {
  releaseId: "original-languages-2026-10-09-v1",
  lemmas: [{ key: "H1004", form: "בַּיִת", count: 2056, articles: [] }, { key: "H1005", form: "x", count: 3, articles: [] }],
  articles: [
    { slug: "bayit", keys: ["H1004"], transliteration: "bayit", description: "house", url: "/qv/bayit" },
    { slug: "phrase", keys: [], phraseKeys: [["H1004", "H9"]], transliteration: "phrase", description: "no", url: "/qv/phrase" },
  ],
  tokenCount: 2,
};

function inspect(word: HebrewToken, studiesInstalled = true) {
  const fetch = memoryStore({}).fetch;
  render(
    <HebrewServicesProvider value={{ corpus: createHebrewCorpus({ fetch }), lexicon: createHebrewLexicon({ fetch }), glosses: createGlossLoader({ fetch }) }}>
      <WordInspector
        token={word}
        verseTokens={[word]}
        analysis={{ index, morphology: { releaseId: index.releaseId, codes: { "HTd/Ncmsa": "Hebrew: Particle definite article; Noun common masculine singular absolute" } } }}
        studiesInstalled={studiesInstalled}
        glossRow={undefined}
        glossLoading={false}
        glossesInstalled={false}
        returnAddress="/read/GEN/1?translation=WLC&word=01abc"
        onClose={() => undefined}
      />
    </HebrewServicesProvider>,
  );
}

describe("word inspector", () => {
  it("shows the analysis, the explorer link with the grouped count and the matching study", () => {
    inspect(token({}));
    expect(screen.getByText("HTd/Ncmsa Hebrew: Particle definite article; Noun common masculine singular absolute")).toBeTruthy();
    const explore = screen.getByRole("link", { name: "Explore H1004 · 2,056 occurrences →" });
    expect(explore.getAttribute("href")).toBe("/library?view=hebrew&hebrew=H1004&returnTo=%2Fread%2FGEN%2F1%3Ftranslation%3DWLC%26word%3D01abc");
    expect(screen.getByRole("link", { name: "bayit — house" })).toBeTruthy();
    expect(screen.queryByRole("link", { name: "phrase — no" })).toBeNull();
  });

  it("says so for a code without a description and an empty lemma field", () => {
    inspect(token({ morph: "HRd/Vqc", lemma: "" }));
    expect(screen.getByText(`HRd/Vqc ${INSPECTOR_TEXTS.noDescription}`)).toBeTruthy();
    expect(screen.getByText(INSPECTOR_TEXTS.unavailable)).toBeTruthy();
  });

  it("shows one dictionary entry and one explorer link per distinct key", () => {
    inspect(token({ keys: ["H1004", "H1005", "H1004"] }));
    expect(screen.getAllByRole("region", { name: /^Dictionary entry / })).toHaveLength(2);
    expect(screen.getAllByRole("link", { name: /^Explore H100[45] · / })).toHaveLength(2);
  });

  it("offers no dictionary or explorer link for a word without keys", () => {
    inspect(token({ keys: [] }));
    expect(screen.getByText(DICTIONARY_REFERENCE_TEXTS.noKeys)).toBeTruthy();
    expect(screen.queryByRole("link", { name: /^Explore / })).toBeNull();
  });

  it("says the studies are not installed when the build has none", () => {
    inspect(token({}), false);
    expect(screen.getByText("Authored Hebrew word studies are not installed in this build.")).toBeTruthy();
  });
});
