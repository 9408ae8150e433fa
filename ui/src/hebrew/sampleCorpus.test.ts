// The original-language release of the sample tree through the real loader (skipped without it).
import { describe, expect, it } from "vitest";
import { releaseProfile } from "../content/releaseProfile";
import { CORPUS_RELEASE_ID } from "./corpusRelease";
import { validEnglishReferences } from "./englishReferences";
import { sampleHas, sampleStore } from "./fixtures/sampleTree";
import { createHebrewCorpus } from "./hebrewCorpus";
import { hebrewChapterList, hebrewStudyPassage } from "./hebrewStudyInput";

describe.skipIf(!sampleHas(`corpus/${CORPUS_RELEASE_ID}`))("sample original-language release", () => {
  const corpus = createHebrewCorpus({ fetch: sampleStore().fetch, profile: releaseProfile });
  const summary = (passage: Awaited<ReturnType<typeof corpus.passageForRanges>>) =>
    passage.verses.map((verse) => `${verse.reference}<${verse.anchors.join(",")}>${verse.partial ? " partial" : ""}`);

  it("passes the manifest checks with the counts of the tree", async () => {
    const [wlc, cvul] = await Promise.all([corpus.manifest("WLC"), corpus.manifest("CVUL")]);
    expect([wlc.books.length, wlc.verseCount, wlc.direction, cvul.books.length, cvul.verseCount, cvul.language]).toEqual([39, 23213, "rtl", 73, 35809, "la"]);
  });

  it.each([
    ["PSA.3.1", "PSA.3.1", ["PSA.3.2<PSA.3.1>"], []],
    ["MAL.4.1", "MAL.4.6", ["MAL.3.19<MAL.4.1>", "MAL.3.20<MAL.4.2>", "MAL.3.21<MAL.4.3>", "MAL.3.22<MAL.4.4>", "MAL.3.23<MAL.4.5>", "MAL.3.24<MAL.4.6>"], []],
    ["JHN.1.1", "JHN.1.3", [], ["JHN.1.1", "JHN.1.2", "JHN.1.3"]],
  ])("assembles %s–%s", async (start, end, verses, missing) => {
    const passage = await corpus.passageForRanges([{ start, end }]);
    expect(summary(passage)).toEqual(verses);
    expect(passage.missing).toEqual(missing);
    expect(passage.verses.every((verse) => verse.tokens.length > 0)).toBe(true);
  });

  it("marks Psalm 13:6 as a partial relationship", async () => {
    const passage = await corpus.passageForRanges([{ start: "PSA.13.6", end: "PSA.13.6" }]);
    expect(passage.verses.length).toBeGreaterThan(0);
    expect(passage.verses.every((verse) => verse.partial && verse.anchors.includes("PSA.13.6"))).toBe(true);
  });

  it("drops the catalogue's malformed 1KI.22.43!b: WLC 1 Kings 22:44 has no reading context", async () => {
    const kings = await corpus.book("WLC", "1KI");
    const verse = kings.chapters[21]!.verses.find((entry) => entry.verse === 44)!;
    expect(verse.englishReferences.map((entry) => entry.reference)).toContain("1KI.22.43!b");
    expect(validEnglishReferences(verse)).toEqual([]);
  });

  it("assembles a source chapter with the heading verse and its tokens", async () => {
    const passage = await corpus.passageForChapter("PSA", 3);
    expect(passage.verses).toHaveLength(9);
    expect(passage.verses[0]).toMatchObject({ reference: "PSA.3.1", anchors: [], partial: false, englishReferences: [] });
  });

  it.each([
    ["WLC", "בראשית", "GEN.1.1"],
    ["CVUL", "IN PRINCIPIO", "GEN.1.1"],
  ] as const)("searches %s for %s", async (edition, query, first) => {
    const hits = await corpus.search(edition, query);
    expect(`${hits[0]!.book}.${hits[0]!.chapter}.${hits[0]!.verse}`).toBe(first);
  });
});

describe.skipIf(!sampleHas(`corpus/${CORPUS_RELEASE_ID}`))("the Hebrew mode's chapter list on the sample", () => {
  const corpus = createHebrewCorpus({ fetch: sampleStore().fetch, profile: releaseProfile });

  it.each([
    ["MAL", 3],
    ["JOL", 4],
    ["PSA", 150],
    ["JHN", 0],
  ])("%s has %i WLC chapters", async (book, count) => {
    expect(await hebrewChapterList(corpus, book)).toHaveLength(count);
  });

  it("assembles a chosen source chapter", async () => {
    const passage = await hebrewStudyPassage(corpus, { kind: "chapter", book: "MAL", chapter: 3 });
    expect(passage.verses.at(-1)!.reference).toBe("MAL.3.24");
  });
});
