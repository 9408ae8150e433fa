// @vitest-environment jsdom
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, test } from "vitest";
import { DEFAULT_ROUTE } from "./libraryRoute";
import { Pager } from "./Pager";
import { pageCount, pageOf } from "./paging";

afterEach(cleanup);

const numbers = (count: number) => Array.from({ length: count }, (_, index) => index + 1);

describe("paging", () => {
  test.each([
    [0, 40, 1],
    [1, 40, 1],
    [40, 40, 1],
    [41, 40, 2],
    [5400, 40, 135],
    [110, 24, 5],
  ])("%i entries in pages of %i make %i pages", (count, size, pages) => {
    expect(pageCount(count, size)).toBe(pages);
  });

  test.each<[number, number, number[]]>([
    [1, 1, [1, 2, 3, 4, 5]],
    [2, 2, [6, 7, 8, 9, 10]],
    [3, 3, [11, 12]],
    [99, 3, [11, 12]],
  ])("page %i of three shows page %i", (asked, shown, entries) => {
    expect(pageOf(numbers(12), asked, 5)).toEqual({ entries, page: shown, pageCount: 3 });
  });

  test("an empty list is one empty page", () => {
    expect(pageOf([], 4, 24)).toEqual({ entries: [], page: 1, pageCount: 1 });
  });
});

describe("the pager", () => {
  const route = { ...DEFAULT_ROUTE, view: "lexicon" as const, q: "a b" };
  const links = (container: HTMLElement) =>
    [...container.querySelectorAll("a")].map((link) => [link.textContent, link.getAttribute("href")]);

  test("is absent for one page", () => {
    const { container } = render(<Pager route={route} page={1} pageCount={1} />);
    expect(container.innerHTML).toBe("");
  });

  test.each<[number, string[][]]>([
    [1, [["Next →", "/library?view=lexicon&q=a+b&page=2"]]],
    [
      2,
      [
        ["← Previous", "/library?view=lexicon&q=a+b"],
        ["Next →", "/library?view=lexicon&q=a+b&page=3"],
      ],
    ],
    [3, [["← Previous", "/library?view=lexicon&q=a+b&page=2"]]],
  ])("on page %i of 3", (page, expected) => {
    const { container, getByRole } = render(<Pager route={{ ...route, page: 99 }} page={page} pageCount={3} />);
    expect(getByRole("navigation", { name: "Result pages" }).textContent).toContain(`Page ${page} of 3`);
    expect(links(container)).toEqual(expected);
  });
});
