// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, test, vi } from "vitest";
import type { ChapterFile } from "../scripture/chapterData";
import { chapterModel } from "./chapterModel";
import { ChapterView } from "./ChapterView";

vi.mock("../greek/comparisons/publisherNoteCategories", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../greek/comparisons/publisherNoteCategories")>()),
  noteCategory: (_releaseId: string, note: { id: string }) =>
    note.id === "JHN.5.note.2" ? { name: "Greek textual differences", about: "The note reports a difference between Greek editions." } : undefined,
}));

const chapter = {
  book: "JHN",
  chapter: 5,
  blocks: [
    {
      marker: "p",
      role: "scripture",
      runs: [
        { verse: "3", anchor: "JHN.5.3" },
        { text: "a great number of the sick were lying.", anchor: "JHN.5.3", marks: [] },
        { noteId: "JHN.5.note.1", anchor: "JHN.5.3" },
        { noteId: "JHN.5.note.9", anchor: "JHN.5.3" },
      ],
    },
  ],
  segments: [{ id: "JHN.5.3", anchors: ["JHN.5.3"], text: "a great number of the sick were lying." }],
  notes: [{ id: "JHN.5.note.1", anchor: "JHN.5.3", original: { type: "note", content: ["5:3 ", { type: "char", marker: "fqa", content: ["paralyzed"] }] } }],
  coverage: [
    { anchor: "JHN.5.3", dataState: "available", textState: "present", publisherNoteIds: ["JHN.5.note.1"], placements: [] },
    { anchor: "JHN.5.4", dataState: "available", textState: "absent", publisherNoteIds: [], placements: [] },
  ],
} as unknown as ChapterFile;

const unit = { id: "candidate-12", title: "The stirring of the water", ranges: [{ start: "JHN.5.3", end: "JHN.5.4" }] };

function draw(units: Parameters<typeof chapterModel>[0]["units"], onOpenUnit = vi.fn()) {
  const model = chapterModel({ chapter, index: 0, edition: { id: "BSB", name: "Berean Standard Bible", language: "en" }, selected: new Set(), units });
  render(<ChapterView model={model} editionId="BSB" textSize={24} onOpenUnit={onOpenUnit} />);
  return onOpenUnit;
}

describe("a drawn chapter", () => {
  afterEach(cleanup);

  test("shows the commentary, the absent-verse notice and the markers that open a unit", () => {
    const onOpenUnit = draw({ status: "loaded", units: [unit] });
    expect(screen.getByText("Calvenor commentary").textContent).toBe("Calvenor commentary 1");
    expect(screen.getByText("John 5:3–4 · The stirring of the water")).toBeTruthy();
    expect(document.getElementById("JHN.5.4")?.textContent).toContain("John 5:4 is not in the BSB main text. Context follows.");
    const markers = screen.getAllByRole("button", { name: "Calvenor commentary: The stirring of the water" });
    expect(markers.map((marker) => marker.textContent)).toEqual(["QV", "QV"]);
    fireEvent.click(markers[1]!);
    expect(onOpenUnit).toHaveBeenCalledWith(unit, "study-verse-JHN-5-0-0");
  });

  test("draws note calls, a missing note and the notes section at the chosen size", () => {
    draw({ status: "absent" });
    expect(screen.getByRole("img", { name: "BSB publisher note unavailable" }).textContent).toBe("†");
    fireEvent.click(screen.getByRole("button", { name: "BSB publisher note for John 5:3" }));
    const note = screen.getByRole("dialog", { name: "BSB publisher’s note · John 5:3" });
    expect(note.querySelector(".note-popover-body")?.textContent).toBe("5:3 paralyzed");
    expect(note.querySelector("em")?.textContent).toBe("paralyzed");
    expect(screen.queryByRole("button", { name: "Read Calvenor commentary" })).toBeNull();
    expect(screen.getByRole("heading", { name: "BSB publisher’s notes" })).toBeTruthy();
    expect(screen.getByText("5:3 · Publisher note")).toBeTruthy();
    expect((document.querySelector(".scripture-text") as HTMLElement).style.fontSize).toBe("1.5rem");
    expect(screen.queryByText("Calvenor commentary")).toBeNull();
  });

  test("opens the commentary from the note popover and reopens the popover once on return", () => {
    const onOpenUnit = draw({ status: "loaded", units: [unit] });
    fireEvent.click(screen.getByRole("button", { name: "BSB publisher note for John 5:3" }));
    fireEvent.click(screen.getByRole("button", { name: "Read Calvenor commentary" }));
    expect(onOpenUnit).toHaveBeenCalledWith(unit, "call-JHN.5.note.1");
    expect(sessionStorage.getItem("orlnt-publisher-origin")).toBe("JHN.5.note.1");
    cleanup();
    draw({ status: "loaded", units: [unit] });
    const reopened = screen.getByRole("dialog", { name: "BSB publisher’s note · John 5:3" });
    expect(sessionStorage.getItem("orlnt-publisher-origin")).toBeNull();
    fireEvent.click(within(reopened).getByRole("button", { name: "Return to verse" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    cleanup();
    draw({ status: "loaded", units: [unit] });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  test("the popover of a categorised note shows its category after the title and its explanation after the note", () => {
    const categorised = {
      ...chapter,
      blocks: [{ marker: "p", role: "scripture", runs: [{ noteId: "JHN.5.note.2", anchor: "JHN.5.4" }] }],
      notes: [{ id: "JHN.5.note.2", anchor: "JHN.5.4", original: { type: "note", content: ["5:4 Some manuscripts include"] } }],
    } as unknown as ChapterFile;
    const model = chapterModel({ chapter: categorised, index: 0, edition: { id: "BSB", name: "Berean Standard Bible", language: "en" }, selected: new Set(), units: { status: "absent" } });
    render(<ChapterView model={model} editionId="BSB" textSize={24} onOpenUnit={vi.fn()} />);
    fireEvent.click(screen.getByRole("button", { name: "BSB publisher note for John 5:4" }));
    const popover = screen.getByRole("dialog", { name: "BSB publisher’s note · John 5:4" });
    expect([...popover.children].slice(0, 4).map((part) => part.textContent)).toEqual([
      "BSB publisher’s note · John 5:4",
      "Greek textual differences",
      "5:4 Some manuscripts include",
      "About this category: The note reports a difference between Greek editions.",
    ]);
    expect(screen.getByText("5:4 · Publisher note · Greek textual differences")).toBeTruthy();
  });

  test("says when the reviewed units could not be loaded", () => {
    draw({ status: "failed" });
    expect(screen.getByText("Reviewed-note links could not be loaded. Scripture remains available.")).toBeTruthy();
  });
});
