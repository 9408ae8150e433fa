// The rules of the annotated reading: the walk, abbreviations, contents, run-in headings, markers.
import { describe, expect, it } from "vitest";
import type { AnnotationBlock, Citation, SeeLink } from "./annotationFile";
import { abbreviationPieces, contentsBlocks, runInParts, verseMarker, walkParagraph, type ReadingPiece } from "./readingRules";

const TEXT = "See Ex 6:16-20 and Nu 3:1 here.";
const cite = (start: number, end: number, text = TEXT.slice(start, end)): Citation => ({ paragraph: 0, start, end, text, sourceRef: "", ref: null });
const see = (start: number, end: number): SeeLink => ({ paragraph: 0, start, end, text: TEXT.slice(start, end), work: "isbe", id: "x" });
const shape = (pieces: ReadingPiece[]) =>
  pieces.map((piece) => (piece.kind === "plain" ? piece.text : piece.kind === "citation" ? `[${piece.citation.text}]` : `{${piece.see.text}}`)).join("");

describe("the walk over a paragraph's annotations", () => {
  it.each([
    ["every annotation in place", [cite(4, 14), cite(19, 25)], [], "See [Ex 6:16-20] and [Nu 3:1] here."],
    ["mismatched text skipped, the next still linked", [cite(4, 14, "Ex 6:16-21"), cite(19, 25)], [], "See Ex 6:16-20 and [Nu 3:1] here."],
    ["equal starts: the longer wins", [cite(4, 9), cite(4, 14)], [], "See [Ex 6:16-20] and Nu 3:1 here."],
    ["an overlapping one skipped", [cite(4, 14), cite(12, 20)], [], "See [Ex 6:16-20] and Nu 3:1 here."],
    ["one running past the paragraph skipped", [cite(28, 40, "xx")], [], TEXT],
    ["citations and see-links in one order", [cite(19, 25)], [see(4, 6)], "See {Ex} 6:16-20 and [Nu 3:1] here."],
  ])("%s", (_case, citations, links, expected) => {
    expect(shape(walkParagraph(TEXT, citations, links))).toBe(expected);
  });

  it("starts at the given offset and skips what lies before it", () => {
    expect(shape(walkParagraph(TEXT, [cite(4, 14), cite(19, 25)], [], 10))).toBe("6-20 and [Nu 3:1] here.");
  });
});

describe("abbreviations in plain text", () => {
  const table = new Map([
    ["AV", "Authorized Version"],
    ["Av", "not a capital form"],
    ["acc.", "accusative"],
  ]);
  const marked = (text: string) => abbreviationPieces(text, table).filter((piece) => piece.expansion !== undefined).map((piece) => piece.text);
  it.each([
    ["the AV reads", ["AV"]],
    ["the Av reads", []],
    ["AVE and AV.", ["AV"]],
    ["acc. to", []],
    ["no table words", []],
  ])("%s", (text, expected) => {
    expect(marked(text)).toEqual(expected);
    expect(abbreviationPieces(text, table).map((piece) => piece.text).join("")).toBe(text);
  });
});

describe("contents", () => {
  const block = (paragraph: number, kind: AnnotationBlock["kind"]): AnnotationBlock => ({ paragraph, kind, heading: `H${paragraph}` });
  it.each([
    ["two headings: none", [block(1, "heading"), block(3, "run-in")], 0, 10, []],
    ["three headings", [block(1, "heading"), block(3, "run-in"), block(5, "heading")], 0, 10, [1, 3, 5]],
    ["outlines dropped beside headings", [block(1, "heading"), block(2, "outline"), block(3, "heading"), block(4, "outline"), block(5, "heading")], 0, 10, [1, 3, 5]],
    ["outlines alone kept", [block(1, "outline"), block(2, "outline"), block(3, "outline")], 0, 10, [1, 2, 3]],
    ["only the shown range counts", [block(1, "heading"), block(3, "heading"), block(5, "heading"), block(9, "heading")], 2, 9, []],
  ])("%s", (_case, blocks, from, to, expected) => {
    expect(contentsBlocks(blocks, from, to).map((entry) => entry.paragraph)).toEqual(expected);
  });
});

describe("run-in headings", () => {
  it.each([
    ["Name. The text goes on.", 4, "Name.", 5],
    ["Name: the text goes on.", 5, "Name:", 5],
  ])("%s", (paragraph, headingEnd, heading, bodyStart) => {
    expect(runInParts(paragraph, { paragraph: 0, kind: "run-in", heading: paragraph.slice(0, headingEnd), headingEnd })).toEqual({ heading, bodyStart });
  });
});

describe("verse markers", () => {
  it.each([
    ["3) Text", "3", 3],
    ["3, 4) Text", "3, 4", 6],
    ["12-14) Text", "12-14", 7],
    ["12 – 14) Text", "12 – 14", 9],
    ["1234) Text", null, 0],
    ["3)Text", null, 0],
    ["Text 3) more", null, 0],
  ])("%s", (paragraph, numbers, textStart) => {
    const marker = verseMarker(paragraph);
    expect(marker === null ? null : marker.numbers).toBe(numbers);
    if (marker) expect(marker.textStart).toBe(textStart);
  });
});
