import { describe, expect, it } from "vitest";
import { highlightMatches } from "./searchHighlight";

const marked = (text: string, query: string) =>
  highlightMatches(text, query)
    .map((piece) => (piece.match ? `[${piece.text}]` : piece.text))
    .join("");

describe("search highlighting", () => {
  it.each([
    ["For God so loved the world", "god world", "For [God] so loved the [world]"],
    ["Godly grace; God’s grace.", "grace", "Godly [grace]; God’s [grace]."],
    ["In the beginning was the Word, in the beginning", '"in the beginning"', "[In the beginning] was the Word, [in the beginning]"],
    ["aaaa", '"aa"', "[aa][aa]"],
    ["Nothing here", "grace", "Nothing here"],
    ["  grace  ", "  GRACE ", "  [grace]  "],
    ["ΣΟΦΊΑ and σοφία", "σοφία", "[ΣΟΦΊΑ] and [σοφία]"],
  ])("%s / %s", (text, query, expected) => {
    expect(marked(text, query)).toBe(expected);
  });

  it("keeps a character whose lower-case form is longer whole", () => {
    // "İ" lower-cases to two code units; the match must map back to the one original character.
    expect(marked("XİY", '"i̇y"')).toBe("X[İY]");
  });

  it("gives back the whole text", () => {
    const text = "He said, “Grace and peace.”";
    expect(highlightMatches(text, "peace grace").map((p) => p.text).join("")).toBe(text);
  });
});
