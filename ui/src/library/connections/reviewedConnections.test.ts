import { describe, expect, it } from "vitest";
import { releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { classifier, installReviewedConnections, REVIEWED_RELEASES, reviewedConnections } from "./reviewedConnections";

const profileWith = (releases: string[]): ReleaseProfile => ({ ...releaseProfile, releases: [...releaseProfile.releases.filter((r) => !r.startsWith("connections/reviewed")), ...releases.map((r) => `connections/${r}`)] });

describe("reviewed seam", () => {
  it("is not installed before an implementation exists, nor while a reviewed file is missing", () => {
    expect(reviewedConnections(profileWith(REVIEWED_RELEASES))).toBeNull();
    const implementation = { load: async () => ({ count: 0, classification: () => undefined, listing: () => [] }) };
    installReviewedConnections(implementation);
    expect(reviewedConnections(profileWith(REVIEWED_RELEASES.slice(0, 1)))).toBeNull();
    expect(reviewedConnections(profileWith(REVIEWED_RELEASES))).toBe(implementation);
  });

  it("classifies only with loaded records", () => {
    const records = { count: 1, classification: (id: string) => (id === "a" ? { kind: "quotation" as const } : undefined), listing: () => [] };
    expect(classifier({ status: "loaded", records })("a")).toEqual({ kind: "quotation" });
    expect(classifier({ status: "failed" })("a")).toBeUndefined();
    expect(classifier({ status: "not-installed" })("a")).toBeUndefined();
  });
});
