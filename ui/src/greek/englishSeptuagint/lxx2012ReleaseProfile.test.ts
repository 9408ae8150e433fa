// The LXX2012 part of the release profile script: the sample tree and an empty one.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { lxx2012ConformanceProblems, lxx2012CountKey, lxx2012Counts } from "../../../scripts/lxx2012-release-profile.mjs";

const SAMPLE = resolve(__dirname, "../../../../../shared/sample-content");

function problems(counts: Record<string, Record<string, number>>): string[] {
  const found: string[] = [];
  lxx2012ConformanceProblems({ counts }, (what, actual, expected) => {
    if (actual !== expected) found.push(`${what}: ${String(actual)}, expected ${String(expected)}`);
  });
  return found;
}

describe("LXX2012 release profile", () => {
  it("counts the sample's five books and 5,424 verse entries, which the full release check refuses", () => {
    const counts = lxx2012Counts(SAMPLE);
    expect(counts).toEqual({ [lxx2012CountKey]: { books: 5, verses: 5424 } });
    expect(problems(counts)).toEqual([`${lxx2012CountKey} books: 5, expected 54`, `${lxx2012CountKey} verses: 5424, expected 28326`]);
    expect(problems({ [lxx2012CountKey]: { books: 54, verses: 28326 } })).toEqual([]);
  });

  it("gives nothing for a tree without the release", () => {
    const root = mkdtempSync(join(tmpdir(), "orlenta-lxx2012-profile-"));
    try {
      expect(lxx2012Counts(root)).toEqual({});
    } finally {
      rmSync(root, { recursive: true, force: true });
    }
  });
});
