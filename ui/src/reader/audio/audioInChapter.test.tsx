// @vitest-environment jsdom
import { cleanup, render } from "@testing-library/react";
import { afterEach, expect, test } from "vitest";
import type { ChapterFile } from "../../scripture/chapterData";
import { chapterModel } from "../chapterModel";
import { ChapterView } from "../ChapterView";

// An Old Testament chapter drawn second: disclosure line and heading come before the audio.
const chapter = {
  book: "MAL",
  chapter: 4,
  releaseId: "bsb-ot-2026-10-07-v1",
  blocks: [
    {
      marker: "p",
      role: "scripture",
      runs: [
        { verse: "1", anchor: "MAL.4.1" },
        { text: "For behold, the day is coming.", anchor: "MAL.4.1", marks: [] },
        { verse: "2", anchor: "MAL.4.2" },
        { text: "But for you who fear My name,", anchor: "MAL.4.2", marks: [] },
      ],
    },
  ],
  segments: [
    { id: "MAL.4.1", anchors: ["MAL.4.1"], text: "For behold, the day is coming." },
    { id: "MAL.4.2", anchors: ["MAL.4.2"], text: "But for you who fear My name," },
  ],
  notes: [],
  coverage: [],
} as unknown as ChapterFile;

afterEach(cleanup);

function draw(heardAnchors?: ReadonlySet<string>) {
  const model = chapterModel({ chapter, index: 1, edition: { id: "BSB", name: "Berean Standard Bible", language: "en" }, selected: new Set(), units: { status: "absent" } });
  render(<ChapterView model={model} editionId="BSB" textSize={21} onOpenUnit={() => undefined} audio={<p className="audio-slot">audio</p>} heardAnchors={heardAnchors} />);
}

test("the audio comes after the chapter's heading lines and before its text", () => {
  draw();
  const order = Array.from(document.querySelectorAll(".disclosure-line, .chapter-heading, .audio-slot, .scripture-text")).map((element) => element.className);
  expect(order).toEqual(["disclosure-line", "chapter-heading", "audio-slot", "scripture-text"]);
});

test("the verse being heard is marked, number and text", () => {
  draw(new Set(["MAL.4.2"]));
  const marked = Array.from(document.querySelectorAll("[data-audio-current='true']")).map((element) => element.textContent);
  expect(marked).toEqual(["2", "But for you who fear My name,"]);
});
