import { describe, expect, it } from "vitest";
import { isReaderPageLoad } from "./useFocusFlagOnLinks";

describe("links that load a reader page", () => {
  const current = new URL("http://app.test/read/JHN/3?translation=BSB");
  it.each([
    ["/read/JHN/4?translation=BSB", true],
    ["/read/JHN/3?translation=MSB", true],
    ["/about/sources?translation=BSB", true],
    ["/library", false],
    ["#reading", false],
    ["/read/JHN/3?translation=BSB#JHN.3.note.1", false],
    ["https://example.org/", false],
  ])("%s", (href, expected) => {
    expect(isReaderPageLoad(href, current)).toBe(expected);
  });
});
