// The commentary part of the release profile script, through the whole script on a small tree.
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { commentaryConformanceProblems } from "../../../scripts/reference-release-profile.mjs";

const script = resolve(import.meta.dirname, "../../../scripts/write-release-profile.mjs");
const temporary: string[] = [];
afterEach(() => {
  for (const root of temporary.splice(0)) rmSync(root, { recursive: true, force: true });
});

function profileOfTree(paths: readonly string[]) {
  const root = mkdtempSync(join(tmpdir(), "orlenta-commentary-profile-"));
  temporary.push(root);
  for (const path of paths) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), "{}");
  }
  const out = join(root, "profile.generated.ts");
  const result = spawnSync(process.execPath, [script], { env: { ...process.env, CONTENT_DIR: root, RELEASE_PROFILE_OUT: out }, encoding: "utf8" });
  expect(result.status).toBe(0);
  const text = readFileSync(out, "utf8");
  return JSON.parse(text.slice(text.indexOf("= ") + 2, text.lastIndexOf(";"))) as { commentaries: Record<string, unknown> };
}

describe("commentary release profile", () => {
  it("lists the chapter and search files of each release present", () => {
    const kd = "commentaries/kd-2026-10-08-v1";
    const profile = profileOfTree([`${kd}/chapters/GEN/1.json`, `${kd}/chapters/GEN/2.json`, `${kd}/chapters/ISA/52.json`, `${kd}/chapters/ISA/53.json`, `${kd}/search/GEN.json`, `${kd}/manifest.json`]);
    expect(profile.commentaries).toEqual({ "kd-2026-10-08-v1": { chapters: { GEN: 2, ISA: [52, 53] }, search: ["GEN"] } });
  });

  it("compares a full tree's files with the full release's", () => {
    const found: string[] = [];
    const chapters = (count: number) => ({ GEN: count });
    commentaryConformanceProblems(
      { commentaries: { "kd-2026-10-08-v1": { chapters: chapters(929), search: Array.from({ length: 39 }, (_, index) => String(index)) }, "lenski-2026-10-08-v1": { chapters: chapters(259), search: [] } } },
      (what, actual, expected) => {
        if (actual !== expected) found.push(`${what}: ${String(actual)}, expected ${String(expected)}`);
      },
    );
    expect(found).toEqual(["lenski-2026-10-08-v1 chapters: 259, expected 260", "lenski-2026-10-08-v1 search files: 0, expected 27"]);
  });
});
