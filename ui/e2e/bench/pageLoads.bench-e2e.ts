// Page loads of the program against static pages holding the same text: John 3, Psalm 119 and a
// cold search for "grace", each load in a fresh browser context, program and static page
// alternating; then, in the loaded search page, a second query (a history step to another search
// address, answered in the same page), the first query again, and the peer: a plain `includes`
// loop over the same lower-cased texts prepared once, drawing its first 20 hits. Every figure runs
// from its start (navigation start; the history step or the loop's start) to the frame after the
// awaited words are in the page. Prints medians; asserts nothing about time.
//
// ORLENTA_BENCH_ROUNDS (default 7); ORLENTA_BENCH_TRACE=DIR writes a Chromium performance trace of
// each program load of the first round into DIR; ORLENTA_BENCH_OTHER_PACK=FILE adds a third kind,
// the same loads from another packed table (another build of the interface), in the same rounds.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { chromium, type Browser, type Page } from "playwright-core";
import { afterAll, expect, test } from "vitest";
import { CHROMIUM_FLAGS, CHROMIUM_PATH, closeAll, makeTempDir, serveSample, startServer, watchProblems } from "../harness";
import { bsbSearchHits, serveStatic, writeStaticPages, type PageLoad } from "./staticPages";

afterAll(closeAll);

const WARM_QUERY = "love";

const median = (values: readonly number[]): number => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
};

interface Painted {
  first: number;
  last: number;
}

// Records, from navigation start, the frame after the page's text first holds each awaited text.
async function watchText(page: Page, first: string, last: string): Promise<void> {
  await page.addInitScript(
    ([firstWords, lastWords]: [string, string]) => {
      const marks: Partial<Record<"first" | "last", number>> = {};
      const state = window as unknown as { painted?: Painted };
      const painted = (key: "first" | "last") =>
        requestAnimationFrame(() =>
          requestAnimationFrame(() => {
            marks[key] = performance.now();
            if (marks.first !== undefined && marks.last !== undefined) state.painted = { first: marks.first, last: marks.last };
          }),
        );
      let seen = { first: false, last: false };
      const check = () => {
        const text = document.body?.textContent ?? "";
        if (!seen.first && text.includes(firstWords)) (seen = { ...seen, first: true }), painted("first");
        if (!seen.last && text.includes(lastWords)) (seen = { ...seen, last: true }), painted("last");
        if (seen.first && seen.last) observer.disconnect();
      };
      const observer = new MutationObserver(check);
      observer.observe(document, { childList: true, subtree: true, characterData: true });
    },
    [first, last] as [string, string],
  );
}

async function timedLoad(browser: Browser, url: string, load: PageLoad, trace: string | null): Promise<{ painted: Painted; page: Page; problems: readonly string[] }> {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  const problems = await watchProblems(page);
  await watchText(page, load.firstWords, load.lastWords);
  if (trace !== null) await browser.startTracing(page, { path: trace, screenshots: false });
  await page.goto(url);
  await page.waitForFunction(() => (window as unknown as { painted?: Painted }).painted !== undefined, undefined, { timeout: 120_000 });
  if (trace !== null) await browser.stopTracing();
  const painted = await page.evaluate(() => (window as unknown as { painted: Painted }).painted);
  return { painted, page, problems: problems.list };
}

// Milliseconds from a history step to another search address to the frame after its last hit.
function warmQuery(page: Page, query: string, lastWords: string): Promise<number> {
  return page.evaluate(
    ([wanted, words]) =>
      new Promise<number>((done) => {
        const start = performance.now();
        const observer = new MutationObserver(() => {
          if (!(document.body.textContent ?? "").includes(words)) return;
          observer.disconnect();
          requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)));
        });
        observer.observe(document.body, { childList: true, subtree: true, characterData: true });
        history.pushState(null, "", `/search?q=${encodeURIComponent(wanted)}&translation=BSB`);
        dispatchEvent(new PopStateEvent("popstate"));
      }),
    [query, lastWords] as [string, string],
  );
}

// The peer: the same two index files, every text lower-cased once; then, timed, one `includes`
// pass and the first 20 hits drawn as plain list items, to the next painted frame.
async function includesLoop(page: Page, query: string): Promise<number> {
  await page.evaluate(async () => {
    const state = window as unknown as { peerTexts?: string[] };
    if (state.peerTexts) return;
    const lists = await Promise.all(
      ["/corpus/bsb-2026-09-05-m2-v1/search.json", "/corpus/bsb-ot-2026-10-07-v1/search.json"].map(
        async (path) => (await (await fetch(path)).json()) as { text: string }[],
      ),
    );
    state.peerTexts = lists.flat().map((entry) => entry.text.toLocaleLowerCase());
  });
  return page.evaluate(
    (wanted) =>
      new Promise<number>((done) => {
        const texts = (window as unknown as { peerTexts: string[] }).peerTexts;
        const start = performance.now();
        const hits: number[] = [];
        for (let i = 0; i < texts.length; i += 1) if (texts[i]!.includes(wanted)) hits.push(i);
        const list = document.createElement("ol");
        for (const hit of hits.slice(0, 20)) list.appendChild(document.createElement("li")).textContent = texts[hit]!;
        document.body.appendChild(list);
        requestAnimationFrame(() =>
          requestAnimationFrame(() => {
            done(performance.now() - start);
            list.remove();
          }),
        );
      }),
    query,
  );
}

