import { describe, expect, test } from "vitest";
import { cleanLibraryList, type LibraryListMode } from "./libraryLists";
import type { RecentEntry } from "./storage";

const entry = (url: string, label = "John 1", detail = "Berean Standard Bible"): RecentEntry => ({
  url,
  label,
  detail,
  savedAt: 1,
});

describe("cleanLibraryList", () => {
  test.each<[string, LibraryListMode, RecentEntry[], Array<[string, string]>]>([
    [
      "dead and retired addresses go in every mode",
      "bookmark",
      [
        entry("https://example.org/read/JHN/1"),
        entry("//example.org/x"),
        entry("read/JHN/1"),
        entry("/library?view=historical"),
        entry("/library?view=confessions&q=1"),
        entry("/library?collection=krauth"),
        entry("/library?view=commentaries&resource=josephus:antiquities"),
        entry("/library?view=commentaries&resource=josephusx"),
        entry("/read/JHN/1?view=historical"),
      ],
      [
        ["/library?view=commentaries&resource=josephusx", "Berean Standard Bible"],
        ["/read/JHN/1?view=historical", "Berean Standard Bible"],
      ],
    ],
    [
      "passages keep translation and passage, sorted, and merge duplicates",
      "passage",
      [
        entry("/read/JHN/1?translation=BSB&panel=greek&passage=JHN.1.1"),
        entry("/read/JHN/1?passage=JHN.1.1&translation=BSB&unit=7", "other label"),
        entry("/read/JHN/2?verses=3"),
      ],
      [
        ["/read/JHN/1?passage=JHN.1.1&translation=BSB", "Berean Standard Bible"],
        ["/read/JHN/2", "Berean Standard Bible"],
      ],
    ],
    [
      "studies drop unit and comparisonLayout and describe their panel",
      "study",
      [
        entry("/read/JHN/1?translation=BSB&passage=JHN.1.1&panel=connections"),
        entry("/read/JHN/1?panel=connections&connectionView=greek"),
        entry("/read/JHN/1?panel=connections&connectionView=english"),
        entry("/read/JHN/1?panel=greek&unit=4"),
        entry("/read/JHN/1?panel=compare&compareEditions=BSB,N1904&comparisonLayout=comfortable"),
        entry("/read/JHN/1?panel=compare"),
        entry("/read/JHN/1?panel=commentary"),
        entry("/read/JHN/1?panel=notes"),
        entry("/read/JHN/1?panel=background", "John 1", ""),
      ],
      [
        [
          "/read/JHN/1?connectionView=both&panel=connections&passage=JHN.1.1&translation=BSB",
          "Connections · English and Greek · Berean Standard Bible",
        ],
        ["/read/JHN/1?connectionView=greek&panel=connections", "Connections · Greek · Berean Standard Bible"],
        ["/read/JHN/1?connectionView=english&panel=connections", "Connections · English · Berean Standard Bible"],
        ["/read/JHN/1?panel=greek", "Greek exploration · Berean Standard Bible"],
        ["/read/JHN/1?compareEditions=BSB%2CN1904&panel=compare", "Edition comparison · BSB / N1904 · Berean Standard Bible"],
        ["/read/JHN/1?panel=compare", "Edition comparison · All editions · Berean Standard Bible"],
        ["/read/JHN/1?panel=commentary", "Historical commentary · Berean Standard Bible"],
        ["/read/JHN/1?panel=notes", "Publisher-note study · Berean Standard Bible"],
        ["/read/JHN/1?panel=background", ""],
      ],
    ],
    [
      "study duplicates need the same address and label",
      "study",
      [
        entry("/read/JHN/1?panel=greek&unit=1", "John 1:1"),
        entry("/read/JHN/1?unit=2&panel=greek", "John 1:1"),
        entry("/read/JHN/1?panel=greek", "John 1:2"),
      ],
      [
        ["/read/JHN/1?panel=greek", "Greek exploration · Berean Standard Bible"],
        ["/read/JHN/1?panel=greek", "Greek exploration · Berean Standard Bible"],
      ],
    ],
  ])("%s", (_name, mode, entries, expected) => {
    expect(cleanLibraryList(entries, mode).map((item) => [item.url, item.detail])).toEqual(expected);
  });
});
