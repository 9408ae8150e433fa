// The Hebrew part of the release profile script, on small trees written here.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { hebrewConformanceProblems, hebrewCounts, hebrewSourceBooks } from "../../scripts/hebrew-release-profile.mjs";

const RELEASE = "corpus/original-languages-2026-10-09-v1";
const temporary: string[] = [];

function tree(files: Record<string, unknown>): string {
  const root = mkdtempSync(join(tmpdir(), "orlenta-hebrew-profile-"));
  temporary.push(root);
  for (const [path, value] of Object.entries(files)) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), JSON.stringify(value));
  }
  return root;
}

afterEach(() => {
  for (const root of temporary.splice(0)) rmSync(root, { recursive: true, force: true });
});

const chapter = (number: number, verses: number) => ({ chapter: number, verses: Array.from({ length: verses }, (_, i) => ({ verse: i + 1 })) });

function problems(counts: Record<string, Record<string, number>>, root: string): string[] {
  const found: string[] = [];
  hebrewConformanceProblems({ counts }, root, (what, actual, expected) => {
    if (actual !== expected) found.push(`${what}: ${String(actual)}, expected ${String(expected)}`);
  });
  return found;
}

describe("Hebrew release profile", () => {
  it("counts books and verses from the book files, lists the book files, and counts the studies articles", () => {
    const root = tree({
      [`${RELEASE}/WLC/books/RUT.json`]: { chapters: [chapter(1, 22), chapter(2, 23)] },
      [`${RELEASE}/WLC/books/JOL.json`]: { chapters: [chapter(1, 20)] },
      [`${RELEASE}/WLC/manifest.json`]: { verseCount: 1 },
      "qv/hebrew-studies-2026-11-07-v5/index.json": { articles: [{}, {}] },
    });
    expect(hebrewCounts(root)).toEqual({
      [`${RELEASE}/WLC`]: { books: 2, verses: 65 },
      "qv/hebrew-studies-2026-11-07-v5": { articleCount: 2 },
    });
    expect(hebrewSourceBooks(root)).toEqual({ WLC: ["JOL", "RUT"] });
  });

  const full = {
    [`${RELEASE}/WLC`]: { books: 39, verses: 23213 },
    "qv/hebrew-studies-2026-11-07-v5": { articleCount: 250 },
  };
  const joined = {
    [`${RELEASE}/CVUL/books/2CO.json`]: { chapters: [chapter(1, 23)] },
    [`${RELEASE}/CVUL/books/JHN.json`]: { chapters: [...Array.from({ length: 10 }, (_, i) => chapter(i + 1, 1)), chapter(11, 56)] },
  };

  it.each([
    ["the full figure", 35810, {}, []],
    ["one short with both joined verses", 35809, joined, []],
    ["one short without the joins", 35809, {}, ["CVUL verses: 35809, expected 35810"]],
    ["one short with only one join", 35809, { [`${RELEASE}/CVUL/books/2CO.json`]: joined[`${RELEASE}/CVUL/books/2CO.json`] }, ["CVUL verses: 35809, expected 35810"]],
    ["two short", 35808, joined, ["CVUL verses: 35808, expected 35810"]],
  ])("accepts the Vulgate at %s only when the joins account for it", (_case, verses, files, expected) => {
    expect(problems({ ...full, [`${RELEASE}/CVUL`]: { books: 73, verses } }, tree(files))).toEqual(expected);
  });

  it("names the missing editions and studies of a full tree", () => {
    expect(problems({}, tree({}))).toEqual([
      "WLC books: undefined, expected 39",
      "WLC verses: undefined, expected 23213",
      "CVUL books: undefined, expected 73",
      "CVUL verses: undefined, expected 35810",
      "hebrew-studies-2026-11-07-v5 articles: undefined, expected 250",
    ]);
  });
});
