// Benchmark page: one parsed chapter drawn as Greek verses with word buttons, or as the same
// texts in plain paragraphs, alternately; each draw is timed from the state change to the next
// painted frame.
import { useEffect, useMemo, useState, type ReactNode } from "react";
import { flushSync } from "react-dom";
import { greekAnalysis } from "../../src/greek/greekAnalysis";
import type { AnalysisSegment } from "../../src/greek/greekToken";
import { GreekVerse, wordButtonId } from "../../src/greek/GreekVerse";
import { useWordNavigation } from "../../src/greek/useWordNavigation";

type Draw = "words" | "plain" | "none";

export interface BenchResult {
  readonly words: number[];
  readonly plain: number[];
  readonly segments: number;
  readonly tokens: number;
}

declare global {
  interface Window {
    greekBench?: (rounds: number) => Promise<BenchResult>;
  }
}

/** Resolves once the frame after the current one has been painted. */
const nextPaint = (): Promise<void> =>
  new Promise((resolve) =>
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(null);
    }),
  );

function Words({ segments }: { segments: readonly AnalysisSegment[] }): ReactNode {
  const ids = useMemo(() => segments.flatMap((segment) => segment.tokens.map(wordButtonId)), [segments]);
  const navigation = useWordNavigation(ids);
  return segments.map((segment) => <GreekVerse key={segment.sourceRef} segment={segment} navigation={navigation} onSelect={() => {}} />);
}

function Plain({ segments }: { segments: readonly AnalysisSegment[] }): ReactNode {
  return segments.map((segment) => (
    <p key={segment.sourceRef} className="greek-verse" lang="grc">
      {segment.text}
    </p>
  ));
}

export function GreekBenchPage({ chapter }: { chapter: string }): ReactNode {
  const [segments, setSegments] = useState<readonly AnalysisSegment[] | null>(null);
  const [draw, setDraw] = useState<Draw>("none");

  useEffect(() => {
    void greekAnalysis()
      .loadAnalysisFile(`${chapter}.json`)
      .then((file) => setSegments((file as { segments: AnalysisSegment[] }).segments));
  }, [chapter]);

  useEffect(() => {
    if (!segments) return;
    const timed = async (kind: Draw): Promise<number> => {
      flushSync(() => setDraw("none"));
      await nextPaint();
      const start = performance.now();
      flushSync(() => setDraw(kind));
      await nextPaint();
      return performance.now() - start;
    };
    window.greekBench = async (rounds) => {
      const result = { words: [] as number[], plain: [] as number[] };
      for (let round = 0; round < rounds; round += 1) {
        result.words.push(await timed("words"));
        result.plain.push(await timed("plain"));
      }
      return { ...result, segments: segments.length, tokens: segments.reduce((sum, segment) => sum + segment.tokens.length, 0) };
    };
  }, [segments]);

  if (!segments) return <p>Loading…</p>;
  return (
    <main id="bench" data-ready="true" style={{ maxWidth: "48rem", margin: "1rem auto" }}>
      {draw === "words" && <Words segments={segments} />}
      {draw === "plain" && <Plain segments={segments} />}
    </main>
  );
}
