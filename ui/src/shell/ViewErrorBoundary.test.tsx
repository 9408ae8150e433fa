// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, test, vi } from "vitest";
import { AppContextProvider, createAppContext } from "./appContext";
import { TopLevelView } from "./TopLevelView";
import { reportUnexpectedError } from "./unexpectedError";
import { VIEW_FAILURE, VIEW_FAILURE_RELOAD, ViewErrorBoundary } from "./ViewErrorBoundary";

const fault = new Error("drawing failed");

vi.mock("./update/UpdateNotice", () => ({
  UpdateNotice: () => {
    throw fault;
  },
}));

function Throws(): never {
  throw fault;
}

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const reports = (spy: { mock: { calls: unknown[][] } }) => spy.mock.calls.filter((call) => call[0] === "Unexpected error:");

describe("view error boundary", () => {
  test("a panel that throws shows the sentence and a reload link; its neighbours stay", () => {
    const console = vi.spyOn(globalThis.console, "error").mockImplementation(() => undefined);
    render(
      <main>
        <h1>Reading</h1>
        <ViewErrorBoundary>
          <Throws />
        </ViewErrorBoundary>
        <p>Next chapter</p>
      </main>,
    );
    expect(screen.getByRole("alert").textContent).toContain(VIEW_FAILURE);
    expect(screen.getByRole("link", { name: VIEW_FAILURE_RELOAD }).getAttribute("href")).toBe("/");
    expect(screen.getByRole("heading", { name: "Reading" })).toBeTruthy();
    expect(screen.getByText("Next chapter")).toBeTruthy();
    expect(reports(console)).toEqual([["Unexpected error:", fault]]);
  });

  test("a top-level piece that throws leaves the view beside it", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    render(
      <AppContextProvider value={createAppContext(true)}>
        <TopLevelView path="/library" />
      </AppContextProvider>,
    );
    expect(screen.getByRole("heading", { name: "Study Library" })).toBeTruthy();
    expect(screen.getByRole("alert").textContent).toContain(VIEW_FAILURE);
  });

  test("an error reaching the reporter twice is written once", () => {
    const console = vi.spyOn(globalThis.console, "error").mockImplementation(() => undefined);
    const other = new TypeError("other");
    reportUnexpectedError(other);
    reportUnexpectedError(other);
    reportUnexpectedError("a text");
    expect(reports(console)).toEqual([
      ["Unexpected error:", other],
      ["Unexpected error:", "a text"],
    ]);
  });
});
