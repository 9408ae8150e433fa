// Gloss loading and resolution on a fixture release built from the sample's Ruth 1.
import { describe, expect, it } from "vitest";
import { releaseProfile } from "../content/releaseProfile";
import { memoryStore } from "../content/testStore";
import { createGlossLoader, glossesForVerses, GLOSS_MESSAGES, shortGloss, sourceNotation } from "./contextualGlosses";
import { glossRelease, ruthAnalysis, ruthGlossChapter } from "./fixtures/ruthGlosses";
import { sampleHas } from "./fixtures/sampleTree";

const verseRequest = (verse: number) => ({ reference: `RUT.1.${verse}`, tokens: ruthAnalysis().verses.find((entry) => entry.verse === verse)!.tokens });

function loaderFor(chapter: ReturnType<typeof ruthGlossChapter>, options?: Parameters<typeof glossRelease>[1]) {
  const { files, profile } = glossRelease(chapter, options);
  const store = memoryStore(files);
  return { loader: createGlossLoader({ fetch: store.fetch, profile }), requests: store.requests };
}

describe("short gloss and source notation", () => {
  it.each([
    [[{ text: "וַ", gloss: "and" }, { text: "יְהִי", gloss: "it.was" }], "and · it was", "and · it.was"],
    [[{ text: "הַ", gloss: "" }, { text: "מֶּלֶךְ", gloss: "[the].king" }], "— · [the] king", "— · [the].king"],
  ])("%j", (parts, short, notation) => {
    expect(shortGloss(parts)).toBe(short);
    expect(sourceNotation(parts)).toBe(notation);
  });
});

describe.skipIf(!sampleHas("corpus/original-languages-2026-10-09-v1/analysis/RUT/1.json"))("contextual glosses of Ruth 1", () => {
  it("resolves every token of the passage with its parts", async () => {
    const chapter = ruthGlossChapter();
    const firstWord = chapter.verses[0]!.tokens[0] as { parts: Array<{ gloss: string }> };
    firstWord.parts[0]!.gloss = "and";
    firstWord.parts[1]!.gloss = "it.was";
    const { loader } = loaderFor(chapter);
    const rows = await glossesForVerses(loader, [verseRequest(1), verseRequest(2)]);
    const first = ruthAnalysis().verses[0]!.tokens[0]!;
    expect(rows.size).toBe(verseRequest(1).tokens.length + verseRequest(2).tokens.length);
    expect(shortGloss(rows.get(first.id)!.parts)).toBe("and · it was");
  });

  const edit = (change: (chapter: ReturnType<typeof ruthGlossChapter>) => void) => {
    const chapter = ruthGlossChapter();
    change(chapter);
    return chapter;
  };
  type Token = { id: string; surface: string; parts: Array<{ text: string; gloss: unknown }> };
  const token = (chapter: ReturnType<typeof ruthGlossChapter>, index: number) => chapter.verses[0]!.tokens[index] as Token;

  it.each([
    ["every part blank", (c: ReturnType<typeof ruthGlossChapter>) => token(c, 1).parts.forEach((part) => (part.gloss = "")), "blank"],
    ["one part blank among glossed ones", (c: ReturnType<typeof ruthGlossChapter>) => (token(c, 0).parts[0]!.gloss = ""), "matched"],
  ])("%s", async (_case, change, status) => {
    const chapter = edit(change);
    const rows = await glossesForVerses(loaderFor(chapter).loader, [verseRequest(1)]);
    const index = status === "blank" ? 1 : 0;
    expect(rows.get(token(chapter, index).id)!.status).toBe(status);
  });

  it("gives every word of an unmatched verse the unmatched row", async () => {
    const chapter = edit((c) => Object.assign(c.verses[1]!, { status: "unmatched", tokens: [] }));
    const rows = await glossesForVerses(loaderFor(chapter).loader, [verseRequest(2)]);
    expect(new Set([...rows.values()].map((row) => row.status))).toEqual(new Set(["unmatched"]));
  });

  it.each([
    ["another surface", (c: ReturnType<typeof ruthGlossChapter>) => (token(c, 2).surface = "x"), GLOSS_MESSAGES.token],
    ["parts that do not spell the word", (c: ReturnType<typeof ruthGlossChapter>) => (token(c, 2).parts[0]!.text = "x"), GLOSS_MESSAGES.token],
    ["a gloss that is not text", (c: ReturnType<typeof ruthGlossChapter>) => (token(c, 2).parts[0]!.gloss = 3), GLOSS_MESSAGES.token],
    ["a token fewer", (c: ReturnType<typeof ruthGlossChapter>) => c.verses[0]!.tokens.pop(), GLOSS_MESSAGES.inventory],
    ["a repeated token id", (c: ReturnType<typeof ruthGlossChapter>) => (token(c, 1).id = token(c, 0).id), GLOSS_MESSAGES.inventory],
    ["the verse twice", (c: ReturnType<typeof ruthGlossChapter>) => c.verses.push(c.verses[0]!), GLOSS_MESSAGES.verse],
  ])("fails the whole request on %s", async (_case, change, message) => {
    const { loader } = loaderFor(edit(change));
    await expect(glossesForVerses(loader, [verseRequest(1), verseRequest(2)])).rejects.toThrow(message);
  });

  it("refuses a chapter altered by one byte, and again when retried", async () => {
    const { loader, requests } = loaderFor(ruthGlossChapter(), { alterChapterBytes: (text) => text.replace('"w1.0"', '"w1.1"') });
    await expect(loader.chapter("RUT", 1)).rejects.toThrow(GLOSS_MESSAGES.integrity);
    await expect(loader.chapter("RUT", 1)).rejects.toThrow(GLOSS_MESSAGES.integrity);
    expect(requests.filter((path) => path.endsWith("RUT/1.json"))).toHaveLength(2);
  });

  it.each([
    ["RUTH", 1],
    ["RUT", 0],
    ["rut", 1],
  ])("refuses the chapter %s %i without a request", async (code, chapter) => {
    const { loader, requests } = loaderFor(ruthGlossChapter());
    await expect(loader.chapter(code, chapter)).rejects.toThrow(GLOSS_MESSAGES.unknownChapter);
    expect(requests).toEqual([]);
  });

  it("names a chapter the manifest does not list", async () => {
    const { loader } = loaderFor(ruthGlossChapter());
    await expect(loader.chapter("RUT", 2)).rejects.toThrow(GLOSS_MESSAGES.unknownChapter);
  });
});

describe("glosses not installed", () => {
  it("asks for nothing when the build pins no manifest", async () => {
    const store = memoryStore({});
    const loader = createGlossLoader({ fetch: store.fetch, profile: { ...releaseProfile, digests: {} } });
    expect(loader.installed).toBe(false);
    expect(store.requests).toEqual([]);
  });
});
