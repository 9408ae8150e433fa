import { describe, expect, it } from "vitest";
import { memoryStore } from "../content/testStore";
import { createAbbottSmithLexicon } from "./abbottSmithLexicon";
import { paragraphLook } from "./abbottSmithParagraphs";
import { createDodsonLoader, dodsonMatch } from "./dodsonLexicon";
import { ABBOTT_SMITH, abbottSmithEntry, abbottSmithRelease, DODSON, dodsonLookup, lexicalFiles, lexiconProfile } from "./fixtures/lexiconFixtures";

const rejection = (promise: Promise<unknown>): Promise<string> =>
  promise.then(
    () => "resolved",
    (error: unknown) => (error instanceof Error ? error.message : String(error)),
  );

describe("Dodson match", () => {
  it.each([
    ["a homograph named by the field", "ἄπειμι", "549", "I go away"],
    ["a homograph named by neither", "ἄπειμι", "1510", null],
    ["both homographs named", "ἄπειμι", "548&549", null],
    ["a TVM field", "εἰμί", "1510&5719", "I am, exist"],
    ["leading zeros", "λόγος", "03056", "a word, speech"],
    ["a capitalised lemma", "Λόγος", "3056", "a word, speech"],
    ["a lemma without an entry", "ἄλλος", "243", null],
    ["a key of the object prototype", "constructor", "1", null],
  ])("%s", (_case, lemma, strongs, brief) => {
    expect(dodsonMatch(dodsonLookup(), { lemma, strongs }).definition?.brief ?? null).toBe(brief);
  });

  it("files links under the alias of the lemma key, else under the key", () => {
    expect(dodsonMatch(dodsonLookup(), { lemma: "ἔρχεσθαι", strongs: "2064" }).links.map((link) => link.title)).toEqual(["Coming and going"]);
    expect(dodsonMatch(dodsonLookup(), { lemma: "λόγος", strongs: "3056" }).links.map((link) => link.title)).toEqual(["The Word"]);
    expect(dodsonMatch(dodsonLookup(), { lemma: "εἰμί", strongs: "1510" }).links).toEqual([]);
  });
});

describe("Dodson lookup loader", () => {
  const path = `/lexical/${DODSON}/lookup.json`;

  it("fetches the lookup once for many callers", async () => {
    const store = memoryStore(lexicalFiles(DODSON, { "lookup.json": dodsonLookup() }));
    const loader = createDodsonLoader({ fetch: store.fetch, profile: lexiconProfile(1) });
    await Promise.all([loader.lookup(), loader.lookup()]);
    await loader.lookup();
    expect(store.requests).toEqual([path]);
  });

  it.each([
    ["another release", { ...dodsonLookup(), releaseId: "dodson-2010-v5" }],
    ["no links", { ...dodsonLookup(), links: undefined }],
    ["no entries", { releaseId: DODSON, links: {} }],
  ])("refuses a lookup with %s", async (_case, lookup) => {
    const store = memoryStore(lexicalFiles(DODSON, { "lookup.json": lookup }));
    expect(await rejection(createDodsonLoader({ fetch: store.fetch, profile: lexiconProfile(1) }).lookup())).toBe("Lexicon release mismatch.");
  });

  it("forgets a failed load and reads again", async () => {
    const store = memoryStore({});
    const loader = createDodsonLoader({ fetch: store.fetch, profile: lexiconProfile(1) });
    expect(await rejection(loader.lookup())).toBe("Lexicon could not be loaded.");
    store.files[path] = JSON.stringify(dodsonLookup());
    await loader.lookup();
    expect(store.requests).toEqual([path, path]);
  });

  it("never requests a release the build lacks", async () => {
    const store = memoryStore(lexicalFiles(DODSON, { "lookup.json": dodsonLookup() }));
    const loader = createDodsonLoader({ fetch: store.fetch, profile: { ...lexiconProfile(1), releases: [] } });
    expect(await rejection(loader.lookup())).toBe("The Dodson Greek lexicon is not installed in this build.");
    expect(store.requests).toEqual([]);
  });
});

