import { describe, expect, it } from "vitest";
import { stepTextSize, textSizeRem } from "./textSize";

describe("text size", () => {
  it.each([
    [21, 1, 22],
    [32, 1, 32],
    [18, -1, 18],
    [19, -1, 18],
  ] as const)("steps %i by %i to %i", (size, step, result) => {
    expect(stepTextSize(size, step)).toBe(result);
  });

  it("sets the size in rem", () => {
    expect(textSizeRem(24)).toBe("1.5rem");
  });
});
