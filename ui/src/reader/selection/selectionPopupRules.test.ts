import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { popupActions } from "./popupActions";
import { popupPosition } from "./popupPosition";
import { SCROLL_GRACE_MS, SELECTION_SETTLE_MS, closesOnViewportChange, selectionSettle, type SelectionInput } from "./selectionTiming";

describe("popup position", () => {
  it.each([
    ["room everywhere", { left: 200, bottom: 300 }, { width: 1280, height: 900 }, { x: 200, y: 308, width: 340 }],
    ["near the bottom of a 700 px window", { left: 200, bottom: 690 }, { width: 1280, height: 700 }, { x: 200, y: 465, width: 340 }],
    ["left of the edge", { left: 3, bottom: 100 }, { width: 360, height: 700 }, { x: 12, y: 108, width: 336 }],
    ["right of the edge", { left: 300, bottom: 100 }, { width: 360, height: 700 }, { x: 12, y: 108, width: 336 }],
    ["right edge of a wide window", { left: 1200, bottom: 100 }, { width: 1280, height: 900 }, { x: 928, y: 108, width: 340 }],
    ["a window too low for the popup", { left: 100, bottom: 100 }, { width: 800, height: 200 }, { x: 100, y: 12, width: 340 }],
  ])("%s", (_case, anchor, viewport, expected) => {
    expect(popupPosition(anchor, viewport)).toEqual(expected);
  });
});

describe("popup actions", () => {
  const labels = (start: string, end = start) => popupActions([{ start, end }]).map((action) => action.label);
  it.each([
    ["ISA.53.5", "ISA.53.5", true],
    ["JHN.3.16", "JHN.3.16", false],
    ["MAL.4.6", "MAT.1.1", false],
  ])("%s–%s offers Hebrew: %s", (start, end, hebrew) => {
    expect(labels(start, end).includes("Hebrew")).toBe(hebrew);
    expect(labels(start, end)[0]).toBe("Copy with reference");
    expect(labels(start, end).at(-1)).toBe("NT/OT Connections");
  });
});

describe("selection settling", () => {
  let settled: SelectionInput[];
  beforeEach(() => {
    vi.useFakeTimers();
    settled = [];
  });
  afterEach(() => vi.useRealTimers());

  it("reads the selection 180 ms after its last change", () => {
    const settle = selectionSettle((input) => settled.push(input));
    settle.selectionChanged();
    vi.advanceTimersByTime(SELECTION_SETTLE_MS - 1);
    settle.selectionChanged();
    vi.advanceTimersByTime(SELECTION_SETTLE_MS - 1);
    expect(settled).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(settled).toEqual(["pointer"]);
  });

  it("waits while a pointer is held and reads 180 ms after its release", () => {
    const settle = selectionSettle((input) => settled.push(input));
    settle.pointerDown();
    settle.selectionChanged();
    vi.advanceTimersByTime(1_000);
    expect(settled).toEqual([]);
    settle.pointerUp();
    vi.advanceTimersByTime(SELECTION_SETTLE_MS);
    expect(settled).toEqual(["pointer"]);
  });

  it("tells a keyboard selection and forgets its timer when disposed", () => {
    const settle = selectionSettle((input) => settled.push(input));
    settle.keyUp();
    vi.advanceTimersByTime(SELECTION_SETTLE_MS);
    expect(settled).toEqual(["keyboard"]);
    settle.selectionChanged();
    settle.dispose();
    vi.advanceTimersByTime(SELECTION_SETTLE_MS);
    expect(settled).toEqual(["keyboard"]);
  });

  it.each([
    ["scroll", SCROLL_GRACE_MS - 1, false, false],
    ["scroll", SCROLL_GRACE_MS, false, true],
    ["scroll", 5_000, true, false],
    ["resize", 0, false, true],
    ["resize", 5_000, true, false],
  ] as const)("a %s %i ms after opening, focus inside %s, closes: %s", (kind, after, inside, closes) => {
    expect(closesOnViewportChange(kind, 1_000, 1_000 + after, inside)).toBe(closes);
  });
});
