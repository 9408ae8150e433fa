import { describe, expect, it } from "vitest";
import { foldSearchText } from "./hebrewSearch";

describe("foldSearchText", () => {
  it.each([
    ["pointed and accented", "בְּרֵאשִׁ֖ית", "בראשית"],
    ["unpointed", "בראשית", "בראשית"],
    ["word-part slash inside", "לְ/דָוִ֑ד", "לדוד"],
    ["maqaf kept, sof pasuq removed", "אֶת־הָאָֽרֶץ׃", "את־הארץ"],
    ["points and accents only", "ְׁ֑", ""],
    ["Latin case", "In Principio", "in principio"],
  ])("%s", (_case, text, folded) => {
    expect(foldSearchText(text)).toBe(folded);
  });

  it("applies no normalisation form (precomposed letters stay as typed)", () => {
    expect(foldSearchText("\uFB2A")).toBe("\uFB2A");
  });
});
