import { describe, expect, it } from "vitest";
import { memoizedByText } from "./textMemo";

describe("memoizedByText", () => {
  it("works each value out once and starts again at its limit", () => {
    const computed: string[] = [];
    const upper = memoizedByText((text) => {
      computed.push(text);
      return text.toUpperCase();
    }, 2);
    expect(["a", "b", "a", "b", "c", "a"].map(upper)).toEqual(["A", "B", "A", "B", "C", "A"]);
    expect(computed).toEqual(["a", "b", "c", "a"]);
  });
});
