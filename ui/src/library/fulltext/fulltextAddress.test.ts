import { describe, expect, it } from "vitest";
import { matchAddress, readFulltextParams, readSearchPage, resultsAddress, searchAddress } from "./fulltextAddress";

describe("the full-text view's address", () => {
  it.each([
    [null, 1],
    ["", 1],
    ["0", 1],
    ["-3", 1],
    ["2.7", 2],
    ["abc", 1],
    ["12", 12],
  ])("page %j reads as %i", (text, page) => {
    expect(readSearchPage(text)).toBe(page);
  });

  it("reads the parameters with their defaults", () => {
    expect(readFulltextParams("?view=fulltext&q=grace&resource=kd%3AGEN%3A1")).toEqual({
      q: "grace",
      collection: "",
      searchBook: "",
      page: 1,
      resource: "kd:GEN:1",
      match: 0,
    });
    expect(readFulltextParams("?resource=kd%3AGEN%3A1&match=x").match).toBeNaN();
  });

  const query = "?view=fulltext&q=grace&collection=kd&page=3&resource=kd%3AGEN%3A1&match=2";
  it.each([
    ["the results address", resultsAddress(query), "/library?view=fulltext&q=grace&collection=kd&page=3"],
    ["a new query", searchAddress(query, { q: "mercy", page: "" }), "/library?view=fulltext&q=mercy&collection=kd"],
    ["no collection", searchAddress(query, { collection: "", page: "" }), "/library?view=fulltext&q=grace"],
    ["a match", matchAddress("?view=fulltext&q=grace", "lenski:JHN:2", 4), "/library?view=fulltext&q=grace&resource=lenski%3AJHN%3A2&match=4"],
  ])("%s", (_case, address, expected) => {
    expect(address).toBe(expected);
  });
});
