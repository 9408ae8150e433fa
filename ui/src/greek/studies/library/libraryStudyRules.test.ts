import { describe, expect, it } from "vitest";
import { checkLemmaHits, checkLibraryArticle } from "./libraryFiles";
import { countText, definitionSummary, lemmasOfKind, studiesInCategory, studyCategories } from "./libraryStudyRules";

const SHA = "a".repeat(64);
const definition = (brief: string) => ({ strongs: "1", brief, sourceId: "x" });
const word = (lemmaId: string, articleSlugs: string[]) => ({ lemmaId, lemma: "λ", occurrenceCount: 2, firstOccurrence: { anchor: "", tokenId: "", surface: "" }, definitions: [], articleSlugs });

describe("list rules", () => {
  it("summarises one, several or no definitions", () => {
    expect([[definition("I love")], [definition("a"), definition("b")], []].map(definitionSummary)).toEqual([
      "I love",
      "Multiple source-numbered dictionary entries",
      "Dodson definition unavailable",
    ]);
  });

  it("counts with digit grouping and the singular for one", () => {
    expect([countText(1, "indexed lemma", "indexed lemmas"), countText(5400, "indexed lemma", "indexed lemmas")]).toEqual(["1 indexed lemma", "5,400 indexed lemmas"]);
  });

  it("filters lemmas with studies and studies by category; categories sorted once each", () => {
    expect(lemmasOfKind([word("a", []), word("b", ["agape"])], "with-study").map((entry) => entry.lemmaId)).toEqual(["b"]);
    expect(lemmasOfKind([word("a", []), word("b", ["agape"])], "").length).toBe(2);
    const studies = [{ category: "World" }, { category: "Love" }, { category: "World" }] as unknown as Parameters<typeof studyCategories>[0];
    expect(studyCategories(studies)).toEqual(["Love", "World"]);
    expect(studiesInCategory(studies, "World").length).toBe(2);
  });
});

describe("files against the library index", () => {
  const study = { slug: "agape", contentSha256: SHA };
  const file = (changes: Record<string, unknown> = {}, releaseId = "qv-r") => ({ releaseId, article: { slug: "agape", contentSha256: SHA, markdown: "# Love", ...changes } });

  it.each([
    ["another digest", file({ contentSha256: "b".repeat(64) })],
    ["another slug", file({ slug: "logos" })],
    ["another release", file({}, "qv-other")],
  ])("an article with %s does not match", (_case, document) => {
    expect(() => checkLibraryArticle(document, "qv-r", study)).toThrow("The article does not match the released Library index.");
  });

  it("a matching article gives its Markdown", () => {
    expect(checkLibraryArticle(file(), "qv-r", study)).toBe("# Love");
  });

  const hit = { tokenId: "t", sourceRef: "", anchor: "JHN.3.16", surface: "", text: "" };
  it.each([
    ["one hit short", { releaseId: "an-r", lemmaId: "l1", lemma: "λ", hits: [hit] }],
    ["another lemma", { releaseId: "an-r", lemmaId: "l2", lemma: "λ", hits: [hit, hit] }],
    ["another release", { releaseId: "an-x", lemmaId: "l1", lemma: "λ", hits: [hit, hit] }],
  ])("an occurrence list %s does not match", (_case, lemmaFile) => {
    expect(() => checkLemmaHits(lemmaFile, "an-r", { lemmaId: "l1", occurrenceCount: 2 })).toThrow("The occurrence list does not match the released Library index.");
  });
});
