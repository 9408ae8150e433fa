// @vitest-environment jsdom
import { render } from "@testing-library/react";
import { describe, expect, test } from "vitest";
import { NoteContent, type NotePart } from "./NoteContent";

function html(note: NotePart | NotePart[]): string {
  return render(<NoteContent note={note} />).container.innerHTML;
}

describe("NoteContent", () => {
  test.each<[string, NotePart | NotePart[], string]>([
    ["text as is", "Or <b>", "Or &lt;b&gt;"],
    ["fv is a superscript and a space", { type: "char", marker: "fv", content: ["5"] }, "<sup>5</sup> "],
    ["fqa is italic", { type: "char", marker: "fqa", content: ["only"] }, "<em>only</em>"],
    ["other markers are spans", { type: "char", marker: "ft", content: ["text"] }, "<span>text</span>"],
    ["refs are spans", { type: "ref", loc: "JHN 3:16", content: ["3:16"] } as NotePart, "<span>3:16</span>"],
    ["empty content shows nothing", { type: "char", marker: "fv", content: [] }, ""],
    ["absent content shows nothing", { type: "char", marker: "fqa" }, ""],
    [
      "nested parts in order",
      {
        type: "note",
        marker: "f",
        content: [
          { type: "char", marker: "fr", content: ["3:16 "] },
          { type: "char", marker: "ft", content: ["Or ", { type: "char", marker: "fqa", content: ["only begotten"] }] },
        ],
      },
      "<span><span>3:16 </span><span>Or <em>only begotten</em></span></span>",
    ],
  ])("%s", (_name, note, expected) => {
    expect(html(note)).toBe(expected);
  });
});
