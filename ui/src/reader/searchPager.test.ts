import { describe, expect, it } from "vitest";
import { searchPager } from "./searchPager";

describe("search pager", () => {
  it.each([
    [1, 0, { page: 1, pages: 1, previous: null, next: null }],
    [1, 20, { page: 1, pages: 1, previous: null, next: null }],
    [1, 21, { page: 1, pages: 2, previous: null, next: 2 }],
    [2, 25, { page: 2, pages: 2, previous: 1, next: null }],
    [3, 100, { page: 3, pages: 5, previous: 2, next: 4 }],
  ])("page %i of %i hits", (page, total, expected) => {
    expect(searchPager(page, total)).toEqual(expected);
  });
});
