import { describe, expect, it, vi } from "vitest";
import { PendingValue } from "../content/pendingCache";
import { unitRecord } from "../greek/comparisons/unitFixtures";
import type { ReviewedUnitRef } from "./reviewedUnit";
import { loadReviewedUnits } from "./reviewedUnitsLoader";

const unit = (id: string, status: string, extra: object = {}) => unitRecord(id, { status, ...extra });

const serve = (body: unknown, status = 200) =>
  vi.fn(async () => new Response(typeof body === "string" ? body : JSON.stringify(body), { status }));

describe("reviewed units loader", () => {
  it("keeps the approved units", async () => {
    const fetch = serve({ schemaVersion: 1, units: [unit("a", "approved", { presentation: "publisher-note" }), unit("b", "approved")] });
    const state = await loadReviewedUnits({ installed: true, fetch, cache: new PendingValue<ReviewedUnitRef[]>() });
    expect(state).toMatchObject({
      status: "loaded",
      units: [
        { id: "a", title: "Unit a", ranges: [{ start: "JHN.5.3", end: "JHN.5.4" }], presentation: "publisher-note" },
        { id: "b", title: "Unit b" },
      ],
    });
    expect(fetch).toHaveBeenCalledWith("/editorial/variants.json", expect.anything());
  });

  it("asks for nothing when the content has no units", async () => {
    const fetch = serve({});
    expect(await loadReviewedUnits({ installed: false, fetch })).toEqual({ status: "absent" });
    expect(fetch).not.toHaveBeenCalled();
  });

  it.each([
    ["a failed request", "", 500],
    ["a file that is not JSON", "<!doctype html>", 200],
    ["another schema", { schemaVersion: 2, units: [] }, 200],
    ["a unit not approved", { schemaVersion: 1, units: [unit("a", "approved"), unit("b", "draft")] }, 200],
    ["a unit without ranges", { schemaVersion: 1, units: [unit("a", "approved", { ranges: [] })] }, 200],
    ["a range that is not a Reference", { schemaVersion: 1, units: [unit("a", "approved", { ranges: [{ start: "John 5:4", end: "JHN.5.4" }] })] }, 200],
  ])("reports %s as failed and reads again next time", async (_, body, status) => {
    const cache = new PendingValue<ReviewedUnitRef[]>();
    const fetch = serve(body, status);
    expect(await loadReviewedUnits({ installed: true, fetch, cache })).toEqual({ status: "failed" });
    await loadReviewedUnits({ installed: true, fetch, cache });
    expect(fetch).toHaveBeenCalledTimes(2);
  });
});
