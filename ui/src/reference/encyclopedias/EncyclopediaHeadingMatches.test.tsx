// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { ContentError } from "../../content/contentError";
import { EncyclopediaHeadingMatches, HEADING_MATCH_TEXTS } from "./EncyclopediaHeadingMatches";
import { twoWorks } from "./fixtures/catalogFixture";

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const settle = () => act(async () => {});
const links = () => screen.queryAllByRole("link").map((link) => [link.textContent, link.getAttribute("href")]);

describe("encyclopedia heading matches", () => {
  test("suggestions wait 250 ms after the last change of the typed text", async () => {
    const loadCatalog = vi.fn(async () => twoWorks());
    const { rerender } = render(<EncyclopediaHeadingMatches terms={["Aar"]} mode="prefix" loadCatalog={loadCatalog} />);
    await act(async () => vi.advanceTimersByTime(200));
    rerender(<EncyclopediaHeadingMatches terms={["Aaro"]} mode="prefix" loadCatalog={loadCatalog} />);
    await act(async () => vi.advanceTimersByTime(249));
    expect(loadCatalog).not.toHaveBeenCalled();
    expect(screen.queryByRole("complementary")).toBeNull();
    await act(async () => vi.advanceTimersByTime(1));
    await settle();
    expect(screen.getByText(HEADING_MATCH_TEXTS.prefix)).toBeTruthy();
    expect(links()).toEqual([
      ["Aaron · ISBE", "/library?view=encyclopedias&work=isbe&entry=v1-aaron"],
      ["Aaronites · ISBE", "/library?view=encyclopedias&work=isbe&entry=v1-aaronites"],
    ]);
    expect(screen.queryByText(HEADING_MATCH_TEXTS.exactNote)).toBeNull();
  });

  test("exact matches show at once, with the note, and name the Lutheran work in full", async () => {
    render(<EncyclopediaHeadingMatches terms={["absolution", "ab"]} mode="exact" loadCatalog={async () => twoWorks()} />);
    await settle();
    expect(screen.getByRole("complementary", { name: HEADING_MATCH_TEXTS.label })).toBeTruthy();
    expect(screen.getByText(HEADING_MATCH_TEXTS.exact)).toBeTruthy();
    expect(links().map(([text]) => text)).toEqual(["Absolution · ISBE", "Absolution (1) · Lutheran Cyclopedia"]);
    expect(screen.getByText(HEADING_MATCH_TEXTS.exactNote)).toBeTruthy();
  });

  test.each([[["ab"]], [["zzzz"]], [[" "]]])("nothing for %j", async (terms) => {
    const loadCatalog = vi.fn(async () => twoWorks());
    const { container } = render(<EncyclopediaHeadingMatches terms={terms} mode="exact" loadCatalog={loadCatalog} />);
    await settle();
    expect(container.innerHTML).toBe("");
  });

  test("a catalog failure says so; the next terms ask again", async () => {
    const loadCatalog = vi.fn().mockRejectedValueOnce(new ContentError("The encyclopedia catalog is incomplete.")).mockResolvedValue(twoWorks());
    const { rerender } = render(<EncyclopediaHeadingMatches terms={["aaron"]} mode="exact" loadCatalog={loadCatalog} />);
    await settle();
    expect(screen.getByText(HEADING_MATCH_TEXTS.unavailable)).toBeTruthy();
    rerender(<EncyclopediaHeadingMatches terms={["abraham"]} mode="exact" loadCatalog={loadCatalog} />);
    await settle();
    expect(links().map(([text]) => text)).toEqual(["Abraham · ISBE"]);
  });
});
