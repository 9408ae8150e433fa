import { describe, expect, it } from "vitest";
import { FifoPendingCache } from "./fifoPendingCache";
import { EXCERPT_SHARDS_KEPT, LibrarySearchEngine } from "./searchEngine";
import { openSearchRelease } from "./searchFiles";
import { termBucket } from "./termBucket";
import { SEARCH_MESSAGES } from "./searchMessages";
import type { SearchReply, SearchResults } from "./searchTypes";
import { encodePostings, fixtureRelease, RELEASE_DIR, type FixtureCollections, type FixtureRelease } from "./testRelease";

const COLLECTIONS: FixtureCollections = {
  greek: [
    { local: "forgiveness", title: "Forgiveness of sins", blocks: ["The word for release from debt."] },
    { local: "agape", title: "Love", blocks: ["The noun ἀγάπη names self-giving love."] },
  ],
  comparisons: [{ local: "candidate-01", title: "A variant", blocks: ["The forgiveness of sins is here in one phrase."], book: "MAT" }],
  lenski: [
    { local: "JHN:10", title: "John · chapter 10", blocks: ["Sins of men and later forgiveness, scattered."], book: "JHN" },
    { local: "JHN:2", title: "John · chapter 2", blocks: ["Forgiveness of debts, then sins."], book: "JHN" },
  ],
  kd: [{ local: "GEN:1", title: "Genesis · source chapter group 1", blocks: ["In the beginning: forgiveness of sins foretold."], book: "GEN" }],
  isbe: [{ local: "forgiveness", title: "FORGIVENESS", blocks: ["Forgívéness of SINS in the Old Testament."] }],
};

function engineFor(release: FixtureRelease, options: Parameters<FixtureRelease["pack"]>[0] = {}) {
  const { store, manifestSha256 } = release.pack(options);
  return { engine: new LibrarySearchEngine(openSearchRelease({ manifestSha256, fetch: store.fetch })), store };
}

let nextId = 1;
const ask = (engine: LibrarySearchEngine, query: string, more: { collection?: string; book?: string; page?: number } = {}) =>
  engine.handle({ id: nextId++, query, collection: more.collection ?? "", book: more.book ?? "", page: more.page ?? 1 });

function results(reply: SearchReply | undefined): SearchResults {
  if (reply === undefined || "error" in reply) throw new Error(`no results: ${JSON.stringify(reply)}`);
  return reply;
}
const ids = (reply: SearchReply | undefined) => results(reply).results.map((hit) => hit.doc.id);

describe("library search over a fixture release", () => {
  const { engine } = engineFor(fixtureRelease(COLLECTIONS));

  it("ranks a title over a phrase over scattered words, then by collection and numeric id", async () => {
    const reply = results(await ask(engine, "forgiveness of sins"));
    expect(reply.results.map((hit) => [hit.doc.id, hit.score])).toEqual([
      ["greek:forgiveness", 100],
      ["comparisons:candidate-01", 50],
      ["isbe:forgiveness", 50],
      ["kd:GEN:1", 50],
      ["lenski:JHN:2", 0],
      ["lenski:JHN:10", 0],
    ]);
    expect(reply.counts).toEqual({ greek: 1, hebrew: 0, comparisons: 1, lenski: 2, kd: 1, isbe: 1, lutheran: 0 });
  });

  it.each(["Forgiveness", "FORGIVENESS", "forgívéness"])("finds the same blocks for %s", async (query) => {
    const reply = results(await ask(engine, query));
    expect(reply.results.map((hit) => [hit.doc.id, hit.matches])).toEqual([
      ["greek:forgiveness", [0]],
      ["isbe:forgiveness", [0, 1]],
      ["comparisons:candidate-01", [1]],
      ["kd:GEN:1", [1]],
      ["lenski:JHN:2", [1]],
      ["lenski:JHN:10", [1]],
    ]);
  });

  it.each([
    ['"forgiveness of sins"', ["greek:forgiveness", "comparisons:candidate-01", "isbe:forgiveness", "kd:GEN:1"]],
    ["forgiveness sins", ["greek:forgiveness", "comparisons:candidate-01", "isbe:forgiveness", "kd:GEN:1", "lenski:JHN:2", "lenski:JHN:10"]],
    ["αγαπη", ["greek:agape"]],
    ["self-giving", ["greek:agape"]],
    ["giving self", ["greek:agape"]],
    ['"giving self"', []],
  ])("%s", async (query, found) => {
    expect(ids(await ask(engine, query))).toEqual(found);
  });

  it("keeps only comparisons and commentaries of the chosen book, and counts what it keeps", async () => {
    const reply = results(await ask(engine, "forgiveness", { book: "GEN" }));
    expect(ids(reply)).toEqual(["kd:GEN:1"]);
    expect(reply.counts).toEqual({ greek: 0, hebrew: 0, comparisons: 0, lenski: 0, kd: 1, isbe: 0, lutheran: 0 });
  });

  it("counts every collection before the collection filter", async () => {
    const reply = results(await ask(engine, "forgiveness", { collection: "lenski" }));
    expect(ids(reply)).toEqual(["lenski:JHN:2", "lenski:JHN:10"]);
    expect([reply.total, reply.counts.isbe]).toEqual([2, 1]);
  });

  it.each([
    ["", SEARCH_MESSAGES.noWords],
    ['"open', SEARCH_MESSAGES.unclosedQuote],
  ])("answers %j with its message", async (query, message) => {
    expect(await ask(engine, query)).toMatchObject({ error: message });
  });

  it("answers an unknown collection with its message", async () => {
    expect(await ask(engine, "grace", { collection: "nt" })).toMatchObject({ error: SEARCH_MESSAGES.unknownCollection });
  });
});

