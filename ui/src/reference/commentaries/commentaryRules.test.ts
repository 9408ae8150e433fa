// Commentary rules: chapters of ranges, sections for verses, the route with its clamping, the
// address order, and the folded search with its excerpts.
import { describe, expect, it } from "vitest";
import { CHAPTERS, ROMANS_SEARCH } from "../fixtures/commentaryFixture";
import { checkCommentaryChapter } from "./commentaryFiles";
import { clampChapter, commentaryAddress, readCommentaryRoute, type CommentaryTarget } from "./commentaryRoute";
import { searchCommentary, searchCountText, searchExcerpt, sectionsForVerses } from "./commentaryRules";
import { COMMENTARY_WORKS } from "./commentaryWorks";
import { chaptersOfRanges } from "./passageChapters";

describe("chapters of ranges", () => {
  it.each([
    ["one verse", [["ROM.6.3", "ROM.6.3"]], true, [["ROM", 6, [3]]]],
    ["across chapters", [["ROM.6.22", "ROM.7.2"]], true, [["ROM", 6, [22, 23]], ["ROM", 7, [1, 2]]]],
    ["first appearance, no repeats", [["ROM.7.1", "ROM.7.2"], ["ROM.6.3", "ROM.6.3"], ["ROM.7.2", "ROM.7.3"]], true, [["ROM", 7, [1, 2, 3]], ["ROM", 6, [3]]]],
    ["Old Testament skipped unless included", [["MAL.4.6", "MAT.1.1"]], false, [["MAT", 1, [1]]]],
    ["Old Testament included", [["MAL.4.6", "MAT.1.1"]], true, [["MAL", 4, [6]], ["MAT", 1, [1]]]],
  ])("%s", (_case, ranges, includeOld, expected) => {
    const chapters = chaptersOfRanges(ranges.map(([start, end]) => ({ start: start!, end: end! })), includeOld);
    expect(chapters.map((chapter) => [chapter.book, chapter.chapter, chapter.verses])).toEqual(expected);
  });
});

describe("sections for verses", () => {
  const romans6 = checkCommentaryChapter(JSON.parse(JSON.stringify(CHAPTERS["ROM/6"])), COMMENTARY_WORKS.lenski, "ROM", 6);
  it.each([
    [[3], [3]],
    [[4, 2], [1, 3]],
    [[24], []],
    [[6, 23], [5, 23]],
  ])("verses %j", (verses, starts) => {
    expect(sectionsForVerses(romans6, verses).map((section) => section.start)).toEqual(starts);
  });
});

describe("the commentary route", () => {
  it.each([
    ["", "lenski", "", 1, "chapter"],
    ["commentary=kd", "kd", "", 1, "chapter"],
    ["commentaryBook=GEN", "kd", "GEN", 1, "chapter"],
    ["commentaryBook=ROM&commentaryChapter=99", "lenski", "ROM", 16, "chapter"],
    ["commentaryBook=ROM&commentaryChapter=x", "lenski", "ROM", 1, "chapter"],
    ["commentaryBook=ROM&commentaryChapter=6.9", "lenski", "ROM", 6, "chapter"],
    ["commentaryBook=ROM&commentaryChapter=-4", "lenski", "ROM", 1, "chapter"],
    ["commentary=kd&commentaryBook=ROM", "kd", "", 1, "chapter"],
    ["commentaryBook=XYZ", "lenski", "", 1, "chapter"],
    ["commentaryBook=ROM&commentaryView=intro", "lenski", "ROM", 1, "intro"],
    ["commentaryBook=GEN&commentaryView=intro", "kd", "GEN", 1, "chapter"],
  ])("%s", (query, work, book, chapter, page) => {
    const route = readCommentaryRoute(`?view=commentaries&${query}`);
    expect([route.work.id, route.book, route.chapter, route.page]).toEqual([work, book, chapter, page]);
  });

  it.each([
    ["12", 16, 12],
    ["", 16, 1],
    ["1e3", 16, 16],
  ])("chapter %j of %i", (text, chapters, expected) => {
    expect(clampChapter(text, chapters)).toBe(expected);
  });

  it.each<[CommentaryTarget, string]>([
    [{}, "/library?view=commentaries"],
    [{ work: "kd" }, "/library?view=commentaries&commentary=kd"],
    [{ book: "GEN", chapter: 3 }, "/library?view=commentaries&commentary=kd&commentaryBook=GEN&commentaryChapter=3"],
    [{ book: "ROM", chapter: 1, page: "intro", paragraph: 4 }, "/library?view=commentaries&commentaryBook=ROM&commentaryChapter=1&commentaryView=intro&commentaryParagraph=4"],
  ])("address %j", (target, address) => {
    expect(commentaryAddress(target)).toBe(address);
  });
});

describe("the per-book search", () => {
  it("folds accents on both sides and keeps the first 100", () => {
    const result = searchCommentary(ROMANS_SEARCH.rows, "  BAPTIZED ");
    expect(result.count).toBe(150);
    expect(result.hits).toHaveLength(100);
    expect(searchCountText(result.count)).toBe("150 matching paragraphs · showing the first 100");
    expect(searchCountText(3)).toBe("3 matching paragraphs");
  });

  it.each([
    ["a match near the start keeps the start", "ab baptizéd cd", 3, "ab baptizéd cd…"],
    ["80 characters before the match", `${"y".repeat(100)}Noëmi${"z".repeat(400)}`, 100, `${"y".repeat(80)}Noëmi${"z".repeat(265)}…`],
  ])("%s", (_case, text, foldedMatch, excerpt) => {
    expect(searchExcerpt(text, foldedMatch)).toBe(excerpt);
  });

  it("places the excerpt by the folded text when folding changes lengths", () => {
    // Each "é" here is two characters of the text and one of the folded text.
    const text = `${"e\u0301".repeat(90)}Noemi`;
    expect(searchExcerpt(text, 90)).toBe(`${"e\u0301".repeat(40)}Noemi…`);
  });
});
