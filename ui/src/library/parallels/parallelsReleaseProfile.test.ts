// The Gospel parallels part of the release profile script, on small trees written here.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { parallelsConformanceProblems, parallelsCounts } from "../../../scripts/parallels-release-profile.mjs";

const KEY = "gospel-parallels/bsb-gospel-parallels-2026-10-14-v1";
const temporary: string[] = [];

function tree(index?: string): string {
  const root = mkdtempSync(join(tmpdir(), "orlenta-parallels-profile-"));
  temporary.push(root);
  if (index !== undefined) {
    mkdirSync(join(root, KEY), { recursive: true });
    writeFileSync(join(root, KEY, "index.json"), index);
  }
  return root;
}

afterEach(() => {
  for (const root of temporary.splice(0)) rmSync(root, { recursive: true, force: true });
});

describe("Gospel parallels release profile", () => {
  it.each([
    ["the records the index holds", '{"records":[{},{}]}', { [KEY]: { records: 2 } }],
    ["nothing for an index without a record list", '{"schemaVersion":1}', {}],
    ["nothing without the index", undefined, {}],
  ])("counts %s", (_, index, counts) => {
    expect(parallelsCounts(tree(index))).toEqual(counts);
  });

  it("holds a full tree to the release's 361 records", () => {
    const problems: string[] = [];
    const expect361 = (counts: Record<string, Record<string, number>>) =>
      parallelsConformanceProblems({ counts }, (what, actual, expected) => {
        if (actual !== expected) problems.push(`${what}: ${String(actual)}, expected ${String(expected)}`);
      });
    expect361({ [KEY]: { records: 361 } });
    expect361({ [KEY]: { records: 360 } });
    expect(problems).toEqual([`${KEY} records: 360, expected 361`]);
  });
});
