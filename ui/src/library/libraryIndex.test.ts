import { describe, expect, test } from "vitest";
import { PendingValue } from "../content/pendingCache";
import type { ReleaseProfile } from "../content/releaseProfile";
import { memoryStore } from "../content/testStore";
import { libraryIndex, study, unit, word } from "./libraryFixtures";
import {
  LIBRARY_INDEX_MESSAGES,
  LIBRARY_INDEX_PATH,
  LIBRARY_INDEX_PROFILE_KEY,
  loadLibraryIndex,
  type LibraryIndex,
} from "./libraryIndex";

const complete = libraryIndex({
  comparisons: [unit("candidate-01", "JHN.5.4")],
  articles: [study("abba"), study("agape")],
  words: [word("ἀββά"), word("ἀγάπη"), word("ζωή")],
});

function profileWith(counts: Record<string, number> | undefined): ReleaseProfile {
  return {
    tree: "partial",
    releases: [],
    files: counts ? ["library/index.json"] : [],
    scripture: {},
    digests: {},
    counts: counts ? { [LIBRARY_INDEX_PROFILE_KEY]: counts } : {},
  };
}

const PROFILE = profileWith({ comparisonCount: 1, articleCount: 2, lemmaCount: 3 });

function load(body: string | object, profile: ReleaseProfile = PROFILE) {
  const store = memoryStore(typeof body === "string" && body === "" ? {} : { [LIBRARY_INDEX_PATH]: typeof body === "string" ? body : JSON.stringify(body) });
  const cache = new PendingValue<LibraryIndex>();
  return { store, result: () => loadLibraryIndex({ profile, fetch: store.fetch, cache }) };
}

describe("the library index", () => {
  test("a complete index loads with its entries", async () => {
    const { result } = load({ schemaVersion: 1, ...complete });
    expect(await result()).toEqual(complete);
  });

  const { load: LOAD, incomplete: INCOMPLETE } = LIBRARY_INDEX_MESSAGES;
  const changed = (changes: object) => ({ schemaVersion: 1, ...complete, ...changes });

  test.each<[string, string | object, string]>([
    ["a missing file", "", LOAD],
    ["a body that is not JSON", "<!doctype html><title>Orlenta</title>", LOAD],
    ["schemaVersion 2", changed({ schemaVersion: 2 }), INCOMPLETE],
    ["no schemaVersion", changed({ schemaVersion: undefined }), INCOMPLETE],
    ["a declared lemmaCount one below its array", changed({ lemmaCount: 2 }), INCOMPLETE],
    ["a short array", changed({ words: complete.words.slice(1) }), INCOMPLETE],
    ["a long array", changed({ articles: [...complete.articles, study("x")] }), INCOMPLETE],
    ["a lemma without its lemma", changed({ words: [...complete.words.slice(1), { lemmaId: "x" }] }), INCOMPLETE],
    ["a unit range that is not a Reference", changed({ comparisons: [unit("c", "John 5:4")] }), INCOMPLETE],
    ["a unit range that ends before it starts", changed({ comparisons: [unit("c", "JHN.5.4", { ranges: [{ start: "JHN.5.4", end: "JHN.5.3" }] })] }), INCOMPLETE],
    ["a unit without ranges", changed({ comparisons: [{ ...unit("c", "JHN.5.4"), ranges: [] }] }), INCOMPLETE],
  ])("%s is refused", async (_, body, message) => {
    await expect(load(body).result()).rejects.toThrow(message);
  });

  test("the declared counts must be the release profile's, even with complete arrays", async () => {
    const { result } = load({ schemaVersion: 1, ...complete }, profileWith({ comparisonCount: 1, articleCount: 2, lemmaCount: 4 }));
    await expect(result()).rejects.toThrow(LIBRARY_INDEX_MESSAGES.incomplete);
  });

  test("an index the profile does not list is not requested", async () => {
    const { result, store } = load({ schemaVersion: 1, ...complete }, profileWith(undefined));
    await expect(result()).rejects.toThrow(LIBRARY_INDEX_MESSAGES.load);
    expect(store.requests).toEqual([]);
  });

  test("one request while pending; a failure is forgotten and the next call reads again", async () => {
    const { result, store } = load("not json");
    await Promise.all([expect(result()).rejects.toThrow(), expect(result()).rejects.toThrow()]);
    expect(store.requests).toHaveLength(1);
    store.files[LIBRARY_INDEX_PATH] = JSON.stringify({ schemaVersion: 1, ...complete });
    expect((await result()).lemmaCount).toBe(3);
    await result();
    expect(store.requests).toHaveLength(2);
  });
});
