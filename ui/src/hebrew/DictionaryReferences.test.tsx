// @vitest-environment jsdom
// The dictionary views on the sample lexicon, and their failure with retry on a fixture store.
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { releaseProfile } from "../content/releaseProfile";
import { memoryStore } from "../content/testStore";
import { DictionaryReferences, DICTIONARY_REFERENCE_TEXTS } from "./DictionaryReferences";
import { DICTIONARY_TEXTS } from "./DictionaryEntryView";
import { sampleHas, sampleStore } from "./fixtures/sampleTree";
import { createGlossLoader } from "./contextualGlosses";
import { createHebrewCorpus } from "./hebrewCorpus";
import { createHebrewLexicon, LEXICON_MESSAGES, LEXICON_RELEASE_ID, type HebrewLexicon } from "./hebrewLexicon";
import { HebrewServicesProvider, type EncyclopediaMatchesSlot } from "./hebrewServices";

afterEach(cleanup);

// The headword of H1350 as the release spells it (dagesh before qamats).
const GAAL = "\u05D2\u05BC\u05B8\u05D0\u05B7\u05DC";

function show(lexicon: HebrewLexicon, keys: string[], encyclopediaMatches?: EncyclopediaMatchesSlot) {
  const services = { corpus: createHebrewCorpus({ fetch: memoryStore({}).fetch }), glosses: createGlossLoader({ fetch: memoryStore({}).fetch }), lexicon, ...(encyclopediaMatches ? { encyclopediaMatches } : {}) };
  return render(
    <HebrewServicesProvider value={services}>
      <DictionaryReferences keys={keys} />
    </HebrewServicesProvider>,
  );
}

const entry = async (key: string) => screen.findByRole("heading", { name: new RegExp(`^Dictionary headword · ${key}`) }).then((heading) => heading.closest("section")!);

describe.skipIf(!sampleHas(`lexical/${LEXICON_RELEASE_ID}`))("dictionary references on the sample", () => {
  const lexicon = createHebrewLexicon({ fetch: sampleStore().fetch, profile: releaseProfile });

  it("H1350a: the homograph note over Strong's H1350 and BDB c.ac.aa with sense classes", async () => {
    show(lexicon, ["H1350a"]);
    const section = await entry("H1350a");
    expect(within(section).getByRole("heading").textContent).toBe(`Dictionary headword · H1350a · ${GAAL}`);
    expect(section.textContent).toContain("gāʾal · Hebrew");
    expect(section.textContent).toContain("OSHB lexical gloss: redeem");
    expect(section.textContent).toContain("This Strong’s entry covers the base number. It does not distinguish the OSHB homograph suffix in H1350a.");
    expect(section.textContent).toContain("Exact OSHB mapping: cca → c.ac.aa.");
    const paragraphs = [...section.querySelectorAll(".dictionary-bdb p[dir=ltr]")];
    expect(paragraphs[0]!.querySelector(".hebrew-run")?.textContent).toBe(GAAL);
    expect(paragraphs.filter((p) => p.className !== "")).toEqual([]);
  });

  it.each([
    ["H3068", ["OSHB lexical gloss: Jehovah", DICTIONARY_TEXTS.noStrongs, "Brown–Driver–Briggs · BDB"]],
    ["A3605", [DICTIONARY_TEXTS.noStrongs, "BDB is unavailable for this source key. The lexical index language conflicts with the OSHB token language."]],
    ["H99999", [DICTIONARY_TEXTS.noStrongs, "BDB is unavailable for this source key. No exact mapping is supplied."]],
  ])("%s", async (key, texts) => {
    show(lexicon, [key]);
    const section = await entry(key);
    for (const text of texts) expect(section.textContent).toContain(text);
  });

  it("tags an Aramaic headword and shows one entry per distinct key", async () => {
    show(lexicon, ["A3026a", "H1350b", "A3026a"]);
    const aramaic = await entry("A3026a");
    expect(aramaic.querySelector("h4 [lang=arc][dir=rtl]")?.textContent).toBe("יְגַר");
    expect(aramaic.textContent).toContain("yĕgar · Aramaic");
    await entry("H1350b");
    expect(screen.getAllByRole("heading", { name: /^Dictionary headword/ })).toHaveLength(2);
  });

  it("offers the encyclopedia slot the headword and gloss", async () => {
    const asked: string[][] = [];
    show(lexicon, ["H1350a"], (terms) => {
      asked.push([...terms]);
      return <p>encyclopedia matches</p>;
    });
    await screen.findByText("encyclopedia matches");
    expect(asked.at(-1)).toEqual([GAAL, "redeem"]);
  });
});

describe("dictionary references without data", () => {
  it("says no entry is inferred for a word without keys", () => {
    show(createHebrewLexicon({ fetch: memoryStore({}).fetch }), []);
    expect(screen.getByText(DICTIONARY_REFERENCE_TEXTS.noKeys)).toBeTruthy();
  });

  it("shows a failure with its retry, which loads again", async () => {
    const store = memoryStore({});
    show(createHebrewLexicon({ fetch: store.fetch }), ["H1"]);
    const alert = await screen.findByRole("alert");
    expect(alert.textContent).toContain(LEXICON_MESSAGES.load);
    fireEvent.click(within(alert).getByRole("button", { name: DICTIONARY_TEXTS.retry }));
    await screen.findByRole("alert");
    expect(store.requests).toHaveLength(2);
  });
});
