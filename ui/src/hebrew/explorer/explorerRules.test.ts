// The Hebrew collection's rules: folding, the explorer and study searches, study order, the
// address parameters and where a study's links lead.
import { describe, expect, it } from "vitest";
import { PUBLISHER_WEBSITE } from "../../shell/publisher";
import type { HebrewStudyArticle, LemmaIndexRow } from "../corpusDocuments";
import type { LexiconIndexRow } from "../hebrewLexicon";
import { explorerHomeAddress, readHebrewRoute, studyListQuery, withParameters } from "./explorerRoute";
import { ExplorerIndex, foldExplorerText, keptStudies, shortGloss } from "./explorerSearch";
import { studyLink } from "./studyLinks";

describe("foldExplorerText", () => {
  it.each([
    ["pointed and accented", "בְּרֵאשִׁ֖ית", "בראשית"],
    ["unpointed", "בראשית", "בראשית"],
    ["a word-part slash", "לְ/דָוִ֑ד", "לדוד"],
    ["a precomposed pointed letter", "\uFB2Aלום", "שלום"],
    ["transliteration marks and case", "RĒʾŠÎT", "reʾsit"],
  ])("%s", (_case, text, folded) => {
    expect(foldExplorerText(text)).toBe(folded);
  });
});

const lemma = (key: string, form: string): LemmaIndexRow => ({ key, form, count: 1, articles: [] });
const entry = (key: string, gloss: string): LexiconIndexRow => ({
  key, strong: null, lexical: null, bdb: null, headword: "עֶבֶד", transliteration: "ʿebed", gloss, language: "heb", mappingNote: "",
});
const study = (slug: string, transliteration: string, keys: string[], description = ""): HebrewStudyArticle => ({
  slug, transliteration, keys, description, headword: "חֶסֶד", author: "A. Writer",
});

describe("ExplorerIndex", () => {
  const lemmas = [lemma("A1005", "בֵּית"), lemma("H5650", "עֶ֫בֶד"), lemma("H2617a", "חֶ֫סֶד")];
  const index = new ExplorerIndex(lemmas, [study("chesed", "ḥesed", ["H2617a"], "Steadfast love")], [entry("H5650", "slave, servant")]);
  it.each([
    ["an English gloss word", "Servant", ["H5650"]],
    ["a pointed form", "בַּיִת", ["A1005"]],
    ["an unpointed form", "בית", ["A1005"]],
    ["a key", "a1005", ["A1005"]],
    ["a study's words", "steadfast", ["H2617a"]],
    ["a miss", "zzz", []],
  ])("finds rows by %s, in index order", (_case, query, keys) => {
    expect(index.search(query).map((row) => row.lemma.key)).toEqual(keys);
  });

  it("keeps every row for a blank query and works without dictionary rows", () => {
    expect(index.search("  ")).toHaveLength(3);
    expect(new ExplorerIndex(lemmas, [], null).search("servant")).toEqual([]);
  });
});

describe("keptStudies", () => {
  const studies = [study("torah", "tôrâ", ["H8451"]), study("ebed", "ebed", ["H5650"], "Servant"), study("adam", "ādām", ["H120", "H5650"])];
  it.each([
    ["every study, by transliteration", {}, ["adam", "ebed", "torah"]],
    ["a lemma page's key", { key: "H5650" }, ["adam", "ebed"]],
    ["a folded query over the keys", { query: "h8451" }, ["torah"]],
    ["a folded query over the description", { query: "SERVANT" }, ["ebed"]],
  ])("%s", (_case, filter, slugs) => {
    expect(keptStudies(studies, filter).map((kept) => kept.slug)).toEqual(slugs);
  });
});

describe("the address", () => {
  it.each([
    ["?view=hebrew&page=0", 1],
    ["?view=hebrew&page=x", 1],
    ["?view=hebrew&page=3", 3],
  ])("%s reads page %i", (query, page) => {
    expect(readHebrewRoute(query).page).toBe(page);
  });

  it("keeps a return address only when it passes the reader check", () => {
    expect(readHebrewRoute("?view=hebrew&returnTo=%2Fread%2FGEN%2F1%3Ftranslation%3DBSB").returnTo).toBe("");
    expect(readHebrewRoute("?view=hebrew&returnTo=%2Fread%2FGEN%2F1%3Ftranslation%3DWLC").returnTo).toBe("/read/GEN/1?translation=WLC");
  });

  it("builds the explorer home, a changed page and the list a study came from", () => {
    expect(explorerHomeAddress("/read/GEN/1?translation=WLC")).toBe("/library?view=hebrew&returnTo=%2Fread%2FGEN%2F1%3Ftranslation%3DWLC&words=1");
    expect(withParameters("?view=hebrew&words=1&q=x&page=4", { q: "y", page: 1 })).toBe("/library?view=hebrew&words=1&q=y");
    expect(studyListQuery("?view=hebrew&q=x&article=ebed")).toBe("view=hebrew&q=x");
  });

  it("cuts a gloss at 160 characters", () => {
    expect(shortGloss("a".repeat(160))).toBe("a".repeat(160));
    expect(shortGloss("a".repeat(161))).toBe(`${"a".repeat(160)}…`);
  });
});

describe("studyLink", () => {
  const article = `${PUBLISHER_WEBSITE}/hebrew/ebed/`;
  it.each([
    ["the site's study page", `${PUBLISHER_WEBSITE}/hebrew/hesed/`, { kind: "study", href: "/library?view=hebrew&q=x&article=hesed" }],
    ["a relative study page", "../torah/", { kind: "study", href: "/library?view=hebrew&q=x&article=torah" }],
    ["the site's other page", `${PUBLISHER_WEBSITE}/greek/agape/`, { kind: "outside", href: `${PUBLISHER_WEBSITE}/greek/agape/` }],
    ["another https link", "https://example.org/a", { kind: "outside", href: "https://example.org/a" }],
    ["an http link", "http://example.org/a", { kind: "plain", href: "http://example.org/a" }],
    ["another scheme", "mailto:x@example.org", { kind: "plain", href: "mailto:x@example.org" }],
    ["an in-page anchor", "#notes", { kind: "anchor", href: "#notes" }],
  ])("%s", (_case, href, link) => {
    expect(studyLink(href, article, "view=hebrew&q=x")).toEqual(link);
  });
});
