import { describe, expect, it } from "vitest";
import { typedInputAction } from "./typedInput";

describe("typed input", () => {
  it.each([
    ["   ", { kind: "none" }],
    ["John 3:16", { kind: "open", address: "/read/JHN/3?translation=MSB&passage=JHN.3.16" }],
    ["grace", { kind: "open", address: "/search?q=grace&translation=MSB&book=&page=1" }],
    ["John 99", { kind: "error", message: "Unknown chapter." }],
    ["Romans 3:40", { kind: "error", message: "That chapter or verse is outside the Bible reference registry." }],
    ['"in the beginning"', { kind: "open", address: "/search?q=%22in+the+beginning%22&translation=MSB&book=&page=1" }],
    ['"Psalm 23"', { kind: "open", address: "/search?q=%22Psalm+23%22&translation=MSB&book=&page=1" }],
  ])("%j", (input, action) => {
    expect(typedInputAction(input, "MSB")).toEqual(action);
  });
});
