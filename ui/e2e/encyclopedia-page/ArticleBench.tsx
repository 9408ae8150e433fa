// The largest sample article (v3-jesus-christ) from its catalog entry to the painted annotated
// reading (article file, annotation file, annotated draw) against the same article file loaded and
// its paragraphs drawn plain. Alternating; each timed to the next painted frame.
import { useEffect, useState, type ReactNode } from "react";
import { flushSync } from "react-dom";
import { referenceRelease } from "../../src/reference/annotations/referenceRelease";
import { AnnotatedReading } from "../../src/reference/annotations/AnnotatedReading";
import { loadArticle, type EncyclopediaArticle } from "../../src/reference/encyclopedias/encyclopediaArticle";
import { loadEncyclopediaCatalog, type CatalogEntry } from "../../src/reference/encyclopedias/encyclopediaCatalog";
import { nextPaint } from "./nextPaint";

type Kind = "annotated" | "plain";

export interface ArticleBenchResult {
  readonly paragraphs: number;
  readonly annotated: number[];
  readonly plain: number[];
}

declare global {
  interface Window {
    encyclopediaArticleBench?: (rounds: number) => Promise<ArticleBenchResult>;
  }
}

function Drawn({ entry, kind, onDrawn }: { entry: CatalogEntry; kind: Kind; onDrawn: (paragraphs: number) => void }): ReactNode {
  const [article, setArticle] = useState<EncyclopediaArticle | null>(null);
  useEffect(() => {
    const controller = new AbortController();
    void loadArticle(entry, controller.signal).then(setArticle);
    return () => controller.abort();
  }, [entry]);
  useEffect(() => {
    if (article !== null && kind === "plain") onDrawn(article.paragraphs.length);
  }, [article, kind, onDrawn]);
  if (article === null) return null;
  if (kind === "plain") return article.paragraphs.map((paragraph, index) => <p key={index}>{paragraph}</p>);
  return (
    <AnnotatedReading
      paragraphs={article.paragraphs}
      annotationPath={`articles/${entry.work}/${entry.id}.json`}
      sourceSha256={article.textSha256}
      idPrefix={`encyclopedia-${entry.work}-${entry.id}`}
      onAnnotations={() => onDrawn(article.paragraphs.length)}
    />
  );
}

export function ArticleBench({ id }: { id: string }): ReactNode {
  const [entry, setEntry] = useState<CatalogEntry | null>(null);
  const [shown, setShown] = useState<{ kind: Kind | "none"; round: number; onDrawn: (paragraphs: number) => void }>({ kind: "none", round: 0, onDrawn: () => {} });

  useEffect(() => {
    void loadEncyclopediaCatalog(referenceRelease()).then((catalog) => setEntry(catalog.works[0]?.entries.find((candidate) => candidate.id === id) ?? null));
  }, [id]);

  useEffect(() => {
    if (entry === null) return;
    let paragraphs = 0;
    const draw = async (kind: Kind, round: number): Promise<number> => {
      flushSync(() => setShown({ kind: "none", round, onDrawn: () => {} }));
      await nextPaint();
      const start = performance.now();
      await new Promise<void>((drawn) =>
        flushSync(() =>
          setShown({
            kind,
            round,
            onDrawn: (count) => {
              paragraphs = count;
              drawn();
            },
          }),
        ),
      );
      await nextPaint();
      return performance.now() - start;
    };
    window.encyclopediaArticleBench = async (rounds) => {
      const result = { annotated: [] as number[], plain: [] as number[] };
      for (let round = 0; round < rounds; round += 1) {
        const order: Kind[] = round % 2 === 0 ? ["annotated", "plain"] : ["plain", "annotated"];
        for (const kind of order) result[kind].push(await draw(kind, round));
      }
      return { ...result, paragraphs };
    };
  }, [entry]);

  if (entry === null) return <p>Loading…</p>;
  return (
    <main id="bench" data-ready="true" style={{ maxWidth: "48rem", margin: "1rem auto" }}>
      {shown.kind !== "none" && <Drawn key={`${shown.kind}${shown.round}`} entry={entry} kind={shown.kind} onDrawn={shown.onDrawn} />}
    </main>
  );
}
