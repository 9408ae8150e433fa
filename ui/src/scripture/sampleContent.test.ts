// Every chapter file of the sample content tree through the real provider (skipped without the tree).

import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { versesInChapter } from "./canon";
import { EDITIONS, oldTestamentRecord } from "./catalog";
import { createPassageProvider } from "./passageProvider";
import { parsePassage, wholeChapter } from "./references";

const tree = resolve(import.meta.dirname, "../../../../shared/sample-content");
const corpus = join(tree, "corpus");

function chaptersOf(releaseId: string | undefined): [string, number][] {
  if (!releaseId || !existsSync(join(corpus, releaseId))) return [];
  return readdirSync(join(corpus, releaseId), { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && /^[A-Z0-9]{3}$/.test(entry.name))
    .flatMap((book) =>
      readdirSync(join(corpus, releaseId, book.name))
        .map((name) => /^(\d+)\.json$/.exec(name)?.[1])
        .filter((chapter): chapter is string => chapter !== undefined)
        .map((chapter): [string, number] => [book.name, Number(chapter)]),
    );
}

const fromTree = async (path: string): Promise<unknown> => JSON.parse(readFileSync(join(tree, path), "utf8"));

describe.skipIf(!existsSync(corpus))("sample content", () => {
  const editions = EDITIONS.map((edition) => ({
    edition,
    chapters: [...chaptersOf(edition.releaseId), ...chaptersOf(oldTestamentRecord(edition.editionId)?.releaseId)],
  })).filter(({ chapters }) => chapters.length > 0);

  it("holds at least one edition", () => {
    expect(editions.length).toBeGreaterThan(0);
  });

  it.each(editions.map(({ edition, chapters }) => [edition.editionId, chapters] as const))(
    "%s: every chapter file verifies and every whole chapter has one coverage entry per verse",
    async (editionId, chapters) => {
      const edition = EDITIONS.find((candidate) => candidate.editionId === editionId)!;
      const provider = createPassageProvider(edition, { fetch: fromTree });
      for (const [book, chapter] of chapters) {
        const file = await provider.getChapter(book, chapter);
        const passage = await provider.getPassage([wholeChapter(book, chapter)]);
        expect(passage.coverage).toHaveLength(versesInChapter(book, chapter) ?? -1);
        expect(passage.coverage.every((entry) => entry.dataState === "available")).toBe(true);
        expect(file.book).toBe(book);
      }
    },
    300_000,
  );

  const bsbPresent = editions.some(({ edition }) => edition.editionId === "BSB");
  it.skipIf(!bsbPresent).each([
    ["John 5:3-5", ["JHN.5.3", "JHN.5.5"], 3],
    ["Romans 14:23-26", ["ROM.14.23", "ROM.16.25", "ROM.16.26", "ROM.16.27"], 4],
    ["3 John 1:15", ["3JN.1.14"], 1],
  ])("BSB %s has the segments %j", async (text, segmentIds, entries) => {
    const provider = createPassageProvider(EDITIONS[0]!, { fetch: fromTree });
    const passage = await provider.getPassage(parsePassage(text));
    expect(passage.segments.map((segment) => segment.id)).toEqual(segmentIds);
    expect(passage.coverage).toHaveLength(entries);
  });
});
