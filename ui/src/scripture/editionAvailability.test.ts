import { describe, expect, it } from "vitest";
import type { ReleaseProfile } from "../content/releaseProfile";
import { isChapterPackaged, isEditionPackaged } from "./editionAvailability";

const profile: ReleaseProfile = {
  tree: "partial",
  releases: ["corpus/bsb-2026-09-05-m2-v1", "corpus/bsb-ot-2026-10-07-v1"],
  files: [],
  scripture: {
    "bsb-2026-09-05-m2-v1": { chapters: { JHN: 21, ROM: [1, 16] }, search: true },
    "bsb-ot-2026-10-07-v1": { chapters: { GEN: 50 }, search: true },
  },
  digests: {},
  counts: {},
};

describe("edition availability", () => {
  it.each([
    ["BSB", true],
    ["BLB", false],
    ["KJV", false],
  ])("%s packaged: %s", (editionId, expected) => {
    expect(isEditionPackaged(editionId, profile)).toBe(expected);
  });

  it.each<[string, string, number, boolean]>([
    ["BSB", "JHN", 21, true],
    ["BSB", "JHN", 22, false],
    ["BSB", "ROM", 16, true],
    ["BSB", "ROM", 2, false],
    ["BSB", "GEN", 1, true],
    ["BSB", "EXO", 1, false],
    ["N1904", "GEN", 1, false],
  ])("%s %s %s packaged: %s", (editionId, book, chapter, expected) => {
    expect(isChapterPackaged(editionId, book, chapter, profile)).toBe(expected);
  });
});
