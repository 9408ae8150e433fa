import { describe, expect, test } from "vitest";
import { outsideLinkAttributes } from "./linkAttributes";

describe("outsideLinkAttributes", () => {
  test.each([
    ["https://example.org/a", "opener external", { target: "_blank", rel: "external noopener noreferrer" }],
    ["  HTTP://example.org", undefined, { target: "_blank", rel: "noopener noreferrer" }],
    ["mailto:someone@example.org", "Opener", { target: "_blank", rel: "noopener noreferrer" }],
    ["TEL:+100", "noreferrer author", { target: "_blank", rel: "author noopener noreferrer" }],
    ["//cdn.example.org/x", "", { target: "_blank", rel: "noopener noreferrer" }],
    ["/read/JHN/1", undefined, {}],
    ["/read/JHN/1", "opener", { rel: "opener" }],
    ["#note-3", undefined, {}],
    ["javascript:alert(1)", undefined, {}],
  ])("%s with %j", (href, rel, expected) => {
    expect(outsideLinkAttributes(href, rel)).toEqual(expected);
  });
});