describe("pages and excerpts", () => {
  const many: FixtureCollections = {
    isbe: Array.from({ length: 45 }, (_, i) => ({
      local: `e${i}`,
      title: `Entry ${i}`,
      blocks: Array.from({ length: i === 0 ? 7 : 1 }, (_, b) => `${"filler ".repeat(80)}grace ${b}`),
    })),
  };
  const { engine } = engineFor(fixtureRelease(many));

  it.each([
    [0, 1, 20],
    [2, 2, 20],
    [3, 3, 5],
    [99, 3, 5],
  ])("page %i shows page %i with %i hits", async (requested, page, count) => {
    const reply = results(await ask(engine, "grace", { page: requested }));
    expect([reply.page, reply.pages, reply.total, reply.results.length]).toEqual([page, 3, 45, count]);
  });

  it("cuts five excerpts from the first matches, each a window around its first match", async () => {
    const [first] = results(await ask(engine, "grace")).results;
    expect(first?.matches).toEqual([1, 2, 3, 4, 5, 6, 7]);
    expect(first?.excerpts.map((excerpt) => excerpt.block)).toEqual([1, 2, 3, 4, 5]);
    expect(first?.excerpts[0]?.text).toBe(`…${"filler ".repeat(80).slice(560 - 90)}grace 0`);
  });
});

describe("caches and superseded requests", () => {
  it("replies only to the newest of two requests", async () => {
    const { engine } = engineFor(fixtureRelease(COLLECTIONS));
    const [older, newer] = await Promise.all([ask(engine, "forgiveness"), ask(engine, "sins")]);
    expect(older).toBeUndefined();
    expect(ids(newer)).toContain("lenski:JHN:10");
  });

  it("reads collection files and the shards of a query's buckets once for the worker's life", async () => {
    const { engine, store } = engineFor(fixtureRelease(COLLECTIONS));
    await ask(engine, "love");
    const first = store.requests.length;
    expect(store.requests.filter((path) => path.includes("/terms/"))).toHaveLength(7);
    await ask(engine, "love");
    expect(store.requests.length).toBe(first);
  });

  it("keeps twelve excerpt shards and drops the earliest loaded for the thirteenth", async () => {
    const thirteen: FixtureCollections = {
      isbe: Array.from({ length: 13 }, (_, i) => ({ local: `e${i}`, title: `Entry ${i}`, blocks: ["grace"], shard: `text/isbe-${i}.bin` })),
    };
    const { engine } = engineFor(fixtureRelease(thirteen));
    results(await ask(engine, "grace"));
    expect(engine.keptExcerptShards()).toHaveLength(EXCERPT_SHARDS_KEPT);
    expect(engine.keptExcerptShards()).not.toContain("text/isbe-0.bin");
  });

  it("forgets a failed load so the next request reads again", async () => {
    const release = fixtureRelease(COLLECTIONS);
    const { store, manifestSha256 } = release.pack();
    const isbe = `${RELEASE_DIR}/isbe.bin`;
    const stored = store.files[isbe]!;
    delete store.files[isbe];
    const engine = new LibrarySearchEngine(openSearchRelease({ manifestSha256, fetch: store.fetch }));
    expect(await ask(engine, "love")).toMatchObject({ error: SEARCH_MESSAGES.fileLoad });
    store.files[isbe] = stored;
    expect(ids(await ask(engine, "love"))).toEqual(["greek:agape"]);
  });
});

