import { expect, test } from "vitest";
import { normalisedStartAddress } from "./startAddress";

test.each([
  ["/index.html", "?x=1", "#y", "/?x=1#y"],
  ["/index.html", "", "", "/"],
  ["", "?q", "", "/?q"],
  ["/", "?x=1", "#y", null],
  ["/read/JHN/3", "?translation=BSB", "", null],
  ["/index.htm", "", "", null],
  ["/library/index.html", "", "", null],
])("%s%s%s → %s", (path, search, hash, expected) => {
  expect(normalisedStartAddress(path, search, hash)).toBe(expected);
});
