import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { debounce } from "./debounce";

describe("debounce", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("runs once after the last call", () => {
    const action = vi.fn();
    const save = debounce(action, 180);
    save();
    vi.advanceTimersByTime(100);
    save();
    vi.advanceTimersByTime(179);
    expect(action).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(action).toHaveBeenCalledTimes(1);
  });

  it("does not run once cancelled", () => {
    const action = vi.fn();
    const save = debounce(action, 180);
    save();
    save.cancel();
    vi.advanceTimersByTime(500);
    expect(action).not.toHaveBeenCalled();
  });
});
