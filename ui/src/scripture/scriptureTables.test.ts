import { describe, expect, it } from "vitest";
import { BOOKS, OLD_TESTAMENT_BOOK_COUNT } from "./canon";
import { EDITIONS, OLD_TESTAMENT_RELEASES, SOURCE_EDITIONS } from "./catalog";
import { joinReleases, readScriptureTables, SCRIPTURE_TABLES } from "./scriptureTables";

const book = { code: "GEN", name: "Genesis", osis: "Gen", aliases: [], testament: "OT", verses: [31] };
const valid = {
  books: [book, { ...book, code: "MAT", name: "Matthew", osis: "Matt", testament: "NT" }],
  editions: {
    newTestament: [{ id: "BSB", language: "en", releaseId: "bsb-nt" }],
    oldTestament: [{ id: "BSB", releaseId: "bsb-ot" }],
    source: [],
  },
};

describe("shared scripture tables", () => {
  it("are what the canon and the catalog are built from, in the file's order", () => {
    expect(BOOKS.map((b) => b.code)).toEqual(SCRIPTURE_TABLES.books.map((row) => row.code));
    expect(OLD_TESTAMENT_BOOK_COUNT).toBe(39);
    expect(EDITIONS.map((e) => [e.editionId, e.releaseId, e.language])).toEqual(
      SCRIPTURE_TABLES.newTestament.map((row) => [row.id, row.releaseId, row.language]),
    );
    expect(OLD_TESTAMENT_RELEASES.map((r) => [r.editionId, r.releaseId])).toEqual(SCRIPTURE_TABLES.oldTestament.map((row) => [row.id, row.releaseId]));
    expect(SOURCE_EDITIONS.map((e) => [e.editionId, e.releaseId])).toEqual(SCRIPTURE_TABLES.source.map((row) => [row.id, row.releaseId]));
  });

  it("accept a well-formed file", () => {
    expect(readScriptureTables(valid).newTestament).toEqual([{ id: "BSB", language: "en", releaseId: "bsb-nt" }]);
  });

  it.each([
    ["a book without a testament", { ...valid, books: [{ ...book, testament: "AT" }] }, "GEN testament is neither OT nor NT"],
    ["a lower-case code", { ...valid, books: [{ ...book, code: "gen" }] }, "book code gen"],
    ["a chapter without verses", { ...valid, books: [{ ...book, verses: [31, 0] }] }, "GEN has a chapter without verses"],
    ["a book twice", { ...valid, books: [book, book] }, "a book code appears twice"],
    ["the Old Testament after the New", { ...valid, books: [...valid.books].reverse() }, "an Old Testament book follows"],
    ["an unknown language", { ...valid, editions: { ...valid.editions, newTestament: [{ id: "BSB", language: "de", releaseId: "x" }] } }, "BSB language"],
    ["an edition twice", { ...valid, editions: { ...valid.editions, source: [{ id: "WLC", releaseId: "a" }, { id: "WLC", releaseId: "b" }] } }, "names an edition twice"],
    ["no edition lists", { books: valid.books }, "editions is not an object"],
  ])("refuse %s", (_case, file, reason) => {
    expect(() => readScriptureTables(file)).toThrow(reason);
  });

  it("join the program's records only when both sides name the same editions", () => {
    const releases = [{ id: "A", releaseId: "a-1" }];
    expect(joinReleases(releases, { A: 1 }, "list")).toEqual([{ id: "A", release: releases[0], details: 1 }]);
    expect(() => joinReleases(releases, { A: 1, B: 2 }, "list")).toThrow("list lacks B");
    expect(() => joinReleases([...releases, { id: "C", releaseId: "c-1" }], { A: 1 }, "list")).toThrow("list names C");
  });
});
