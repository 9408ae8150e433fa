// @vitest-environment jsdom
// The resource header: "Copy citation" and its status, cleared when the title changes.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { HEADER_TEXTS, ResourceHeader } from "./ResourceHeader";

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

const CITATION = "Author, Work, Book, chapter 1. https://example.invalid /library?view=commentaries";

function stubClipboard(works: boolean) {
  const writeText = vi.fn(async () => {
    if (!works) throw new Error("refused");
  });
  vi.stubGlobal("navigator", { ...navigator, clipboard: { writeText } });
  document.execCommand = () => false;
  return writeText;
}

describe("the resource header", () => {
  it.each([
    [true, HEADER_TEXTS.copied],
    [false, `${HEADER_TEXTS.copyFailed} ${CITATION}`],
  ])("copy works: %s", async (works, status) => {
    const writeText = stubClipboard(works);
    const { rerender } = render(<ResourceHeader eyebrow="Work · Author" title="Genesis · Chapter 1" citation={CITATION} readerAddress="/read/GEN/1" />);
    fireEvent.click(screen.getByRole("button", { name: HEADER_TEXTS.copy }));
    await screen.findByText(status);
    expect(writeText).toHaveBeenCalledWith(CITATION);
    rerender(<ResourceHeader eyebrow="Work · Author" title="Genesis · Chapter 2" citation={CITATION} />);
    expect(screen.queryByText(status)).toBeNull();
    expect(screen.queryByRole("link", { name: HEADER_TEXTS.readBeside })).toBeNull();
  });

  it("links the reader and Sources & Editions", () => {
    render(<ResourceHeader eyebrow="e" title="t" citation="c" readerAddress="/read/GEN/1?translation=BSB&panel=commentary" />);
    expect(screen.getByRole("link", { name: HEADER_TEXTS.readBeside }).getAttribute("href")).toBe("/read/GEN/1?translation=BSB&panel=commentary");
    expect(screen.getByRole("link", { name: HEADER_TEXTS.sources }).getAttribute("href")).toBe("/about/sources");
    expect(screen.getByRole("heading", { level: 1, name: "t" }).tabIndex).toBe(-1);
  });
});
