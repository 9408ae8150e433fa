// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { RelatedResources, ResourcesTool } from "./RelatedResources";
import { resourceMatches, type RelatedResource } from "./relatedResources";

afterEach(cleanup);

const resource = (changes: Partial<RelatedResource>): RelatedResource => ({ id: "r", title: "Study", kind: "Free study", url: "https://site.test/r", books: [], references: [], ranges: [], ...changes });

describe("resource matching", () => {
  it.each([
    ["a book between a range's first and last book", resource({ books: ["RUT"] }), [{ start: "JDG.21.1", end: "1SA.1.3" }], true],
    ["the range's own book", resource({ books: ["JHN"] }), [{ start: "JHN.3.16", end: "JHN.3.16" }], true],
    ["a book outside the range", resource({ books: ["ROM"] }), [{ start: "JHN.3.1", end: "ACT.2.1" }], false],
    ["an overlapping range", resource({ ranges: [{ start: "ROM.7.20", end: "ROM.8.4" }] }), [{ start: "ROM.8.1", end: "ROM.8.39" }], true],
    ["a range ending just before", resource({ ranges: [{ start: "ROM.7.1", end: "ROM.7.25" }] }), [{ start: "ROM.8.1", end: "ROM.8.39" }], false],
    ["neither", resource({}), [{ start: "GEN.1.1", end: "REV.22.21" }], false],
  ])("%s", (_case, candidate, ranges, expected) => {
    expect(resourceMatches(candidate, ranges)).toBe(expected);
  });
});

describe("the reader's resources", () => {
  const table = [resource({ id: "a", title: "Romans study", books: ["ROM"] }), resource({ id: "b", title: "Genesis book", books: ["GEN"] })];
  const romans = [{ start: "ROM.8.1", end: "ROM.8.4" }];

  it("shows the tool and the disclosure with the matches; the tool opens it", () => {
    render(
      <>
        <ResourcesTool ranges={romans} table={table} />
        <RelatedResources ranges={romans} table={table} />
      </>,
    );
    const disclosure = screen.getByText("Related Calvenor resources (1)").closest("details") as HTMLDetailsElement;
    expect(screen.getByRole("link", { name: "Romans study" }).getAttribute("target")).toBe("_blank");
    expect(screen.queryByText("Genesis book")).toBeNull();
    Element.prototype.scrollIntoView = () => undefined;
    fireEvent.click(screen.getByRole("button", { name: "Resources 1" }));
    expect(disclosure.open).toBe(true);
  });

  it("draws nothing without matches", () => {
    const { container } = render(
      <>
        <ResourcesTool ranges={[{ start: "JHN.1.1", end: "JHN.1.1" }]} table={table} />
        <RelatedResources ranges={[{ start: "JHN.1.1", end: "JHN.1.1" }]} table={table} />
      </>,
    );
    expect(container.innerHTML).toBe("");
  });
});
