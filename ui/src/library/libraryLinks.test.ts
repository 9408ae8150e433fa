import { describe, expect, test } from "vitest";
import { isPlainClick, libraryLinkMove, type LinkMove } from "./libraryLinks";

const here = new URL("http://127.0.0.1:4000/library?view=lexicon&q=x");

describe("libraryLinkMove", () => {
  test.each<[string, LinkMove]>([
    ["/library?view=articles", { kind: "in-page", address: "/library?view=articles" }],
    ["/library", { kind: "in-page", address: "/library" }],
    ["?view=overview#top", { kind: "in-page", address: "/library?view=overview" }],
    ["#library-results", { kind: "default" }],
    ["/read/JHN/3?translation=BSB", { kind: "page-load", address: "/read/JHN/3?translation=BSB" }],
    ["/about/sources#n1904", { kind: "page-load", address: "/about/sources#n1904" }],
    ["https://www.calvenor.invalid/studies/abba/", { kind: "default" }],
    ["mailto:someone@example.org", { kind: "default" }],
    ["http://[bad", { kind: "default" }],
  ])("%s", (href, move) => {
    expect(libraryLinkMove(href, here)).toEqual(move);
  });
});

test.each([
  [{}, true],
  [{ button: 1 }, false],
  [{ metaKey: true }, false],
  [{ ctrlKey: true }, false],
  [{ shiftKey: true }, false],
  [{ altKey: true }, false],
])("click %j is plain: %s", (changes, plain) => {
  expect(isPlainClick({ button: 0, metaKey: false, ctrlKey: false, shiftKey: false, altKey: false, ...changes })).toBe(plain);
});
