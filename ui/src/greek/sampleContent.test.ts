// The Greek analysis of the sample content tree through the real loaders (skipped without the tree).
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import type { ContentFetch } from "../content/loadDocument";
import { releaseProfile } from "../content/releaseProfile";
import { editionRecord } from "../scripture/catalog";
import { createPassageProvider } from "../scripture/passageProvider";
import { wholeChapter } from "../scripture/references";
import { ANALYSIS_RELEASE_ID } from "./analysisRelease";
import { createGreekAnalysis } from "./greekAnalysis";
import { decodeMorphology } from "./morphology";

const tree = resolve(import.meta.dirname, "../../../../shared/sample-content");
const release = join(tree, "analysis", ANALYSIS_RELEASE_ID);

const fromTree: ContentFetch = async (path) => {
  const file = join(tree, path);
  return existsSync(file) ? new Response(readFileSync(file)) : new Response("not found", { status: 404 });
};

// Codes whose fields do not fit the decoder's patterns: degree suffixes on indeclinables and the
// possessive pronouns' person-plus-two-numbers form.
const ADDITIONAL_ANALYSIS = [
  "ADV-C", "ADV-I", "ADV-K", "ADV-N", "ADV-S", "COND-K", "CONJ-N", "CONJ-P", "PRT-I", "PRT-N",
  "S-1PASF", "S-1PASN", "S-1PDPF", "S-1PDPM", "S-1PGPF", "S-1PGSF", "S-1PNPM", "S-1PNSF", "S-1SAPF", "S-1SAPM",
  "S-1SAPN", "S-1SASF", "S-1SASM", "S-1SASN", "S-1SDPN", "S-1SDSF", "S-1SDSM", "S-1SDSN", "S-1SGPN", "S-1SGSF",
  "S-1SGSN", "S-1SNPM", "S-1SNPN", "S-1SNSF", "S-1SNSM", "S-1SNSN", "S-2PASF", "S-2PASM", "S-2PASN", "S-2PDSF",
  "S-2PDSM", "S-2PDSN", "S-2PGSF", "S-2PNSF", "S-2PNSM", "S-2SAPM", "S-2SAPN", "S-2SASF", "S-2SASN", "S-2SDSF",
  "S-2SDSM", "S-2SDSN", "S-2SGSF", "S-2SNPM", "S-2SNPN", "S-2SNSM", "S-2SNSN",
];

describe.skipIf(!existsSync(release))("sample Greek analysis", () => {
  const analysis = createGreekAnalysis({
    fetch: fromTree,
    profile: releaseProfile,
    text: createPassageProvider(editionRecord("N1904"), { fetch: async (path) => JSON.parse(readFileSync(join(tree, path), "utf8")) }),
  });
  const chapters = readdirSync(release)
    .filter((name) => /^[A-Z0-9]{3}$/.test(name))
    .flatMap((book) => readdirSync(join(release, book)).map((file): [string, number] => [book, Number(file.replace(".json", ""))]));

  it("analyses every chapter: 260 files, 137,694 tokens, two unavailable verses, known codes", async () => {
    expect(chapters).toHaveLength(260);
    let tokens = 0;
    const unavailable: string[] = [];
    const codes = new Set<string>();
    // A verse printed in two chapters (Romans 16:25–27 also after 14:23) is counted once.
    const seen = new Set<string>();
    for (const [book, chapter] of chapters) {
      for (const segment of await analysis.passageAnalysis([wholeChapter(book, chapter)])) {
        if (seen.has(segment.sourceRef)) continue;
        seen.add(segment.sourceRef);
        tokens += segment.tokens.length;
        if (segment.status === "unavailable") unavailable.push(segment.sourceRef);
        for (const token of segment.tokens) codes.add(token.functional).add(token.form);
      }
    }
    expect(tokens).toBe(137694);
    expect(seen.size).toBe(7942);
    expect(unavailable.sort()).toEqual(["1TI.1.16", "2TH.2.13"]);
    const decoded = [...codes].map((code) => [code, decodeMorphology(code)] as const);
    expect(decoded.filter(([, label]) => label.startsWith("Unrecognized analysis"))).toEqual([]);
    expect(decoded.filter(([, label]) => label.includes("additional analysis")).map(([code]) => code).sort()).toEqual(ADDITIONAL_ANALYSIS);
  }, 600_000);

  it("loads every lemma file; the hits add up to the tokens and a few large lemmas resolve", async () => {
    const ids = readdirSync(join(release, "lemmas")).map((file) => file.replace(".json", ""));
    expect(ids).toHaveLength(5400);
    let hits = 0;
    const largest: { id: string; count: number }[] = [];
    for (const id of ids) {
      const lemma = await analysis.lemma(id);
      hits += lemma.hits.length;
      largest.push({ id, count: lemma.hits.length });
    }
    expect(hits).toBe(137694);
    largest.sort((a, b) => b.count - a.count);
    expect(largest[0]?.count).toBe(19773);
    for (const { id } of largest.slice(0, 3)) {
      const lemma = await analysis.lemma(id);
      const resolved = await analysis.resolveOccurrences(lemma.hits);
      expect(resolved.every((hit) => hit.text.slice(hit.start, hit.end) === hit.surface)).toBe(true);
    }
  }, 600_000);

  it("holds every Strong's dictionary entry from 1 to 5,624", async () => {
    for (let number = 1; number <= 5624; number += 1) {
      expect((await analysis.dictionaryEntry(String(number)))?.id).toBe(`G${number}`);
    }
  }, 600_000);

  it("finds dictionary entries with their reading guides", async () => {
    expect(await analysis.dictionaryEntry("1510")).toMatchObject({ id: "G1510", headword: "εἰμί", transliteration: "eimí", pronunciation: "i-mee'" });
    expect(await analysis.dictionaryEntry("5625")).toBeNull();
  });
});
