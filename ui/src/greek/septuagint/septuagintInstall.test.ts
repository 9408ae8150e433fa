import { describe, expect, test } from "vitest";
import { memoryStore } from "../../content/testStore";
import { loadGreekContext, septuagintSourceVerses } from "../englishSeptuagint/greekContext";
import { lxx2012FixtureFiles, lxx2012FixtureProfile } from "../englishSeptuagint/lxx2012Fixture";
import { createLxx2012Loader } from "../englishSeptuagint/lxx2012Loader";
import { SEPTUAGINT_NOT_INSTALLED } from "../septuagintAnalysis";
import { septuagintFiles, septuagintProfile } from "./fixtures/septuagintTree";
import { createSeptuagint, installSeptuagint } from "./septuagint";
import { researchCountKey } from "./septuagintRelease";

const lxx2012 = createLxx2012Loader({ fetch: memoryStore(lxx2012FixtureFiles()).fetch, profile: lxx2012FixtureProfile() });
const store = memoryStore(septuagintFiles());

describe("the run's Septuagint behind the LXX2012 Greek context", () => {
  test("a build without the research release leaves the Greek context not installed", async () => {
    const { [researchCountKey]: _research, ...counts } = septuagintProfile().counts;
    installSeptuagint(() => createSeptuagint({ profile: { ...septuagintProfile(), counts }, fetch: store.fetch }));
    expect(septuagintSourceVerses()).toBeNull();
    await expect(loadGreekContext(lxx2012.manifest, "NEH", 1)).rejects.toThrow(SEPTUAGINT_NOT_INSTALLED);
  });

  test("with it, Nehemiah 1 reads 2 Esdras 11 and Genesis 1 all its source verses through the research loaders", async () => {
    installSeptuagint(() => createSeptuagint({ profile: septuagintProfile(), fetch: store.fetch }));
    const refs = async (code: string) => (await loadGreekContext(lxx2012.manifest, code, 1)).map((segment) => [segment.sourceRef, segment.tokens.length]);
    await expect(refs("NEH")).resolves.toEqual([["2-esdras/11:1", 2]]);
    await expect(refs("GEN")).resolves.toEqual([
      ["genesis/1:1", 7],
      ["genesis/1:2", 6],
      ["genesis/1:3", 5],
      ["genesis/1:3a", 3],
    ]);
  });
});