describe("Abbott-Smith entries", () => {
  const release = [
    abbottSmithEntry(1, "ἀββά", ["G5"]),
    abbottSmithEntry(2, "ἄβυσσος", []),
    abbottSmithEntry(150, "εἰμί", ["G1510", "G1511"]),
    abbottSmithEntry(151, "ἄπειμι", ["G548"]),
    abbottSmithEntry(152, "ἄπειμι", ["G549"]),
    abbottSmithEntry(153, "βοανηργές", ["G1003a"]),
  ];

  function setup(files = abbottSmithRelease(release), count = release.length) {
    const store = memoryStore(lexicalFiles(ABBOTT_SMITH, files));
    return { store, lexicon: createAbbottSmithLexicon({ fetch: store.fetch, profile: lexiconProfile(count) }) };
  }

  const ids = (entries: { id: string }[]) => entries.map((entry) => entry.id);

  it.each([
    ["a number the field names", "ἄπειμι", "549", ["a00152"]],
    ["no Strong's field", "ἄπειμι", null, ["a00151", "a00152"]],
    ["an entry without identifiers, whatever the field", "ἄβυσσος", "12", ["a00002"]],
    ["a TVM field", "εἰμί", "1510&5719", ["a00150"]],
    ["a suffixed identifier", "βοανηργές", "G1003A", ["a00153"]],
    ["a field naming another number", "ἀββά", "0006", []],
    ["no exact headword", "αββα", null, []],
  ])("keeps %s", async (_case, lemma, strongs, expected) => {
    const { lexicon } = setup();
    expect(ids(await lexicon.entries(lemma, strongs))).toEqual(expected);
  });

  it("loads the index and only the shard of the kept entry", async () => {
    const { lexicon, store } = setup();
    await lexicon.entries("εἰμί", "1510");
    expect(store.requests).toEqual([`/lexical/${ABBOTT_SMITH}/index.json`, `/lexical/${ABBOTT_SMITH}/entries/01.json`]);
  });

  function edited(edit: (files: Record<string, any>) => void) {
    const files = abbottSmithRelease(release) as Record<string, any>;
    edit(files);
    return files;
  }

  it.each([
    ["an index count other than the profile's", abbottSmithRelease(release), release.length + 1, "Incomplete Abbott-Smith index."],
    ["an index without headwords", edited((f) => delete f["index.json"].headwords), release.length, "Incomplete Abbott-Smith index."],
    ["identifiers in another order", edited((f) => (f["entries/01.json"].entries.a00150.strongs = ["G1511", "G1510"])), release.length, "Abbott-Smith entry mismatch."],
    ["an entry without paragraphs", edited((f) => (f["entries/01.json"].entries.a00150.paragraphs = [])), release.length, "Abbott-Smith entry mismatch."],
    ["a reference to a missing entry", edited((f) => delete f["entries/01.json"].entries.a00150), release.length, "Abbott-Smith entry mismatch."],
    ["a malformed shard", edited((f) => (f["index.json"].headwords["εἰμί"][0].shard = "../01")), release.length, "Invalid Abbott-Smith entry reference."],
    ["a malformed id", edited((f) => (f["index.json"].headwords["εἰμί"][0].id = "b00150")), release.length, "Invalid Abbott-Smith entry reference."],
    ["a shard of another release", edited((f) => (f["entries/01.json"].releaseId = "abbott-smith-2017")), release.length, "Abbott-Smith release mismatch."],
  ])("rejects %s", async (_case, files, count, message) => {
    const { lexicon } = setup(files, count);
    expect(await rejection(lexicon.entries("εἰμί", "1510"))).toBe(message);
  });

  it("retries a failed shard", async () => {
    const files = abbottSmithRelease(release);
    const shard = files["entries/01.json"];
    delete files["entries/01.json"];
    const { lexicon, store } = setup(files);
    expect(await rejection(lexicon.entries("εἰμί", null))).toBe("Abbott-Smith could not be loaded.");
    store.files[`/lexical/${ABBOTT_SMITH}/entries/01.json`] = JSON.stringify(shard);
    expect(ids(await lexicon.entries("εἰμί", null))).toEqual(["a00150"]);
    expect(store.requests.filter((path) => path.endsWith("index.json"))).toHaveLength(1);
  });
});

describe("paragraph looks", () => {
  it.each([
    ["1. to be", "sense"],
    ["12. of things", "sense"],
    ["99.", "sense"],
    ["100. beyond", "plain"],
    ["01. zero-led", "plain"],
    ["2.5 ratio", "plain"],
    ["(a) of persons", "sub-point"],
    ["(b)", "sub-point"],
    ["(ab) two letters", "plain"],
    ["(A) capital", "plain"],
    ["εἰμί, to be", "plain"],
  ])("%j is %s", (paragraph, look) => {
    expect(paragraphLook(paragraph)).toBe(look);
  });
});