function resourceLine(page: Page): Promise<string> {
  return page.evaluate(() =>
    performance
      .getEntriesByType("resource")
      .map((entry) => {
        const timing = entry as PerformanceResourceTiming;
        return `${timing.name.replace(/^https?:\/\/[^/]+/, "")} ${timing.startTime.toFixed(0)}–${timing.responseEnd.toFixed(0)}`;
      })
      .join("; "),
  );
}

test("page loads against static pages of the same text", async () => {
  const rounds = Number(process.env.ORLENTA_BENCH_ROUNDS ?? "7");
  const traceDir = process.env.ORLENTA_BENCH_TRACE ?? null;
  if (traceDir !== null) mkdirSync(traceDir, { recursive: true });
  const staticDir = makeTempDir("static-pages");
  const loads = writeStaticPages(staticDir);
  const warmLast = bsbSearchHits(WARM_QUERY).hits.at(-1)!.text;
  const graceLast = loads.at(-1)!.lastWords;
  const server = await serveSample();
  const otherPack = process.env.ORLENTA_BENCH_OTHER_PACK ?? null;
  const other = otherPack === null ? null : await startServer(otherPack);
  const statics = await serveStatic(staticDir);
  const browser = await chromium.launch({ executablePath: CHROMIUM_PATH, headless: true, args: CHROMIUM_FLAGS });

  type Kind = "program" | "peer" | "other";
  const figures = new Map<string, Record<Kind, Painted[]>>(loads.map((load) => [load.name, { program: [], peer: [], other: [] }]));
  const warm: Record<"program" | "other", number[]> = { program: [], other: [] };
  const remembered: Record<"program" | "other", number[]> = { program: [], other: [] };
  const peerLoop: number[] = [];
  try {
    for (let round = 0; round < rounds; round += 1) {
      for (const load of loads) {
        // Alternate which of the two goes first.
        const kinds: Kind[] = other === null ? ["program", "peer"] : ["program", "peer", "other"];
        const order = round % 2 === 0 ? kinds : [...kinds].reverse();
        for (const kind of order) {
          const program = kind === "program";
          const trace = program && round === 0 && traceDir !== null ? join(traceDir, `${load.staticFile.slice(1, -5)}.json`) : null;
          const url = kind === "peer" ? statics.origin + load.staticFile : (kind === "other" ? other! : server).url(load.address);
          const { painted, page, problems } = await timedLoad(browser, url, load, trace);
          figures.get(load.name)![kind].push(painted);
          if (program && round === 0) console.log(`${load.name}: ${await resourceLine(page)}`);
          if (kind !== "peer" && load.address.startsWith("/search")) {
            warm[kind].push(await warmQuery(page, WARM_QUERY, warmLast));
            if (program) peerLoop.push(await includesLoop(page, WARM_QUERY));
            remembered[kind].push(await warmQuery(page, "grace", graceLast));
          }
          expect(problems).toEqual([]);
          await page.context().close();
        }
      }
    }
  } finally {
    await browser.close();
    await statics.close();
  }

  const lines = [`${rounds} rounds, medians (first screen / whole text):`];
  for (const [name, { program, peer, other: others }] of figures) {
    const [pf, pl, sf, sl] = [median(program.map((p) => p.first)), median(program.map((p) => p.last)), median(peer.map((p) => p.first)), median(peer.map((p) => p.last))];
    lines.push(
      `  ${name}: program ${pf.toFixed(0)} / ${pl.toFixed(0)} ms, static ${sf.toFixed(0)} / ${sl.toFixed(0)} ms, ratio ${(pf / sf).toFixed(2)} / ${(pl / sl).toFixed(2)}`,
    );
    if (others.length > 0) {
      const [of, ol] = [median(others.map((p) => p.first)), median(others.map((p) => p.last))];
      lines.push(`    other table: ${of.toFixed(0)} / ${ol.toFixed(0)} ms, ratio ${(of / sf).toFixed(2)} / ${(ol / sl).toFixed(2)}`);
    }
  }
  const [w, loop, again] = [median(warm.program), median(peerLoop), median(remembered.program)];
  lines.push(`  second query "${WARM_QUERY}" in the same page: ${w.toFixed(1)} ms; includes loop ${loop.toFixed(1)} ms; ratio ${(w / loop).toFixed(2)}`);
  lines.push(`  "grace" again in the same page: ${again.toFixed(1)} ms`);
  if (other !== null) {
    lines.push(`  other table: "${WARM_QUERY}" ${median(warm.other).toFixed(1)} ms, "grace" again ${median(remembered.other).toFixed(1)} ms`);
  }
  console.log(lines.join("\n"));
});
