import { describe, expect, it } from "vitest";
import { chapterSteps } from "./chapterSteps";

const chapter = (book: string, chapter: number, last: number) => [{ start: `${book}.${chapter}.1`, end: `${book}.${chapter}.${last}` }];

describe("chapter steps", () => {
  it.each([
    ["Matthew 1 in a Greek edition", chapter("MAT", 1, 25), "N1904", false, "/read/MAL/4?translation=BSB", "/read/MAT/2?translation=N1904"],
    ["Matthew 1 in MSB", chapter("MAT", 1, 25), "MSB", true, "/read/MAL/4?translation=MSB", "/read/MAT/2?translation=MSB"],
    ["Genesis 1", chapter("GEN", 1, 31), "BSB", true, null, "/read/GEN/2?translation=BSB"],
    ["Revelation 22", chapter("REV", 22, 21), "BSB", true, "/read/REV/21?translation=BSB", null],
    ["a passage across chapters", [{ start: "JHN.3.16", end: "JHN.4.2" }], "YLT", true, "/read/JHN/2?translation=YLT", "/read/JHN/5?translation=YLT"],
  ])("%s", (_, ranges, edition, readsOt, previous, next) => {
    expect(chapterSteps(ranges, edition, readsOt)).toEqual({ previous, next });
  });
});
