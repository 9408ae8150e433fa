import { describe, expect, it } from "vitest";
import { PendingCache, PendingValue } from "./pendingCache";

describe("PendingCache", () => {
  it("shares one load between concurrent and later requests", async () => {
    const cache = new PendingCache<number>();
    let loads = 0;
    const load = async () => ++loads;
    const results = await Promise.all([cache.get("a", load), cache.get("a", load)]);
    expect(results).toEqual([1, 1]);
    expect(await cache.get("a", load)).toBe(1);
    expect(loads).toBe(1);
  });

  it("forgets a failure before callers see it, so a retry loads again", async () => {
    const cache = new PendingCache<string>();
    let attempt = 0;
    const load = async () => {
      attempt += 1;
      if (attempt === 1) throw new Error("offline");
      return "ok";
    };
    await expect(cache.get("a", load)).rejects.toThrow("offline");
    expect(cache.has("a")).toBe(false);
    expect(await cache.get("a", load)).toBe("ok");
    expect(attempt).toBe(2);
  });

  it("treats a load that throws at once like a failed load", async () => {
    const value = new PendingValue<number>();
    await expect(
      value.get(() => {
        throw new Error("bad");
      }),
    ).rejects.toThrow("bad");
    expect(await value.get(async () => 7)).toBe(7);
  });
});
