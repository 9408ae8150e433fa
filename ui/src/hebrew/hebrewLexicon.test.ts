// The lexicon lookup: on the sample release for its keys, on a fixture store for its failures.
import { describe, expect, it } from "vitest";
import { releaseProfile } from "../content/releaseProfile";
import { memoryStore } from "../content/testStore";
import { sampleHas, sampleStore } from "./fixtures/sampleTree";
import { createHebrewLexicon, LEXICON_MESSAGES, LEXICON_RELEASE_ID } from "./hebrewLexicon";

const ROOT = `/lexical/${LEXICON_RELEASE_ID}`;

describe.skipIf(!sampleHas(`lexical/${LEXICON_RELEASE_ID}`))("Hebrew lexicon lookup on the sample", () => {
  const store = sampleStore();
  const lexicon = createHebrewLexicon({ fetch: store.fetch, profile: releaseProfile });

  it.each([
    ["H1350a", "H1350", "c.ac.aa", "heb"],
    ["H1350b", "H1350", "c.ac.ab", "heb"],
    ["H3068", null, "e.az.ae", "heb"],
    ["A3605", null, null, "arc"],
    ["A3026a", null, "xj.aa.ac", "arc"],
  ])("%s: Strong's %s, BDB %s", async (key, strongs, bdb, language) => {
    const lookup = await lexicon.lookup(key);
    expect([lookup.row?.language, lookup.strongs?.id ?? null, lookup.bdb?.id ?? null]).toEqual([language, strongs, bdb]);
  });

  it("gives an empty result for a key outside the index without loading entries", async () => {
    const before = store.requests.length;
    expect(await lexicon.lookup("H99999")).toEqual({ row: null, strongs: null, bdb: null });
    expect(store.requests.slice(before)).toEqual([]);
  });
});

describe("Hebrew lexicon failures", () => {
  const profile = { ...releaseProfile, releases: [`lexical/${LEXICON_RELEASE_ID}`] };
  const row = { key: "H1", strong: "H1", lexical: "aaa", bdb: "a.aa.aa", headword: "אָב", transliteration: "ʾāb", gloss: "father", language: "heb", mappingNote: "" };
  const files = (index: unknown, entries: Record<string, unknown> = {}) =>
    memoryStore(Object.fromEntries(Object.entries({ [`${ROOT}/index.json`]: index, ...entries }).map(([path, value]) => [path, JSON.stringify(value)])));
  const good = { [`${ROOT}/strongs/H1.json`]: { releaseId: LEXICON_RELEASE_ID, id: "H1" }, [`${ROOT}/bdb/a.aa.aa.json`]: { releaseId: LEXICON_RELEASE_ID, id: "a.aa.aa", paragraphs: [] } };

  it.each(["h1", "H1A", "G1", ""])("refuses the key %j before any request", async (key) => {
    const store = files({ releaseId: LEXICON_RELEASE_ID, entries: [row] });
    await expect(createHebrewLexicon({ fetch: store.fetch, profile }).lookup(key)).rejects.toThrow(LEXICON_MESSAGES.unknownKey);
    expect(store.requests).toEqual([]);
  });

  it.each([
    ["another release", { releaseId: "hebrew-lexicon-2026-01-01-v1", entries: [row] }, good, LEXICON_MESSAGES.mismatch],
    ["a Strong's entry of another id", { releaseId: LEXICON_RELEASE_ID, entries: [row] }, { ...good, [`${ROOT}/strongs/H1.json`]: { releaseId: LEXICON_RELEASE_ID, id: "H2" } }, LEXICON_MESSAGES.entryMismatch],
    ["a missing BDB file", { releaseId: LEXICON_RELEASE_ID, entries: [row] }, { [`${ROOT}/strongs/H1.json`]: good[`${ROOT}/strongs/H1.json`] }, LEXICON_MESSAGES.load],
  ])("fails on %s and reads again when asked again", async (_case, index, entries, message) => {
    const store = files(index, entries);
    const lexicon = createHebrewLexicon({ fetch: store.fetch, profile });
    await expect(lexicon.lookup("H1")).rejects.toThrow(message);
    const asked = store.requests.length;
    await expect(lexicon.lookup("H1")).rejects.toThrow(message);
    expect(store.requests.length).toBeGreaterThan(asked);
  });

  it("follows no entry name outside the release's shapes", async () => {
    const store = files({ releaseId: LEXICON_RELEASE_ID, entries: [{ ...row, bdb: "../a.aa.aa" }] }, good);
    await expect(createHebrewLexicon({ fetch: store.fetch, profile }).lookup("H1")).rejects.toThrow(LEXICON_MESSAGES.entryMismatch);
    expect(store.requests).toEqual([`${ROOT}/index.json`]);
  });
});
