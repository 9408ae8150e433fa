// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TOUCH_SETTLE_MS } from "./syncRules";
import { usePaneSync } from "./usePaneSync";

// Boxes come from data-top / data-bottom (bottom defaults to top + 20); jsdom lays nothing out.
function stubLayout(): void {
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(function (this: Element) {
    const top = Number(this.getAttribute("data-top") ?? 0);
    const bottom = Number(this.getAttribute("data-bottom") ?? top + 20);
    return { top, bottom, left: 0, right: 100, width: 100, height: bottom - top, x: 0, y: top, toJSON: () => ({}) } as DOMRect;
  });
}

const PAGE = `
  <div data-sync-anchors="ROM.16.24" data-sync-numbers="3:24" data-top="-60"></div>
  <div data-sync-anchors="ROM.16.25" data-sync-numbers="3:25" data-top="20"></div>
  <div data-sync-anchors="ROM.16.26" data-sync-numbers="3:26" data-top="300"></div>`;
const PANE = `
  <div data-sync-edition="BSB" data-sync-anchors="ROM.16.25" data-sync-numbers="3:23" data-top="-100"></div>
  <div data-sync-edition="RP2018" data-sync-anchors="ROM.14.24 ROM.16.25" data-sync-numbers="3:24" data-top="22"></div>
  <div data-sync-edition="RP2018" data-sync-anchors="ROM.16.26" data-sync-numbers="3:26" data-top="90"></div>`;

let pane: HTMLElement;
let pageScroll: ReturnType<typeof vi.fn>;
let paneScroll: ReturnType<typeof vi.fn>;

beforeEach(() => {
  vi.useFakeTimers();
  stubLayout();
  document.body.innerHTML = `<main>${PAGE}</main><div id="pane" data-top="0" data-bottom="500">${PANE}</div>`;
  pane = document.getElementById("pane")!;
  pageScroll = vi.fn();
  paneScroll = vi.fn();
  window.scrollBy = pageScroll as unknown as typeof window.scrollBy;
  pane.scrollBy = paneScroll as unknown as typeof pane.scrollBy;
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const frame = () => act(() => vi.advanceTimersByTime(20));
const scrollPage = () => act(() => void window.dispatchEvent(new Event("scroll")));
const scrollPane = () => act(() => void pane.dispatchEvent(new Event("scroll")));
const press = (target: Element, type = "pointerdown") => act(() => void target.dispatchEvent(new Event(type, { bubbles: true })));

function render(initial: { enabled?: boolean; key?: string; numbers?: boolean } = {}) {
  return renderHook(({ enabled, key, numbers }) => usePaneSync(pane, enabled, key, numbers), {
    initialProps: { enabled: true, key: "a", numbers: false, ...initial },
  });
}

describe("pane synchronisation", () => {
  it("the pane driving: its current item (RP2018's 14:24) brings the page's 16:25 to the reading line", () => {
    render();
    press(pane.children[1]!, "wheel");
    scrollPane();
    frame();
    expect(pageScroll).toHaveBeenCalledWith({ top: 20 - 24, behavior: "instant" });
  });

  it("the page driving: its current verse moves the pane to the same verse in the kept edition", () => {
    render();
    press(pane.children[1]!);
    scrollPane();
    frame();
    press(document.querySelector("main")!);
    scrollPage();
    frame();
    // BSB's 16:25 comes first but is another edition than the one kept.
    expect(paneScroll).toHaveBeenLastCalledWith({ top: 22 - 24, behavior: "instant" });
  });

  it("a press inside an input of the pane leaves both sides still", () => {
    pane.insertAdjacentHTML("afterbegin", `<input id="field" />`);
    render();
    press(document.getElementById("field")!);
    scrollPane();
    frame();
    expect(pageScroll).not.toHaveBeenCalled();
  });

  it("a touch on the reading side waits 140 ms before stepping", () => {
    render();
    press(document.querySelector("main")!, "touchstart");
    scrollPage();
    frame();
    expect(paneScroll).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(TOUCH_SETTLE_MS));
    frame();
    expect(paneScroll).toHaveBeenCalled();
  });

  it("numbers mode tells a number the pane lacks, and a new key clears it", () => {
    const hook = render({ numbers: true });
    press(document.querySelector("main")!);
    scrollPage();
    frame();
    expect(hook.result.current).toBe("No matching verse number (3:25) in the other pane. Its position is unchanged.");
    expect(paneScroll).not.toHaveBeenCalled();
    hook.rerender({ enabled: true, key: "b", numbers: true });
    expect(hook.result.current).toBe("");
  });

  it.each([
    ["disabled", (hook: ReturnType<typeof render>) => hook.rerender({ enabled: false, key: "a", numbers: false })],
    ["gone", (hook: ReturnType<typeof render>) => hook.unmount()],
  ])("once %s, no listener, frame or timer is left", (_case, stop) => {
    const hook = render();
    press(document.querySelector("main")!, "touchstart");
    scrollPage();
    stop(hook);
    act(() => vi.advanceTimersByTime(1_000));
    press(pane.children[1]!);
    scrollPane();
    frame();
    expect(pageScroll).not.toHaveBeenCalled();
    expect(paneScroll).not.toHaveBeenCalled();
  });
});
