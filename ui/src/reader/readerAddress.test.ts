import { describe, expect, it } from "vitest";
import {
  chapterAddress,
  packetAddress,
  panelAddress,
  parallelsAddress,
  parseReaderAddress,
  parseReaderPath,
  searchAddress,
  stripLectionaryPanel,
  withoutPanel,
} from "./readerAddress";

describe("reader address", () => {
  it.each([
    ["/", { kind: "home" }],
    ["/read/JHN/3", { kind: "chapter", book: "JHN", chapter: 3 }],
    ["/read/1CO/13", { kind: "chapter", book: "1CO", chapter: 13 }],
    ["/read/JHN/22", { kind: "chapter", book: "JHN", chapter: 22 }],
    ["/read/jhn/1", { kind: "invalid" }],
    ["/read/JHN/1/", { kind: "invalid" }],
    ["/read/JOHN/1", { kind: "invalid" }],
    ["/read/JHN/x", { kind: "invalid" }],
    ["/search", { kind: "search" }],
    ["/about/sources", { kind: "sources" }],
    ["/connections", { kind: "connections" }],
    ["/greek", { kind: "research" }],
    ["/elsewhere", { kind: "invalid" }],
  ])("path %s", (path, expected) => {
    expect(parseReaderPath(path)).toEqual(expected);
  });

  it("reads the query with its defaults", () => {
    expect(parseReaderAddress("/search", "")).toMatchObject({
      translation: "BSB",
      passage: null,
      verses: null,
      panel: null,
      q: "",
      book: "",
      page: 1,
    });
    expect(parseReaderAddress("/read/JHN/3", "?translation=MSB&verses=16-18&panel=greek&unit=u1")).toMatchObject({
      translation: "MSB",
      verses: "16-18",
      panel: "greek",
      unit: "u1",
    });
  });

  it.each([
    ["?panel=lectionary", null],
    ["?panel=unknown", null],
    ["?panel=background", "background"],
  ])("panel %s", (search, panel) => {
    expect(parseReaderAddress("/read/JHN/3", search).panel).toBe(panel);
  });

  it.each([
    ["?page=3", 3],
    ["?page=x", 1],
    ["?page=", 1],
  ])("search page %s", (search, page) => {
    expect(parseReaderAddress("/search", search).page).toBe(page);
  });

  it("strips the lectionary panel and its parameters", () => {
    expect(
      stripLectionaryPanel("/read/JHN/3", "?translation=BSB&panel=lectionary&lectionarySeries=one-year&lectionaryYear=A&lectionaryPage=2&lectionaryObservance=x"),
    ).toBe("/read/JHN/3?translation=BSB");
    expect(stripLectionaryPanel("/read/JHN/3", "?panel=greek")).toBeNull();
  });

  it("removes the panel and its word parameters", () => {
    expect(withoutPanel("/read/JHN/3", "?translation=BSB&passage=JHN.3.16&panel=greek&token=4&hebrewToken=2&unit=u")).toBe(
      "/read/JHN/3?translation=BSB&passage=JHN.3.16",
    );
  });

  it("builds the addresses the reader opens", () => {
    const ranges = [{ start: "JHN.3.16", end: "JHN.3.18" }, { start: "JHN.4.1", end: "JHN.4.1" }];
    expect(chapterAddress("MAL", 4, "BSB")).toBe("/read/MAL/4?translation=BSB");
    expect(searchAddress('"in the beginning"', "BSB")).toBe("/search?q=%22in+the+beginning%22&translation=BSB&book=&page=1");
    expect(parallelsAddress(ranges, "BSB")).toBe("/library?view=parallels&passage=JHN.3.16-JHN.3.18%3BJHN.4.1&parallelEdition=BSB");
    expect(packetAddress(ranges, "MSB")).toBe("/library?view=packets&passage=JHN.3.16-JHN.3.18%3BJHN.4.1&packetEdition=MSB");
    expect(panelAddress("/read/JHN/3?translation=BSB&passage=JHN.3.16", "notes", "candidate 1")).toBe(
      "/read/JHN/3?translation=BSB&passage=JHN.3.16&panel=notes&unit=candidate%201",
    );
  });
});
