import { describe, expect, it } from "vitest";
import { classifyArticleLink } from "./articleLinks";
import { checkArticleFile, checkStudyIndex, replaceCollection, type StudyArticle } from "./studyArticles";
import { accessLine, wordStudyDescription } from "./studyTexts";

const SHA = "a".repeat(64);
const release = { releaseId: "qv-studies-2026-11-07-v9", language: "Greek", count: 2 } as const;
const entry = (slug: string) => ({ slug, title: slug, url: `https://site.test/qv/${slug}/`, contentSha256: SHA });
const index = (changes: Record<string, unknown> = {}) => ({ schemaVersion: 2, releaseId: release.releaseId, articles: [entry("agape"), entry("logos")], ...changes });

describe("study index checks", () => {
  it.each([
    ["another release", { releaseId: "qv-studies-2026-01-01-v1" }],
    ["schema version 1", { schemaVersion: 1 }],
    ["one article short", { articles: [entry("agape")] }],
    ["an unsafe slug", { articles: [entry("agape"), entry("../logos")] }],
  ])("refuses %s", (_case, changes) => {
    expect(() => checkStudyIndex(index(changes), release)).toThrow();
  });

  it("accepts the release's articles as Greek ones of its collection", () => {
    const articles = checkStudyIndex(index(), release);
    expect(articles.map((article) => [article.slug, article.collection, article.language])).toEqual([
      ["agape", release.releaseId, "Greek"],
      ["logos", release.releaseId, "Greek"],
    ]);
  });

  it("replaces the earlier articles of the same collection only", () => {
    const [agape, logos] = checkStudyIndex(index(), release) as [StudyArticle, StudyArticle];
    const hebrew = { ...agape, collection: "hebrew-studies-2026-11-07-v5", language: "Hebrew" as const };
    expect(replaceCollection([agape, hebrew], release.releaseId, [logos])).toEqual([hebrew, logos]);
  });
});

describe("article file checks", () => {
  const wanted = { collection: release.releaseId, slug: "agape", contentSha256: SHA };
  const file = (article: Record<string, unknown> = {}, outer: Record<string, unknown> = {}) => ({ schemaVersion: 2, releaseId: release.releaseId, article: { slug: "agape", contentSha256: SHA, markdown: "# Love", ...article }, ...outer });

  it("gives the Markdown of a matching file", () => {
    expect(checkArticleFile(file(), wanted)).toBe("# Love");
  });

  it.each([
    ["a differing digest", file({ contentSha256: "b".repeat(64) })],
    ["another slug", file({ slug: "logos" })],
    ["no text", file({ markdown: 3 })],
    ["another release", file({}, { releaseId: "hebrew-studies-2026-11-07-v5" })],
    ["schema version 1", file({}, { schemaVersion: 1 })],
  ])("refuses %s", (_case, document) => {
    expect(() => checkArticleFile(document, wanted)).toThrow("This article could not be loaded.");
  });
});

describe("access lines", () => {
  it.each([
    [true, true, "Calvenor commentary · Available offline"],
    [true, false, "Calvenor commentary · Read here"],
    [false, true, "Calvenor commentary · Website · internet required"],
    [false, false, "Calvenor commentary · Opens on calvenor.invalid"],
  ])("found %s, offline %s", (found, offline, line) => {
    expect(accessLine(found, offline)).toBe(line);
  });

  it("says when the Greek studies are not installed, and adds the offline sentence otherwise", () => {
    expect(wordStudyDescription(null, true)).toBe("Authored Calvenor word studies are not installed in this build.");
    expect(wordStudyDescription(320, true)).toMatch(/^Greek word associations .*All 320 approved Greek articles open here.* website links require internet access\.$/);
    expect(wordStudyDescription(320, false)).not.toContain("internet access");
  });
});

describe("links inside an article", () => {
  const articles = checkStudyIndex(index(), release);
  const base = "https://site.test/qv/agape/";

  it.each([
    ["#a%20b", { kind: "anchor", id: "a b" }],
    ["../logos/", { kind: "article", article: articles[1] }],
    ["http://elsewhere.test/x", { kind: "outside", href: "http://elsewhere.test/x", opens: false }],
    ["https://elsewhere.test/x", { kind: "outside", href: "https://elsewhere.test/x", opens: true }],
    ["mailto:a@b.test", { kind: "outside", href: "mailto:a@b.test", opens: false }],
  ])("%s", (href, expected) => {
    expect(classifyArticleLink(href, base, articles)).toEqual(expected);
  });
});
