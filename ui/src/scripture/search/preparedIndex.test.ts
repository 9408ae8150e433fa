// The prepared index against the plain rule, over both BSB index files of the sample tree.
import { existsSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { passesBookFilter, queryMatcher, searchIndex, type SearchEntry } from "../textSearch";
import { preparedHits, prepareIndex, searchPrepared } from "./preparedIndex";
import { searchEntriesOf } from "./searchEntries";

// Word edges the sample's English does not show: letters outside the first plane, combining marks,
// digits against letters, a lower-case form longer than its letter.
const edgeEntries: SearchEntry[] = [
  "x𝔸y 𝔸 end",
  "a𝔸",
  "cafe\u0301 au lait",
  "café",
  "route66 66",
  "İstanbul and i\u0307stanbul",
  "don’t stop",
  "",
].map((text, index) => ({ anchor: `GEN.1.${index + 1}`, book: "GEN", text }));

describe("prepared index at word edges", () => {
  const index = prepareIndex(edgeEntries);
  it.each(["𝔸", "x𝔸y", "a", "cafe", "café", "66", "route66", "route", "i", "istanbul", "stanbul", "t", "don", "end 𝔸", '"𝔸 e"', '"i̇"'])(
    "%j finds what the plain rule finds",
    (query) => {
      const matches = queryMatcher(query);
      expect(preparedHits(index, query, "")).toEqual(edgeEntries.filter((entry) => matches(entry.text)));
      // Asked a second time, the word lists kept from the first answer give the same hits.
      expect(preparedHits(index, query, "")).toEqual(edgeEntries.filter((entry) => matches(entry.text)));
    },
  );
});

const corpus = resolve(import.meta.dirname, "../../../../../shared/sample-content/corpus");
const files = ["bsb-2026-09-05-m2-v1/search.json", "bsb-ot-2026-10-07-v1/search.json"].map((path) => join(corpus, path));

describe.skipIf(!files.every((file) => existsSync(file)))("prepared index over the sample's BSB index", () => {
  const entries = searchEntriesOf(files.map((file) => JSON.parse(readFileSync(file, "utf8")) as unknown))!;
  const index = prepareIndex(entries);
  const plainHits = (query: string, filter: string): SearchEntry[] => {
    const matches = queryMatcher(query);
    return entries.filter((entry) => passesBookFilter(entry.book, filter) && matches(entry.text));
  };

  it.each([
    ["grace", ""],
    ["GRACE", "NT"],
    ["love one another", ""],
    ["another one love", "JHN"],
    ["the", ""],
    ["the the the", "OT"],
    ["LORD's", ""],
    ["lord s", "PSA"],
    ["don't", ""],
    ["’s", ""],
    ["12", ""],
    ["12 tribes", ""],
    ["144000", ""],
    ["666", "REV"],
    ["noword", ""],
    ["grace zzzz", ""],
    ['"in the beginning"', ""],
    ['"the word"', "NT"],
    ["“the wor”", ""],
    ['"LORD\'s house"', "OT"],
    ['" of "', "GEN"],
    ['"and', ""],
    ['and"', ""],
    ["Jesus wept.", ""],
    ['"jesus wept."', ""],
    ["  faith  hope  love  ", ""],
    ["é", ""],
  ])("%j with filter %j finds what the plain rule finds", (query, filter) => {
    const expected = plainHits(query, filter);
    expect(preparedHits(index, query, filter)).toEqual(expected);
  });

  it.each<[string, unknown]>([
    ["the", 1],
    ["the", 37],
    ["the", 1e9],
    ["grace", "2"],
    ["grace", "x"],
    ['"son of man"', 3.5],
  ])("%j page %j equals the plain search's page", (query, page) => {
    expect(searchPrepared(index, query, "", page)).toEqual(searchIndex(entries, query, "", page));
  });

  it.each(["grace", "LORD's", "12", '"in the beginning"', "love one another"])("the table's %j has hits in the sample", (query) => {
    expect(preparedHits(index, query, "").length).toBeGreaterThan(0);
  });
});
