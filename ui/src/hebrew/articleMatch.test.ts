import { describe, expect, it } from "vitest";
import { articleMatchesWord } from "./articleMatch";

const tokens = [
  { id: "t1", keys: ["H1"] },
  { id: "t2", keys: ["H2", "H9"] },
  { id: "t3", keys: ["H3"] },
  { id: "t4", keys: [] },
];

describe("articleMatchesWord", () => {
  it.each([
    ["a key of any token", { keys: ["H3"] }, undefined, true],
    ["a key of the given token", { keys: ["H9"] }, "t2", true],
    ["a key only of another token", { keys: ["H3"] }, "t1", false],
    ["a token without keys", { keys: ["H3"] }, "t4", false],
    ["a phrase in consecutive tokens", { keys: ["H7"], phraseKeys: [["H1", "H2"]] }, undefined, true],
    ["a phrase covering the given token", { keys: [], phraseKeys: [["H2", "H3"]] }, "t3", true],
    ["a phrase not covering the given token", { keys: [], phraseKeys: [["H1", "H2"]] }, "t3", false],
    ["a phrase whose keys are apart", { keys: ["H1"], phraseKeys: [["H1", "H3"]] }, undefined, false],
    ["a phrase running past the verse", { keys: [], phraseKeys: [["H3", "H4"]] }, undefined, false],
  ])("%s", (_case, article, tokenId, matches) => {
    expect(articleMatchesWord(article, tokens, tokenId)).toBe(matches);
  });
});
