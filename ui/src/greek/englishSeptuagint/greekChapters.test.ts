import { describe, expect, test } from "vitest";
import { greekChaptersOf, greekContextRefs, lxx2012ChaptersOf, type GreekBookRow } from "./greekChapters";

describe("greekChaptersOf", () => {
  test.each([
    ["NEH", 1, [11]],
    ["NEH", 13, [23]],
    ["PRO", 24, [24]],
    ["PRO", 25, [32]],
    ["PRO", 29, [36]],
    ["PRO", 30, [30]],
    ["JER", 8, [8]],
    ["JER", 9, [8, 9]],
    ["JER", 26, [25, 26]],
    ["S3Y", 1, [3]],
    ["MAN", 1, [12]],
    ["JOL", 1, [1]],
    ["JOL", 2, [2, 3]],
    ["JOL", 3, [4]],
    ["MAL", 3, [3]],
    ["MAL", 4, [3]],
    ["DAN", 3, [3, 4]],
    ["DAN", 4, [4]],
    ["GEN", 37, [37]],
    ["PSA", 23, [23]],
    ["TOB", 2, [2]],
  ])("%s %i → %j", (code, chapter, greek) => {
    expect(greekChaptersOf(code, chapter)).toEqual(greek);
  });
});

const BOOKS: readonly GreekBookRow[] = [
  { code: "NEH", greekBook: "2-esdras", chapters: [1, 2, 13] },
  { code: "EZR", greekBook: "2-esdras", chapters: [1, 10] },
  { code: "DAN", greekBook: "daniel-theodotion", chapters: [1, 2, 3, 4] },
  { code: "S3Y", greekBook: "daniel-theodotion", chapters: [1] },
  { code: "TOB", greekBook: "tobit", chapters: [1, 2] },
  { code: "JOS", greekBook: "joshua-vaticanus-b", chapters: [1, 2] },
  { code: "JDG", greekBook: "judges", chapters: [1] },
  { code: "SUS", greekBook: "susanna-theodotion", chapters: [1] },
  { code: "JOL", greekBook: "joel", chapters: [1, 2, 3] },
];

describe("lxx2012ChaptersOf", () => {
  test.each([
    ["daniel-theodotion/3:24", [["DAN", 3], ["S3Y", 1]]],
    ["daniel/3:5", [["DAN", 3], ["S3Y", 1]]],
    ["daniel-theodotion/4:1", [["DAN", 3], ["DAN", 4]]],
    ["tobit-sinaiticus/2:1", [["TOB", 2]]],
    ["joshua/2:1", [["JOS", 2]]],
    ["judges-vaticanus-b/1:1", [["JDG", 1]]],
    ["susanna/1:1", [["SUS", 1]]],
    ["2-esdras/11:1", [["NEH", 1]]],
    ["2-esdras/1:1", [["EZR", 1]]],
    ["joel/3:1", [["JOL", 2]]],
    ["joel/4:1", [["JOL", 3]]],
    ["tobit/0:1", []],
    ["tobit/1a:1", []],
    ["wisdom/1:1", []],
    ["no reference", []],
  ])("%s → %j", (sourceRef, links) => {
    expect(lxx2012ChaptersOf(BOOKS, sourceRef)).toEqual(links.map(([book, chapter]) => ({ book, chapter })));
  });
});

const refs = (...list: string[]) => list.map((sourceRef) => ({ sourceRef }));

describe("greekContextRefs", () => {
  test("Jeremiah 9 takes 8:23 and all of chapter 9, never a lettered label", () => {
    const verses = refs("jeremiah-lxx/8:22", "jeremiah-lxx/8:23", "jeremiah-lxx/8:23a", "jeremiah-lxx/9:1", "jeremiah-lxx/9:1a", "jeremiah-lxx/9:25", "jeremiah-lxx/10:1");
    expect(greekContextRefs("JER", 9, verses)).toEqual(["jeremiah-lxx/8:23", "jeremiah-lxx/9:1", "jeremiah-lxx/9:1a", "jeremiah-lxx/9:25"]);
  });

  test("Jeremiah 26 takes 25:20 and all of chapter 26", () => {
    expect(greekContextRefs("JER", 26, refs("jeremiah-lxx/25:19", "jeremiah-lxx/25:20", "jeremiah-lxx/26:1"))).toEqual(["jeremiah-lxx/25:20", "jeremiah-lxx/26:1"]);
  });

  test("the Prayer of Azariah takes Theodotion Daniel 3:24 to 3:90 only", () => {
    const verses = refs("daniel-theodotion/3:23", "daniel-theodotion/3:24", "daniel-theodotion/3:90", "daniel-theodotion/3:91", "daniel-theodotion/4:1");
    expect(greekContextRefs("S3Y", 1, verses)).toEqual(["daniel-theodotion/3:24", "daniel-theodotion/3:90"]);
  });

  test.each([
    ["NEH", 1, refs("2-esdras/10:44", "2-esdras/11:1", "2-esdras/11:11"), ["2-esdras/11:1", "2-esdras/11:11"]],
    ["JOL", 2, refs("joel/1:1", "joel/2:1", "joel/3:5", "joel/4:1"), ["joel/2:1", "joel/3:5"]],
    ["JOL", 1, refs("joel/1:1", "joel/2:1"), ["joel/1:1"]],
    ["MAN", 1, refs("odes/11:1", "odes/12:1", "odes/12:15"), ["odes/12:1", "odes/12:15"]],
    ["TOB", 1, refs("tobit/0:1", "tobit/1:1"), ["tobit/1:1"]],
  ])("%s %i", (code, chapter, verses, expected) => {
    expect(greekContextRefs(code, chapter, verses)).toEqual(expected);
  });
});
