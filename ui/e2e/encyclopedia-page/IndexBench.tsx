// The heading index over 11,470 entries made from the sample's headings, filtered as "abraham" is
// typed letter by letter and then cleared: the real list against a plain peer that folds every
// title and sorts with localeCompare on every keystroke. Each step is timed from the state change
// to the next painted frame.
import { useEffect, useRef, useState, type ReactNode } from "react";
import { flushSync } from "react-dom";
import { referenceRelease } from "../../src/reference/annotations/referenceRelease";
import { readEncyclopediaQuery } from "../../src/reference/encyclopedias/encyclopediaAddress";
import { loadEncyclopediaCatalog, type CatalogEntry, type EncyclopediaCatalog } from "../../src/reference/encyclopedias/encyclopediaCatalog";
import { HeadingList } from "../../src/reference/encyclopedias/EncyclopediaIndex";
import { previewText, statusLine } from "../../src/reference/encyclopedias/browserTexts";
import { workShortName } from "../../src/reference/encyclopedias/encyclopediaWorks";
import { nextPaint } from "./nextPaint";

export const STEPS = ["a", "ab", "abr", "abra", "abrah", "abraha", "abraham", ""] as const;
const ENTRIES = 11470;
const ISBE_SHARE = 9347;

type Kind = "index" | "plain";

export interface IndexBenchResult {
  readonly headings: number;
  readonly entries: number;
  /** Per step, the times of each round. */
  readonly index: number[][];
  readonly plain: number[][];
}

declare global {
  interface Window {
    encyclopediaIndexBench?: (rounds: number) => Promise<IndexBenchResult>;
  }
}

// The sample's headings repeated into the full release's size, split into two works.
function enlarged(sample: EncyclopediaCatalog): EncyclopediaCatalog {
  const headings = sample.works.flatMap((work) => work.entries.filter((entry) => entry.kind === "article"));
  const entries: CatalogEntry[] = Array.from({ length: ENTRIES }, (_, n) => {
    const source = headings[n % headings.length]!;
    return { ...source, work: n < ISBE_SHARE ? "isbe" : "lutheran", id: `${source.id}-${Math.floor(n / headings.length)}` };
  });
  const work = sample.works[0]!;
  return {
    releaseId: sample.releaseId,
    works: [
      { ...work, entries: entries.slice(0, ISBE_SHARE) },
      { ...work, id: "lutheran", title: "The Lutheran Cyclopedia", year: "1899", entries: entries.slice(ISBE_SHARE) },
    ],
  };
}

const fold = (text: string) => text.normalize("NFD").replace(/\p{M}/gu, "").toLowerCase();

function PlainList({ catalog, q }: { catalog: EncyclopediaCatalog; q: string }): ReactNode {
  const query = fold(q.trim());
  const all = catalog.works.flatMap((work) => work.entries.filter((entry) => entry.kind === "article").map((entry) => ({ entry, folded: fold(entry.title), year: work.year })));
  const kept = all
    .filter((row) => row.folded.includes(query))
    .sort((a, b) => (a.folded === query ? 0 : 1) - (b.folded === query ? 0 : 1) || a.entry.title.localeCompare(b.entry.title, "en", { numeric: true }));
  return (
    <>
      <p className="encyclopedia-status">{statusLine(kept.length, 1, Math.max(1, Math.ceil(kept.length / 100)))}</p>
      <ol className="encyclopedia-rows">
        {kept.slice(0, 100).map(({ entry, year }) => (
          <li key={`${entry.work}:${entry.id}`} className="encyclopedia-row">
            <p className="encyclopedia-row-type">{`${workShortName(entry.work)} · ${year}`}</p>
            <h2>
              <a href={`/library?view=encyclopedias&work=${entry.work}&entry=${entry.id}`}>{entry.label}</a>
            </h2>
            <p className="encyclopedia-row-preview">{previewText(entry.preview)}</p>
          </li>
        ))}
      </ol>
    </>
  );
}

export function IndexBench(): ReactNode {
  const [catalog, setCatalog] = useState<EncyclopediaCatalog | null>(null);
  const [shown, setShown] = useState<{ kind: Kind | "none"; q: string }>({ kind: "none", q: "" });
  const listRef = useRef<HTMLOListElement>(null);

  useEffect(() => {
    void loadEncyclopediaCatalog(referenceRelease()).then((sample) => setCatalog(enlarged(sample)));
  }, []);

  useEffect(() => {
    if (catalog === null) return;
    const step = async (kind: Kind, q: string): Promise<number> => {
      const start = performance.now();
      flushSync(() => setShown({ kind, q }));
      await nextPaint();
      return performance.now() - start;
    };
    const sequence = async (kind: Kind): Promise<number[]> => {
      flushSync(() => setShown({ kind: "none", q: "" }));
      await nextPaint();
      await step(kind, "");
      const times: number[] = [];
      for (const q of STEPS) times.push(await step(kind, q));
      return times;
    };
    window.encyclopediaIndexBench = async (rounds) => {
      const index: number[][] = STEPS.map(() => []);
      const plain: number[][] = STEPS.map(() => []);
      for (let round = 0; round < rounds; round += 1) {
        const order: Kind[] = round % 2 === 0 ? ["index", "plain"] : ["plain", "index"];
        for (const kind of order) (await sequence(kind)).forEach((time, n) => (kind === "index" ? index : plain)[n]!.push(time));
      }
      const headings = new Set(catalog.works.flatMap((work) => work.entries.map((entry) => entry.title + entry.label))).size;
      return { headings, entries: catalog.works.reduce((sum, work) => sum + work.entries.length, 0), index, plain };
    };
  }, [catalog]);

  if (catalog === null) return <p>Loading…</p>;
  const query = { ...readEncyclopediaQuery("letter=all"), q: shown.q };
  return (
    <main id="bench" data-ready="true" style={{ maxWidth: "60rem", margin: "1rem auto" }}>
      {shown.kind === "index" && <HeadingList query={query} catalog={catalog} go={() => {}} indexAddress="/bench" listRef={listRef} />}
      {shown.kind === "plain" && <PlainList catalog={catalog} q={shown.q} />}
    </main>
  );
}
