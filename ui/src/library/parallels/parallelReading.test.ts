// The open reading over the sample's BSB chapters, changed in memory where a case needs a fault.
import { existsSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import type { ReleaseProfile } from "../../content/releaseProfile";
import type { ChapterFile } from "../../scripture/chapterData";
import { editionRecord } from "../../scripture/catalog";
import { createPassageProvider } from "../../scripture/passageProvider";
import { loadParallelReading, READING_MESSAGES, readingInstalled, type ParallelAccount } from "./parallelReading";
import { parallel } from "./parallelsTestSupport";

const tree = resolve(import.meta.dirname, "../../../../../shared/sample-content");
const MATTHEW_17 = "/corpus/bsb-2026-09-05-m2-v1/MAT/17.json";

type Change = (chapter: ChapterFile) => ChapterFile;

function provider(changes: Record<string, Change> = {}) {
  const fetch = async (path: string): Promise<unknown> => {
    const file = join(tree, path);
    if (!existsSync(file)) throw new Error(`no ${path}`);
    const chapter = JSON.parse(readFileSync(file, "utf8")) as ChapterFile;
    return changes[path]?.(chapter) ?? chapter;
  };
  return createPassageProvider(editionRecord("BSB"), { fetch });
}

const matthewFaith = parallel("The Power of Faith", "MAT.17.19-MAT.17.21", ["LUK.17.5-LUK.17.10"]);
const lukeFaith = parallel("The Power of Faith", "LUK.17.5-LUK.17.10", ["MAT.17.19-MAT.17.20"]);

const lineTexts = (account: ParallelAccount) =>
  account.lines.map((line) => (line.kind === "absent" ? `absent ${line.reference}` : line.segment.anchors.join(",")));
const coverageChange = (anchor: string, change: object): Change => (chapter) => ({
  ...chapter,
  coverage: chapter.coverage.map((entry) => (entry.anchor === anchor ? { ...entry, ...change } : entry)),
});

describe.skipIf(!existsSync(tree))("loadParallelReading on the sample", () => {
  it("reads the accounts in sorted range order, with the absent verse in its place and its note", async () => {
    const accounts = await loadParallelReading(matthewFaith, provider());
    expect(accounts.map((account) => [account.range.start, account.isSource])).toEqual([
      ["MAT.17.19", true],
      ["LUK.17.5", false],
    ]);
    const [matthew, luke] = accounts;
    expect(lineTexts(matthew!)).toEqual(["MAT.17.19", "MAT.17.20", "absent MAT.17.21"]);
    expect(matthew!.notes.map((note) => note.id)).toEqual(["MAT.17.note.3"]);
    expect(lineTexts(luke!)).toEqual(["LUK.17.5", "LUK.17.6", "LUK.17.7", "LUK.17.8", "LUK.17.9", "LUK.17.10"]);
  });

  it("marks the record's own section wherever it sorts", async () => {
    const accounts = await loadParallelReading(lukeFaith, provider());
    expect(accounts.map((account) => [account.range.start, account.isSource])).toEqual([
      ["MAT.17.19", false],
      ["LUK.17.5", true],
    ]);
  });

  it("keeps each note once, also one named by a covered verse but anchored elsewhere", async () => {
    const named = coverageChange("MAT.17.19", { publisherNoteIds: ["MAT.17.note.1", "MAT.17.note.3"] });
    const [matthew] = await loadParallelReading(matthewFaith, provider({ [MATTHEW_17]: named }));
    expect(matthew!.notes.map((note) => note.id)).toEqual(["MAT.17.note.1", "MAT.17.note.3"]);
  });

  it.each<[string, Record<string, Change>, string]>([
    [
      "a named note missing from the chapter",
      { [MATTHEW_17]: (chapter) => ({ ...chapter, notes: chapter.notes.filter((note) => note.id !== "MAT.17.note.3") }) },
      READING_MESSAGES.note,
    ],
    ["a covered verse of unknown text", { [MATTHEW_17]: coverageChange("MAT.17.19", { textState: "unknown" }) }, READING_MESSAGES.accounts],
    ["a chapter that fails its checks", { [MATTHEW_17]: coverageChange("MAT.17.20", { dataState: "unavailable" }) }, READING_MESSAGES.accounts],
    ["a chapter that cannot be read", { [MATTHEW_17]: () => "not a chapter" as unknown as ChapterFile }, READING_MESSAGES.accounts],
  ])("fails with its sentence for %s", async (_, changes, message) => {
    await expect(loadParallelReading(matthewFaith, provider(changes))).rejects.toThrow(message);
  });
});

describe("readingInstalled", () => {
  const profile: ReleaseProfile = {
    tree: "partial",
    releases: [],
    files: [],
    scripture: {
      "bsb-2026-09-05-m2-v1": { chapters: { MAT: 28, LUK: 24 }, search: true },
      "ylt-2026-09-05-m2-v1": { chapters: { MAT: [17], LUK: [1, 2] }, search: true },
    },
    digests: {},
    counts: {},
  };

  it.each([
    ["every chapter packaged", "BSB", true],
    ["one of the two chapters missing", "YLT", false],
    ["an edition not packaged", "BLB", false],
    ["an edition outside the catalog", "KJV", false],
  ])("%s", (_, editionId, installed) => {
    expect(readingInstalled(matthewFaith, editionId, profile)).toBe(installed);
  });
});