describe("FifoPendingCache", () => {
  it("drops the entry added earliest even when it was used since", async () => {
    const cache = new FifoPendingCache<number>(2);
    await cache.get("a", async () => 1);
    await cache.get("b", async () => 2);
    await cache.get("a", async () => 9);
    await cache.get("c", async () => 3);
    expect(cache.keys()).toEqual(["b", "c"]);
  });
});

describe("each load and check failure", () => {
  // The query of these cases is "love"; its shard in the Greek collection is the one tampered with.
  const LOVE_SHARD = `terms/greek-${termBucket("love")}.bin`;
  const flip = (bytes: Uint8Array) => {
    const copy = bytes.slice();
    copy[copy.length - 1]! ^= 1;
    return copy;
  };
  type Setup = (release: FixtureRelease) => Parameters<FixtureRelease["pack"]>[0] & { manifestSha256?: string; remove?: string };
  const edit = (path: string, change: (document: Record<string, unknown>) => void) => (release: FixtureRelease) => {
    change(release.documents.get(path) as Record<string, unknown>);
    return {};
  };
  const cases: [string, Setup, string][] = [
    ["a manifest that is not the pinned one", () => ({ manifestSha256: "0".repeat(64) }), SEARCH_MESSAGES.integrity],
    ["a missing manifest", () => ({ remove: "manifest.json" }), SEARCH_MESSAGES.manifestUnavailable],
    ["a manifest of another schema", () => ({ manifest: (m) => void (m.schemaVersion = 2) }), SEARCH_MESSAGES.releaseIncomplete],
    ["a manifest without a collection's count", () => ({ manifest: (m) => void delete (m.counts as Record<string, unknown>).kd }), SEARCH_MESSAGES.releaseIncomplete],
    ["a manifest without a collection file", () => ({ manifest: (m) => void delete (m.files as Record<string, unknown>)["kd.bin"] }), SEARCH_MESSAGES.releaseIncomplete],
    ["a missing collection file", () => ({ remove: "kd.bin" }), SEARCH_MESSAGES.fileLoad],
    ["a collection file one bit off", () => ({ tamper: (path, bytes) => (path === "kd.bin" ? flip(bytes) : bytes) }), SEARCH_MESSAGES.integrity],
    ["a collection file short of a document", edit("kd.bin", (file) => void (file.documents as unknown[]).pop()), SEARCH_MESSAGES.incompleteIndex],
    ["a collection file of another collection", edit("kd.bin", (file) => void (file.collection = "lenski")), SEARCH_MESSAGES.incompleteIndex],
    ["a posting shard the manifest does not list", () => ({ manifest: (m) => void delete (m.files as Record<string, unknown>)[LOVE_SHARD] }), SEARCH_MESSAGES.incompleteTerms],
    ["a collection file without its shard list", edit("greek.bin", (file) => void (file.postingShards = [])), SEARCH_MESSAGES.incompleteTerms],
    ["a posting shard of another bucket", edit(LOVE_SHARD, (shard) => void (shard.bucket = 1)), SEARCH_MESSAGES.invalidTerms],
    ["a posting shard without postings", edit(LOVE_SHARD, (shard) => void delete shard.postings), SEARCH_MESSAGES.invalidTerms],
    ["a posting past the last block", edit(LOVE_SHARD, (shard) => void ((shard.postings as Record<string, string>).love = encodePostings([[99, 0]]))), SEARCH_MESSAGES.invalidBlock],
    ["a six-byte varint", edit(LOVE_SHARD, (shard) => void ((shard.postings as Record<string, string>).love = Buffer.from([0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x00]).toString("base64"))), SEARCH_MESSAGES.invalidPostings],
    ["an excerpt shard of another release", edit("text/greek.bin", (shard) => void (shard.releaseId = "library-search-2026-11-08-v10")), SEARCH_MESSAGES.invalidExcerpts],
    ["an excerpt shard short of a block", edit("text/greek.bin", (shard) => void ((shard.documents as Record<string, unknown[]>)["greek:agape"]!.pop())), SEARCH_MESSAGES.incompleteExcerpts],
  ];

  it.each(cases)("%s", async (_case, setup, message) => {
    const release = fixtureRelease(COLLECTIONS);
    const options = setup(release);
    const { store, manifestSha256 } = release.pack(options);
    if (options.remove) delete store.files[`${RELEASE_DIR}/${options.remove}`];
    const engine = new LibrarySearchEngine(openSearchRelease({ manifestSha256: options.manifestSha256 ?? manifestSha256, fetch: store.fetch }));
    expect(await ask(engine, "love")).toMatchObject({ error: message });
  });
});
