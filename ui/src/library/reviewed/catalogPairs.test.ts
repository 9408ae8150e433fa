import { describe, expect, it } from "vitest";
import { connection } from "../connections/connectionFixtures";
import { catalogAddress, catalogPairs, filterPairs, openingCitation, pageOf, readFilters, type CatalogFilters } from "./catalogPairs";
import { reviewedRecord } from "./reviewedFixtures";

// A BSB Old Testament note, its MSB twin and the reciprocal New Testament note form one pair; only the BSB
// note is classified. A second pair stays unclassified; a third is an allusion.
const connections = [
  connection("a", "HOS.11.1", "MAT.2.15", { sourceEdition: "MSB", sourceRelease: "msb-ot-2026-10-07-v1" }),
  connection("b", "HOS.11.1", "MAT.2.15"),
  connection("c", "MAT.2.15", "HOS.11.1"),
  connection("d", "ISA.7.14", "MAT.1.23"),
  connection("e", "ROM.1.17", "HAB.2.4"),
];
const records = [reviewedRecord("connection-review-0000000000000001", ["b"]), reviewedRecord("nt-ot-label-01", ["e"], { kind: "allusion" })];
const pairs = catalogPairs(connections, records);

describe("catalog pairs", () => {
  it("groups both directions and both editions, with the sides by Testament", () => {
    expect(pairs).toHaveLength(3);
    expect(pairs[0]!.citations.map((c) => c.id)).toEqual(["a", "b", "c"]);
    expect(pairs[0]!.newTestament[0]!.start).toBe("MAT.2.15");
    expect(pairs[0]!.oldTestament[0]!.start).toBe("HOS.11.1");
    expect(openingCitation(pairs[0]!).id).toBe("b");
  });

  it.each([
    [{}, ["a", "d", "e"]],
    [{ category: "quotation" }, ["a"]],
    [{ category: "unclassified" }, ["d"]],
    [{ category: "allusion" }, ["e"]],
    [{ nt: "MAT" }, ["a", "d"]],
    [{ nt: "MAT", ot: "ISA" }, ["d"]],
    [{ ot: "HAB", category: "quotation" }, []],
  ])("filters %j", (changes, firstIds) => {
    const kept = filterPairs(pairs, { nt: "", ot: "", category: "", page: 1, ...(changes as Partial<CatalogFilters>) });
    expect(kept.map((pair) => pair.citations[0]!.id)).toEqual(firstIds);
  });

  it.each([
    [730, 1, { page: 1, pages: 37 }],
    [730, 99, { page: 37, pages: 37 }],
    [0, 3, { page: 1, pages: 1 }],
    [40, 2, { page: 2, pages: 2 }],
  ])("%i pairs asked for page %i", (kept, requested, expected) => {
    expect(pageOf(kept, requested)).toEqual(expected);
  });

  it("reads only known filter values and writes only the set ones", () => {
    expect(readFilters("?nt=MAT&ot=ROM&category=echo&page=-4")).toEqual({ nt: "MAT", ot: "", category: "", page: 1 });
    expect(catalogAddress({ nt: "MAT", ot: "", category: "unclassified", page: 1 }, true)).toBe("/library?view=connections&nt=MAT&category=unclassified");
    expect(catalogAddress({ nt: "", ot: "", category: "", page: 2 }, false)).toBe("/connections?page=2");
    expect(catalogAddress({ nt: "", ot: "", category: "", page: 1 }, false)).toBe("/connections");
  });
});
