// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ContentError } from "../../content/contentError";
import type { ParallelRecord } from "./parallelsIndex";
import { parallel } from "./parallelsTestSupport";
import { ParallelsView } from "./ParallelsView";

const { loadIndex } = vi.hoisted(() => ({ loadIndex: vi.fn<() => Promise<ParallelRecord[]>>() }));
vi.mock("./parallelsIndex", async (importOriginal) => ({
  ...(await importOriginal<typeof import("./parallelsIndex")>()),
  loadParallelsIndex: () => loadIndex(),
}));

/** `count` groups of one record each: Matthew chapter n with Mark chapter n. */
const groupsOf = (count: number) =>
  Array.from({ length: count }, (_, index) => parallel(`Heading ${index + 1}`, `MAT.${index + 1}.1-MAT.${index + 1}.2`, [`MRK.${(index % 16) + 1}.1`]));

let moves: string[] = [];

function Harness({ initial }: { initial: string }) {
  const [query, setQuery] = useState(initial);
  const navigate = (address: string) => {
    moves.push(address);
    setQuery(new URL(address, "http://orlenta.test").search);
  };
  return <ParallelsView query={query} navigate={navigate} />;
}

async function open(query: string, records: ParallelRecord[] | Error) {
  loadIndex.mockImplementation(() => (records instanceof Error ? Promise.reject(records) : Promise.resolve(records)));
  render(<Harness initial={query} />);
  await act(async () => {});
}

const statusLine = () => screen.queryByText(/matching parallel groups/)?.textContent ?? null;
const pager = () => screen.queryByRole("navigation", { name: "Gospel parallel pages" });

beforeEach(() => {
  moves = [];
  loadIndex.mockReset();
});
afterEach(cleanup);

describe("ParallelsView", () => {
  it("says it is loading until the index is there", () => {
    loadIndex.mockReturnValue(new Promise(() => {}));
    render(<Harness initial="?view=parallels" />);
    expect(screen.getByRole("status").textContent).toBe("Loading Gospel parallels…");
  });

  it.each([
    [20, "20 matching parallel groups · page 1 of 1", false],
    [21, "21 matching parallel groups · page 1 of 2", true],
  ])("%i groups: %s, pager %s", async (count, status, paged) => {
    await open("?view=parallels", groupsOf(count));
    expect(statusLine()).toBe(status);
    expect(screen.getAllByRole("heading", { level: 2 })).toHaveLength(20);
    expect(pager() !== null).toBe(paged);
  });

  it("pages on, clearing the open reading, and shows the last group alone", async () => {
    const records = groupsOf(21);
    await open(`?view=parallels&parallel=000000000000000000000000`, records);
    expect((screen.getByRole("button", { name: "Previous parallels" }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "Next parallels" }));
    expect(moves).toEqual(["/library?view=parallels&parallelEdition=BSB&page=2"]);
    expect(statusLine()).toBe("21 matching parallel groups · page 2 of 2");
    expect(screen.getAllByRole("heading", { level: 2 }).map((heading) => heading.textContent)).toEqual(["Heading 21"]);
    expect((screen.getByRole("button", { name: "Next parallels" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("navigates once per change of the heading filter, with the reading cleared and page 1", async () => {
    await open("?view=parallels&passage=MAT.1.1&parallel=abc&page=2", groupsOf(3));
    const filter = screen.getByLabelText("Filter headings");
    fireEvent.change(filter, { target: { value: "h" } });
    fireEvent.change(filter, { target: { value: "he" } });
    expect(moves).toEqual([
      "/library?view=parallels&passage=MAT.1.1&q=h&parallelEdition=BSB",
      "/library?view=parallels&passage=MAT.1.1&q=he&parallelEdition=BSB",
    ]);
  });

  it("finds the trimmed reference and browses everything again", async () => {
    await open("?view=parallels&q=heading&parallel=abc&page=2", groupsOf(3));
    fireEvent.change(screen.getByLabelText("Gospel reference or range"), { target: { value: "  Matthew 2  " } });
    fireEvent.submit(screen.getByRole("button", { name: "Find parallels" }));
    expect(moves.at(-1)).toBe("/library?view=parallels&passage=Matthew+2&q=heading&parallelEdition=BSB");
    expect(statusLine()).toBe("1 matching parallel groups · page 1 of 1");
    fireEvent.click(screen.getByRole("button", { name: "Browse all parallels" }));
    expect(moves.at(-1)).toBe("/library?view=parallels&parallelEdition=BSB");
    expect((screen.getByLabelText("Gospel reference or range") as HTMLInputElement).value).toBe("");
  });

  it("opens a group's reading with a plain click, keeping the selection; its address names only the record", async () => {
    vi.spyOn(globalThis, "fetch").mockRejectedValue(new TypeError("Failed to fetch"));
    const records = groupsOf(3);
    await open("?view=parallels&passage=MAT.2.1&q=heading", records);
    const link = screen.getByRole("link", { name: "Read parallel accounts →" });
    expect(link.getAttribute("href")).toBe(`/library?view=parallels&parallel=${records[1]!.id}&parallelEdition=BSB`);
    fireEvent.click(link);
    expect(moves).toEqual([`/library?view=parallels&passage=MAT.2.1&q=heading&parallel=${records[1]!.id}&parallelEdition=BSB`]);
    const reading = screen.getByRole("region", { name: "Heading 2" });
    expect(document.activeElement?.textContent).toBe("Heading 2");
    expect(link.getAttribute("aria-current")).toBe("true");
    await act(async () => {});
    expect(within(reading).getByRole("alert").textContent).toBe(
      "One or more accounts could not be loaded. This is a source data error.",
    );
    expect(statusLine()).toBe("1 matching parallel groups · page 1 of 1");
    vi.restoreAllMocks();
  });

  it("keeps the list under the alert when `parallel` names no record", async () => {
    await open("?view=parallels&parallel=ffffffffffffffffffffffff", groupsOf(2));
    expect(screen.getByRole("alert").textContent).toBe("This Gospel parallel is unavailable in the preserved index.");
    expect(statusLine()).toBe("2 matching parallel groups · page 1 of 1");
  });

  it("shows an index failure alone, with no list", async () => {
    await open("?view=parallels", new ContentError("Gospel parallels data does not match the preserved publisher index."));
    expect(screen.getByRole("alert").textContent).toBe("Gospel parallels data does not match the preserved publisher index.");
    expect(statusLine()).toBeNull();
    expect(screen.queryByRole("list")).toBeNull();
  });

  it("shows a reference outside the Gospels with no list", async () => {
    await open("?view=parallels&passage=ACT.1.1", groupsOf(2));
    expect(screen.getByRole("alert").textContent).toBe("Choose a reference within Matthew, Mark, Luke or John.");
    expect(statusLine()).toBeNull();
    expect(screen.queryByRole("list")).toBeNull();
  });
});
