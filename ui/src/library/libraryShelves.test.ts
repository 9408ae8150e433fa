import { describe, expect, test } from "vitest";
import type { RecentEntry } from "../shell/storage";
import { libraryShelves, type StoredLibraryLists } from "./libraryShelves";

const entry = (url: string, label = url, detail = ""): RecentEntry => ({ url, label, detail, savedAt: 1 });
const many = (prefix: string, count: number) => Array.from({ length: count }, (_, index) => entry(`${prefix}${index + 1}`));

const titles = (lists: Partial<StoredLibraryLists>) =>
  libraryShelves({ passages: [], studies: [], bookmarks: [], ...lists }).map((shelf) => [shelf.title, shelf.entries.map((item) => item.url)]);

describe("the Recent and saved shelves", () => {
  test("nothing stored: no shelves", () => {
    expect(titles({})).toEqual([]);
  });

  test("four passages, four studies and six bookmarks at most, in stored order", () => {
    expect(titles({ passages: many("/read/JHN/", 8), studies: many("/read/ROM/", 8), bookmarks: many("/library?view=lexicon&page=", 30) })).toEqual([
      ["Continue reading", ["/read/JHN/1", "/read/JHN/2", "/read/JHN/3", "/read/JHN/4"]],
      ["Recently studied", ["/read/ROM/1", "/read/ROM/2", "/read/ROM/3", "/read/ROM/4"]],
      ["Bookmarks", ["1", "2", "3", "4", "5", "6"].map((page) => `/library?view=lexicon&page=${page}`)],
    ]);
  });

  test("retired and dead bookmarks are left out before counting; an emptied shelf goes", () => {
    const bookmarks = [
      entry("/library?view=historical"),
      entry("https://example.org/"),
      entry("/library?view=commentaries&resource=walther:1"),
      ...many("/library?view=articles&article=", 7),
    ];
    expect(titles({ bookmarks })[0]?.[1]).toEqual(["1", "2", "3", "4", "5", "6"].map((slug) => `/library?view=articles&article=${slug}`));
    expect(titles({ bookmarks: [entry("/library?view=confessions")] })).toEqual([]);
  });

  test("passages keep only edition and passage; studies gain their panel description", () => {
    const shelves = libraryShelves({
      passages: [entry("/read/JHN/3?translation=BSB&passage=JHN.3.16&panel=greek", "John 3:16", "BSB")],
      studies: [entry("/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=connections", "John 1:1", "BSB")],
      bookmarks: [],
    });
    expect(shelves.map((shelf) => shelf.entries.map((item) => [item.url, item.detail]))).toEqual([
      [["/read/JHN/3?passage=JHN.3.16&translation=BSB", "BSB"]],
      [["/read/JHN/1?connectionView=both&panel=connections&passage=JHN.1.1&translation=BSB", "Connections · English and Greek · BSB"]],
    ]);
  });
});
