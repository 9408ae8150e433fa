// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { renderToString } from "react-dom/server";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { LOCAL_KEYS } from "../../shell/storage";
import { lectionaryTable } from "./calendarTable";
import { packetAddress } from "./lectionarySelection";
import { LectionaryView } from "./LectionaryView";

const WEDNESDAY = new Date(2025, 10, 26, 9, 0);
const SUNDAY = new Date(2025, 10, 30, 9, 0);

let moves: string[] = [];
let currentQuery = "";

function Harness({ initial }: { initial: string }) {
  const [query, setQuery] = useState(initial);
  currentQuery = query;
  const navigate = (address: string) => {
    moves.push(address);
    const url = new URL(address, "http://orlenta.test");
    if (url.pathname === "/library") setQuery(url.search);
  };
  return <LectionaryView query={query} navigate={navigate} />;
}

function open(query: string) {
  return render(<Harness initial={query} />);
}

const params = () => Object.fromEntries(new URLSearchParams(currentQuery));
const select = (name: string) => screen.getByLabelText(name) as HTMLSelectElement;
const optionTexts = (element: HTMLSelectElement) => [...element.options].map((option) => option.textContent);

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(WEDNESDAY);
  moves = [];
  localStorage.clear();
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("LectionaryView", () => {
  it("shows the preparing status with the date buttons disabled before its first reading", () => {
    const html = renderToString(<LectionaryView query="?view=lectionary" navigate={() => {}} />);
    expect(html).toContain("Preparing the lectionary…");
    expect(html.match(/<button[^>]*disabled/g)).toHaveLength(3);
  });

  it.each([
    [WEDNESDAY, "Sunday, November 30, 2025"],
    [SUNDAY, "Sunday, November 30, 2025"],
  ])("opens on the coming Sunday (%s)", (now, written) => {
    vi.setSystemTime(now);
    open("?view=lectionary");
    expect(screen.getByRole("heading", { level: 3 }).textContent).toBe("First Sunday in Advent");
    expect(screen.getByText(written)).toBeTruthy();
    expect(screen.getByText("Three-Year · Series A · ADVENT")).toBeTruthy();
  });

  it("draws the page in order with every reading of the observance", () => {
    const { container } = open("?view=lectionary&date=2025-11-30");
    expect([...container.querySelectorAll("h1, h2, h3, h4")].map((h) => h.textContent)).toEqual([
      "Lectionary",
      "Find a passage",
      "Browse by date",
      "First Sunday in Advent",
      "First Reading",
      "Psalm",
      "Epistle",
      "Gospel",
    ]);
    expect(screen.getByText("Romans 13:(8-10) 11-14")).toBeTruthy();
    expect(optionTexts(select("Choose gospel"))).toEqual(["Matthew 21:1-11", "Matthew 24:36-44"]);
    expect(screen.getByRole("link", { name: "Read epistle →" }).getAttribute("href")).toBe(
      "/read/ROM/13?translation=BSB&passage=ROM.13.11-ROM.13.14",
    );
    expect(screen.getAllByText(/^Selected reading: /).map((p) => p.textContent)).toEqual([
      "Selected reading: Isaiah 2:1–5",
      "Selected reading: Psalms 122:1–9",
      "Selected reading: Romans 13:11–14",
      "Selected reading: Matthew 21:1–11",
    ]);
    expect(optionTexts(select("Bible edition"))).toEqual([
      "Berean Standard Bible",
      "Berean Literal Bible — publisher draft",
      "Majority Standard Bible",
      "Young’s Literal Translation (1898)",
    ]);
    expect(optionTexts(select("Church year"))).toEqual([
      "Choose a year",
      "2024-25 · Series C",
      "2025-26 · Series A",
      "2026-27 · Series B",
    ]);
    const official = screen.getByRole("link", { name: "Official calendar" });
    expect(official.getAttribute("href")).toBe(lectionaryTable().observances[0]?.sourceUrl);
    expect(official.getAttribute("target")).toBe("_blank");
  });

  it("shows the first of three observances on Christmas Day and offers all three", () => {
    open("?view=lectionary&date=2025-12-25");
    expect(screen.getByRole("heading", { level: 3 }).textContent).toBe("The Nativity of Our Lord (Day)");
    const christmas = optionTexts(select("Sunday or festival")).filter((text) => text?.startsWith("2025-12-25"));
    expect(christmas).toEqual([
      "2025-12-25 · The Nativity of Our Lord (Day)",
      "2025-12-25 · The Nativity of Our Lord (Midnight) · alternative observance",
      "2025-12-25 · The Nativity of Our Lord (Dawn) · alternative observance",
    ]);
  });

  it("marks the observed Reformation alternative", () => {
    const reformation = lectionaryTable().observances.find(
      (o) => o.date === "2025-10-26" && o.series === "three-year" && o.alternative,
    );
    open(`?view=lectionary&date=2025-10-26&observance=${reformation?.id}`);
    expect(screen.getByText(/^Sunday, October 26, 2025 · observed date$/)).toBeTruthy();
  });

  it("resets the choices on a series change and keeps them when only the optional verses change", () => {
    open("?view=lectionary&date=2025-11-30&readingChoices=0,0,0,1");
    fireEvent.click(screen.getByLabelText("Include parenthesized optional verses"));
    expect(params()).toMatchObject({ readingChoices: "0,0,0,1", extended: "1" });
    expect(screen.getByText("Reading with optional verses: Romans 13:8–14")).toBeTruthy();
    fireEvent.change(select("Lectionary series"), { target: { value: "one-year" } });
    expect(params()).toMatchObject({ series: "one-year", readingChoices: "0,0,0,0", extended: "1" });
    expect(localStorage.getItem(LOCAL_KEYS.lectionarySeries)).toBe("one-year");
    expect(screen.getByRole("heading", { level: 3 }).textContent).toBe("First Sunday in Advent (Ad Te Levavi)");
  });

  it("applies the stored series when the address names none", () => {
    localStorage.setItem(LOCAL_KEYS.lectionarySeries, "one-year");
    open("?view=lectionary&date=2025-11-30");
    expect(screen.getByText("One-Year · ADVENT")).toBeTruthy();
  });

  it("says so when storage cannot be used, and browsing still works", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    open("?view=lectionary&series=one-year&date=2025-11-30");
    expect(screen.getByText("Your series choice cannot be saved on this device. Browsing still works.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Next Sunday →" }));
    expect(params()).toMatchObject({ series: "one-year", date: "2025-12-07" });
    expect(screen.getByRole("heading", { level: 3 }).textContent).toBe("Second Sunday in Advent (Populus Zion)");
  });

  it("shows the no-readings text outside the table and still reaches the nearest Sundays", () => {
    open("?view=lectionary&date=2024-06-02");
    expect(screen.getByText(/^No appointed readings are bundled for this date\./)).toBeTruthy();
    expect((screen.getByRole("button", { name: "← Previous Sunday" }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "Next Sunday →" }));
    expect(params().date).toBe("2024-12-01");
    cleanup();
    open("?view=lectionary&date=2028-01-02");
    fireEvent.click(screen.getByRole("button", { name: "← Previous Sunday" }));
    expect(params().date).toBe("2027-11-21");
  });

  it("links the packet of the shown selection by its packet address", () => {
    open("?view=lectionary&date=2025-11-30&readingChoices=0,0,0,1&lectionaryEdition=YLT");
    const link = screen.getByRole("link", { name: "Create this Sunday’s study packet →" });
    const id = "2025-26-three-year-series-a-calendar-computed:1";
    const href = packetAddress(lectionaryTable(), { id, choices: [0, 0, 0, 1], extended: false }, "YLT");
    expect(link.getAttribute("href")).toBe(href);
    fireEvent.click(link);
    expect(moves.at(-1)).toBe(href);
  });

  it("replaces only the packet link when the selection does not resolve", () => {
    const sunrise = lectionaryTable().observances.find((o) => o.series === "one-year" && o.title.includes("Sunrise") && o.churchYear === "2025-26");
    open(`?view=lectionary&series=one-year&date=${sunrise?.date}&observance=${sunrise?.id}&readingChoices=0,1,0,0`);
    expect(screen.getByText(/^This title has no resolved numeric Scripture reference\./)).toBeTruthy();
    expect(screen.getByRole("alert").textContent).toBe("Choose a linked Scripture reading for Psalm.");
    expect(screen.queryByRole("link", { name: "Create this Sunday’s study packet →" })).toBeNull();
    expect(screen.getByRole("link", { name: "Read gospel →" })).toBeTruthy();
  });

  it.each([
    ["?view=lectionary&date=2025-11-30&observance=missing:3&readingChoices=7,x&searchPage=zz", "This lectionary selection is unavailable."],
    ["?view=lectionary&date=not-a-date&readingChoices=0,0,0,9", "Choose a linked Scripture reading for Gospel."],
  ])("never blanks the page for %s", (query, message) => {
    open(query);
    expect(screen.getByRole("heading", { level: 3 }).textContent).toBe("First Sunday in Advent");
    const alerts = screen.getAllByRole("alert").map((alert) => alert.textContent);
    expect(alerts).toContain(message);
  });

  it("searches, opens a match with its alternative and focuses Browse by date", () => {
    open("?view=lectionary&date=2026-06-07");
    fireEvent.change(screen.getByLabelText("Book, chapter, or verse"), { target: { value: "  Romans 13:9 " } });
    fireEvent.click(screen.getByRole("button", { name: "Search" }));
    expect(params().lectionaryQuery).toBe("Romans 13:9");
    expect(screen.getByRole("heading", { name: "Results for “Romans 13:9”" })).toBeTruthy();
    const results = screen.getByRole("heading", { name: "Results for “Romans 13:9”" }).parentElement!;
    const advent = [...results.querySelectorAll("li")].find((li) => li.textContent?.includes("Sunday, November 30, 2025") && li.textContent.includes("Three-Year"))!;
    expect(within(advent).getByText(/optional verses only/)).toBeTruthy();
    fireEvent.click(within(advent).getByRole("link", { name: "Epistle: Romans 13:(8-10) 11-14 →" }));
    expect(params()).toMatchObject({ date: "2025-11-30", extended: "1", lectionaryQuery: "Romans 13:9", readingChoices: "0,0,0,0" });
    expect(document.activeElement?.textContent).toBe("Browse by date");
    expect(screen.getByText("Reading with optional verses: Romans 13:8–14")).toBeTruthy();
  });

  it("pages the results and focuses their heading", () => {
    open("?view=lectionary&lectionaryQuery=Psalms&searchPage=999");
    const status = screen.getByText(/matching observances · Page/).textContent ?? "";
    const [, count, page, pages] = /^(\d+) matching observances · Page (\d+) of (\d+)$/.exec(status) ?? [];
    expect(page).toBe(pages);
    expect(Number(pages)).toBe(Math.ceil(Number(count) / 10));
    expect(screen.queryByRole("button", { name: "Next results →" })).toBeNull();
    act(() => screen.getByRole("button", { name: "← Previous results" }).click());
    expect(params().searchPage).toBe(String(Number(pages) - 1));
    expect(document.activeElement?.textContent).toBe("Results for “Psalms”");
  });

  it("shows the search messages and clears the search", () => {
    open("?view=lectionary&lectionaryQuery=&searchSeries=one-year&searchPage=2");
    expect(screen.getByRole("alert").textContent).toBe("Enter a book, chapter, or verse, such as Isaiah, Isaiah 53, or Isaiah 53:5.");
    expect((select("Three-Year cycle")).disabled).toBe(true);
    fireEvent.change(screen.getByLabelText("Book, chapter, or verse"), { target: { value: "Hezekiah 2" } });
    fireEvent.click(screen.getByRole("button", { name: "Search" }));
    expect(screen.getByRole("alert").textContent).toBe("Choose one of the 66 Bible books.");
    fireEvent.change(select("Three-Year cycle"), { target: { value: "B" } });
    fireEvent.click(screen.getByRole("button", { name: "Clear search" }));
    expect(params()).toEqual({ view: "lectionary" });
    expect((screen.getByLabelText("Book, chapter, or verse") as HTMLInputElement).value).toBe("");
  });

  it("chooses a cycle together with the Three-Year series", () => {
    open("?view=lectionary&lectionaryQuery=Isaiah+53&searchSeries=one-year&searchPage=2");
    fireEvent.change(select("Search lectionary"), { target: { value: "three-year" } });
    fireEvent.change(select("Three-Year cycle"), { target: { value: "B" } });
    expect(params()).toMatchObject({ searchSeries: "three-year", searchCycle: "B" });
    expect(params().searchPage).toBeUndefined();
    const eyebrows = screen.getAllByText(/^Three-Year · Series [ABC] · \d{4}-\d{2}$/).map((e) => e.textContent);
    expect(eyebrows.length).toBeGreaterThan(0);
    expect(eyebrows.every((text) => text?.startsWith("Three-Year · Series B"))).toBe(true);
  });
});
