import { spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { afterEach, describe, expect, it } from "vitest";

const script = resolve(import.meta.dirname, "../../scripts/write-release-profile.mjs");
const temporary: string[] = [];

function tree(files: Record<string, string>): string {
  const root = mkdtempSync(join(tmpdir(), "orlenta-profile-"));
  temporary.push(root);
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), text);
  }
  return root;
}

function run(contentDir: string) {
  const out = join(contentDir, "profile.generated.ts");
  const result = spawnSync(process.execPath, [script], {
    env: { ...process.env, CONTENT_DIR: contentDir, RELEASE_PROFILE_OUT: out },
    encoding: "utf8",
  });
  return { result, out };
}

afterEach(() => {
  for (const root of temporary.splice(0)) rmSync(root, { recursive: true, force: true });
});

describe("write-release-profile", () => {
  it("records the releases, chapters, pinned digests and counts of a partial tree", () => {
    const index = '{"schemaVersion":1}';
    const root = tree({
      "corpus/bsb-2026-09-05-m2-v1/JHN/1.json": "{}",
      "corpus/bsb-2026-09-05-m2-v1/JHN/3.json": "{}",
      "corpus/bsb-2026-09-05-m2-v1/3JN/1.json": "{}",
      "corpus/bsb-2026-09-05-m2-v1/search.json": "[]",
      "gospel-parallels/bsb-gospel-parallels-2026-10-14-v1/index.json": index,
      "analysis/nestle-analysis-1.3-m3-v1/manifest.json": '{"coverage":{"matchedVerses":12,"tokens":345}}',
      "library/reference/reference-integration-2026-10-19-v3/catalog.json": "{}",
      "library/index.json": '{"schemaVersion":1,"comparisonCount":0,"articleCount":2,"lemmaCount":3,"words":[]}',
    });
    const { result, out } = run(root);
    expect(result.status).toBe(0);
    const text = readFileSync(out, "utf8");
    const profile = JSON.parse(text.slice(text.indexOf("= ") + 2, text.lastIndexOf(";")));
    expect(profile.tree).toBe("partial");
    expect(profile.releases).toEqual(expect.arrayContaining(["corpus/bsb-2026-09-05-m2-v1", "library/reference/reference-integration-2026-10-19-v3"]));
    expect(profile.files).toEqual(["library/index.json"]);
    expect(profile.scripture).toEqual({ "bsb-2026-09-05-m2-v1": { chapters: { "3JN": 1, JHN: [1, 3] }, search: true } });
    expect(profile.digests).toEqual({
      "/gospel-parallels/bsb-gospel-parallels-2026-10-14-v1/index.json": createHash("sha256").update(index).digest("hex"),
    });
    expect(profile.counts).toEqual({
      "library/index.json": { comparisonCount: 0, articleCount: 2, lemmaCount: 3 },
      "analysis/nestle-analysis-1.3-m3-v1": { matchedVerses: 12, tokens: 345 },
    });
  });

  it("fails the build when a full tree differs from the release's figures", () => {
    const releases = [
      "bsb-2026-09-05-m2-v1", "blb-2026-09-05-m2-v1", "msb-2026-09-05-m2-v2", "ylt-2026-09-05-m2-v1",
      "n1904-2026-09-05-m2-v1", "rp2018-2026-09-05-m2-v1", "tr-boyd-2026-09-05-m2-v1",
      "bsb-ot-2026-10-07-v1", "blb-ot-2026-10-07-v1", "msb-ot-2026-10-07-v1", "ylt-ot-2026-10-07-v1",
    ];
    const root = tree(Object.fromEntries(releases.map((release) => [`corpus/${release}/GEN/1.json`, "{}"])));
    const { result } = run(root);
    expect(result.status).toBe(1);
    expect(result.stderr).toContain("does not conform to the full release");
    expect(result.stderr).toContain("bsb-ot-2026-10-07-v1 chapters: 1, expected 929");
    expect(result.stderr).toContain("data files: 11, expected 87523");
    expect(result.stderr).toContain("library/index.json lemmaCount: undefined, expected 5400");
  });
});
