// Segments of one chapter as word buttons in the page (with the full definition of the selected
// word) and in a modal dialog, the way the study panel holds them.
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { DefinitionBlock } from "../../src/greek/DefinitionBlock";
import { greekAnalysis } from "../../src/greek/greekAnalysis";
import type { AnalysisSegment, GreekToken } from "../../src/greek/greekToken";
import { GreekVerse, wordButtonId } from "../../src/greek/GreekVerse";
import { usePopoverSuppression } from "../../src/greek/usePopoverSuppression";
import { useWordNavigation } from "../../src/greek/useWordNavigation";

const dialogButtonId = (token: GreekToken) => `dialog-${wordButtonId(token)}`;

function Passage({ segments, buttonId, suppressed, onSelect, selected }: {
  segments: readonly AnalysisSegment[];
  buttonId: (token: GreekToken) => string;
  suppressed: boolean;
  onSelect: (token: GreekToken) => void;
  selected: string | null;
}): ReactNode {
  const ids = useMemo(() => segments.flatMap((segment) => segment.tokens.map(buttonId)), [segments, buttonId]);
  const navigation = useWordNavigation(ids);
  return (
    <>
      {segments.map((segment) => (
        <section key={segment.sourceRef} aria-label={segment.sourceRef}>
          <GreekVerse segment={segment} navigation={navigation} suppressed={suppressed} onSelect={onSelect} selectedTokenId={selected} buttonId={buttonId} />
        </section>
      ))}
    </>
  );
}

export function GreekTestPage({ chapter, verses }: { chapter: string; verses: number }): ReactNode {
  const [segments, setSegments] = useState<readonly AnalysisSegment[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [selected, setSelected] = useState<GreekToken | null>(null);
  const [suppressed, suppress] = usePopoverSuppression();
  const [dialogEvents, setDialogEvents] = useState<string[]>([]);
  const dialog = useRef<HTMLDialogElement>(null);

  useEffect(() => {
    greekAnalysis()
      .loadAnalysisFile(`${chapter}.json`)
      .then((file) => setSegments((file as { segments: AnalysisSegment[] }).segments.slice(0, verses)))
      .catch((failure: unknown) => setError(failure instanceof Error ? failure.message : String(failure)));
  }, [chapter, verses]);

  if (error) return <p role="alert">{error}</p>;
  if (!segments) return <p>Loading…</p>;
  return (
    <main className="greek-test-page" style={{ maxWidth: "48rem", margin: "1rem auto", padding: "0 1rem" }}>
      <h1>Greek words</h1>
      <p>
        <button type="button" id="suppress" onClick={suppress}>
          Suppress previews
        </button>{" "}
        <button type="button" id="open-dialog" onClick={() => dialog.current?.showModal()}>
          Open dialog
        </button>
      </p>
      <div id="page-words">
        <Passage segments={segments} buttonId={wordButtonId} suppressed={suppressed} onSelect={setSelected} selected={selected?.id ?? null} />
      </div>
      <p id="selected">{selected ? selected.id : "none"}</p>
      <p id="suppressed">{suppressed ? "suppressed" : "previews"}</p>
      {selected && (
        <section id="word-detail" aria-label="Selected Greek word">
          <DefinitionBlock token={selected} size="full" />
        </section>
      )}
      <dialog ref={dialog} id="panel" aria-label="Study panel" onClose={() => setDialogEvents((events) => [...events, "close"])}>
        <Passage segments={segments} buttonId={dialogButtonId} suppressed={false} onSelect={setSelected} selected={selected?.id ?? null} />
        <button type="button" onClick={() => dialog.current?.close()}>
          Close
        </button>
      </dialog>
      <p id="dialog-events">{dialogEvents.join(",")}</p>
    </main>
  );
}
