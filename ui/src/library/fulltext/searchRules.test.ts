import { describe, expect, it } from "vitest";
import { ContentError } from "../../content/contentError";
import { excerptText } from "./excerpts";
import { highlightRanges } from "./highlightRanges";
import { decodePostings } from "./postings";
import { parseQuery, validateQuery } from "./queryParser";
import { SEARCH_MESSAGES } from "./searchMessages";
import { termBucket } from "./termBucket";
import { encodePostings } from "./testRelease";
import { tokenize } from "./tokenizer";

describe("tokenize", () => {
  it.each([
    ["Forgiveness, FORGIVENESS and forgívéness", ["forgiveness", "forgiveness", "and", "forgiveness"]],
    ["ἀγάπη ἈΓΆΠΗ", ["αγαπη", "αγαπη"]],
    ["ΛΟΓΟΣ ΟΔΟΣ ἸΗΣΟΥΣ", ["λογος", "οδος", "ιησους"]],
    ["בְּרֵאשִׁ֖ית בָּרָא", ["בראשית", "ברא"]],
    ["well-known don't", ["well", "known", "don", "t"]],
    ["\u0301 a\u0301b 1st", ["ab", "1st"]],
  ])("%s", (text, values) => {
    expect(tokenize(text).map((token) => token.value)).toEqual(values);
  });

  it("gives offsets in UTF-16 units of the original text", () => {
    const text = "𝐀b, ἀγάπη";
    expect(tokenize(text)).toEqual([
      { value: "𝐀b", start: 0, end: 3 },
      { value: "αγαπη", start: 5, end: 10 },
    ]);
  });
});

describe("parseQuery", () => {
  const words = (count: number) => Array.from({ length: count }, (_, i) => `w${i}`).join(" ");
  it.each([
    ["a".repeat(250), { ok: true, groups: [["a".repeat(250)]] }],
    ["a".repeat(251), { ok: false, error: SEARCH_MESSAGES.tooLong }],
    ['"forgiveness of sins" "x', { ok: false, error: SEARCH_MESSAGES.unclosedQuote }],
    [words(20), { ok: true, groups: words(20).split(" ").map((word) => [word]) }],
    [words(21), { ok: false, error: SEARCH_MESSAGES.tooManyWords }],
    ['"Forgiveness of Sins"', { ok: true, groups: [["forgiveness", "of", "sins"]] }],
    ["forgiveness  sins", { ok: true, groups: [["forgiveness"], ["sins"]] }],
    ['well-known"grace"', { ok: true, groups: [["well", "known"], ["grace"]] }],
    ['"" , ;', { ok: true, groups: [] }],
  ])("%j", (query, parsed) => {
    expect(parseQuery(query)).toEqual(parsed);
  });

  it("refuses a query without a word", () => {
    expect(validateQuery(' "" - ')).toEqual({ ok: false, error: SEARCH_MESSAGES.noWords });
  });
});

describe("termBucket", () => {
  // FNV-1a written out with exact integers, over code points.
  const reference = (term: string) => {
    let hash = 2166136261n;
    for (const character of term) hash = ((hash ^ BigInt(character.codePointAt(0)!)) * 16777619n) % 2n ** 32n;
    return Number(hash % 32n);
  };
  it.each([["a", 12], ["foobar", 8], ["", 5]])("%j is in bucket %i", (term, bucket) => {
    expect(termBucket(term)).toBe(bucket);
  });
  it.each(["αγαπη", "בראשית", "𝐀b", "forgiveness"])("%s hashes its code points", (term) => {
    expect(termBucket(term)).toBe(reference(term));
  });
});

describe("decodePostings", () => {
  const base64 = (bytes: number[]) => Buffer.from(bytes).toString("base64");
  it("reads block increases and position increases", () => {
    const encoded = encodePostings([[0, 3], [0, 7], [2, 1], [300, 200000]]);
    expect(decodePostings(encoded, 301)).toEqual(new Map([[0, [3, 7]], [2, [1]], [300, [200000]]]));
  });

  it.each([
    ["a six-byte varint", base64([0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x00]), SEARCH_MESSAGES.invalidPostings],
    ["a varint past the end", base64([0x01, 0x81]), SEARCH_MESSAGES.invalidPostings],
    ["a pair without its position", base64([0x01]), SEARCH_MESSAGES.invalidPostings],
    ["text that is not Base64", "@@@@", SEARCH_MESSAGES.invalidPostings],
    ["a block at the block count", encodePostings([[1, 0], [5, 0]]), SEARCH_MESSAGES.invalidBlock],
  ])("fails on %s", (_case, encoded, message) => {
    expect(() => decodePostings(encoded, 5)).toThrow(new ContentError(message));
  });

  it("accepts a five-byte varint", () => {
    expect(decodePostings(base64([0x00, 0xff, 0xff, 0xff, 0xff, 0x0f]), 1)).toEqual(new Map([[0, [2 ** 32 - 1]]]));
  });
});

describe("highlightRanges", () => {
  it.each([
    ["Grace upon grace", "grace", [[0, 5], [11, 16]]],
    ["the forgiveness of sins", '"forgiveness of sins" sins', [[4, 23]]],
    ["grace grace", '"grace grace" grace', [[0, 11]]],
    ["Forgívéness", "FORGIVENESS", [[0, 11]]],
    ["grace", '"grace', []],
  ])("%s / %s", (text, query, ranges) => {
    expect(highlightRanges(text, query).map(({ start, end }) => [start, end])).toEqual(ranges);
  });
});

describe("excerptText", () => {
  const filler = (length: number) => "x".repeat(length);
  it.each([
    ["a match at 40", `${filler(39)} grace ${filler(600)}`, 0, false, true],
    ["a match at 500", `${filler(499)} grace ${filler(600)}`, 410, true, true],
    ["a 300-character block matching at 0", `grace ${filler(294)}`, 0, false, false],
    ["a block without a match", `${filler(400)}`, 0, false, true],
  ])("%s", (_case, text, start, leading, trailing) => {
    const excerpt = excerptText(text, "grace");
    const body = excerpt.replace(/^…/, "").replace(/…$/, "");
    expect(excerpt.startsWith("…")).toBe(leading);
    expect(excerpt.endsWith("…")).toBe(trailing);
    expect(body).toBe(text.slice(start, Math.min(text.length, start + 360)));
  });
});
