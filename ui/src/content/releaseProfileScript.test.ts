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

const MACULA_MANIFEST = {
  glosses: "English gloss per word from the same source and licence (MACULA node attribute Gloss).",
  sourceUrls: ["https://github.com/tonyjurg/Nestle1904GBI/tree/9d9f7db/tf/0.4", "https://github.com/Clear-Bible/macula-greek/tree/main/Nestle1904/nodes"],
};

function analysisManifest(coverage: Record<string, unknown> = {}, sources: object = MACULA_MANIFEST) {
  return {
    releaseId: "nestle-analysis-1.3-m3-v1",
    ...sources,
    coverage: {
      sourceRows: 40, matchedVerses: 7, glossMatchedVerses: 7, glossUnavailableVerses: 0,
      excludedSourceRefs: ["MRK.16.99"], tokens: 35, lemmas: 3, lexiconEntries: 2,
      ...coverage,
    },
  };
}

function profileOf(out: string) {
  const text = readFileSync(out, "utf8");
  return JSON.parse(text.slice(text.indexOf("= ") + 2, text.lastIndexOf(";")));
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
      "analysis/nestle-analysis-1.3-m3-v1/manifest.json": JSON.stringify(analysisManifest({ matchedVerses: 12, tokens: 345 })),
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
    expect(profile.counts).toEqual({ "library/index.json": { comparisonCount: 0, articleCount: 2, lemmaCount: 3 } });
    expect(profile.greekAnalysis["nestle-analysis-1.3-m3-v1"].coverage).toMatchObject({ matchedVerses: 12, tokens: 345 });
  });

  it("counts the encyclopedia catalog's works and each work's entries", () => {
    const catalog = "library/reference/reference-integration-2026-10-19-v3/catalog";
    const root = tree({
      [`${catalog}.json`]: JSON.stringify({ works: [{ id: "isbe" }, { id: "lutheran" }] }),
      [`${catalog}/isbe.json`]: JSON.stringify({ entries: [{}, {}, {}] }),
      [`${catalog}/lutheran.json`]: JSON.stringify({ entries: [{}] }),
    });
    const { result, out } = run(root);
    expect(result.status).toBe(0);
    expect(profileOf(out).counts[catalog]).toEqual({ works: 2, isbe: 3, lutheran: 1 });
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
    expect(result.stderr).toContain("encyclopedia catalog lutheran: undefined, expected 2122");
  });
});

describe("write-release-profile: Greek analysis and lexicons", () => {
  const ANALYSIS = "analysis/nestle-analysis-1.3-m3-v1";
  const SHARDS = "lexical/abbott-smith-1922-2026-10-14-v1/entries";
  const shard = (ids: string[]) => JSON.stringify({ entries: Object.fromEntries(ids.map((id) => [id, { id }])) });

  it("records the analysis chapters, the whole coverage, the gloss source and the Abbott-Smith count", () => {
    const { result, out } = run(
      tree({
        [`${ANALYSIS}/manifest.json`]: JSON.stringify(analysisManifest()),
        [`${ANALYSIS}/MRK/16.json`]: "{}",
        [`${ANALYSIS}/2CO/13.json`]: "{}",
        [`${ANALYSIS}/lemmas/0123456789abcdef0123.json`]: "{}",
        [`${SHARDS}/00.json`]: shard(["a00001", "a00002", "a00003"]),
        [`${SHARDS}/01.json`]: shard(["a00101"]),
      }),
    );
    expect(result.stderr).toBe("");
    const profile = profileOf(out);
    expect(profile.greekAnalysis).toEqual({
      "nestle-analysis-1.3-m3-v1": {
        chapters: { "2CO": [13], MRK: [16] },
        coverage: analysisManifest().coverage,
        glossSource: "macula-greek",
      },
    });
    expect(profile.counts).toEqual({ "lexical/abbott-smith-1922-2026-10-14-v1": { entryCount: 4, shards: 2 } });
  });

  it.each([
    ["berean", { glosses: "Berean contextual glosses of the Berean Interlinear Bible.", sourceUrls: ["https://berean.bible/downloads.htm"] }],
    ["macula-greek", MACULA_MANIFEST],
  ])("places the gloss source %s", (id, sources) => {
    const { result, out } = run(tree({ [`${ANALYSIS}/manifest.json`]: JSON.stringify(analysisManifest({}, sources)) }));
    expect(result.status).toBe(0);
    expect(profileOf(out).greekAnalysis["nestle-analysis-1.3-m3-v1"].glossSource).toBe(id);
  });

  it.each([
    ["a source it has no words for", { glosses: "Glosses from the Example Interlinear.", sourceUrls: ["https://example.org/"] }],
    ["a name without its address", { glosses: "MACULA Greek glosses.", sourceUrls: [] }],
    ["two sources", { glosses: "Berean and MACULA glosses.", sourceUrls: ["https://berean.bible/", "https://github.com/Clear-Bible/macula-greek"] }],
  ])("fails the build on a manifest naming %s", (_case, sources) => {
    const { result } = run(tree({ [`${ANALYSIS}/manifest.json`]: JSON.stringify(analysisManifest({}, sources)) }));
    expect(result.status).not.toBe(0);
    expect(result.stderr).toContain("cannot place the gloss source");
  });

  it("compares the Greek families of a full tree with the release's figures", () => {
    const releases = [
      "bsb-2026-09-05-m2-v1", "blb-2026-09-05-m2-v1", "msb-2026-09-05-m2-v2", "ylt-2026-09-05-m2-v1",
      "n1904-2026-09-05-m2-v1", "rp2018-2026-09-05-m2-v1", "tr-boyd-2026-09-05-m2-v1",
      "bsb-ot-2026-10-07-v1", "blb-ot-2026-10-07-v1", "msb-ot-2026-10-07-v1", "ylt-ot-2026-10-07-v1",
    ];
    const root = tree({
      ...Object.fromEntries(releases.map((release) => [`corpus/${release}/GEN/1.json`, "{}"])),
      [`${ANALYSIS}/manifest.json`]: JSON.stringify(analysisManifest()),
      [`${ANALYSIS}/MRK/16.json`]: "{}",
      [`${SHARDS}/00.json`]: shard(["a00001"]),
    });
    const { result } = run(root);
    expect(result.status).toBe(1);
    for (const line of [
      "nestle-analysis-1.3-m3-v1 coverage glossUnavailableVerses: 0, expected 28",
      "nestle-analysis-1.3-m3-v1 chapter files: 1, expected 260",
      "nestle-analysis-1.3-m3-v1 lemma files: 0, expected 5400",
      "nestle-analysis-1.3-m3-v1 lexicon files: 0, expected 5624",
      "abbott-smith-1922-2026-10-14-v1 entries: 1, expected 6153",
      "abbott-smith-1922-2026-10-14-v1 shards: 1, expected 62",
    ]) {
      expect(result.stderr).toContain(line);
    }
  });
});
