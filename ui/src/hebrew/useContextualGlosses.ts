// The gloss rows of the passage a Hebrew view shows: one request per passage key, rows of an
// earlier passage never given out against a later one, and a retry of the whole request.
import { useEffect, useRef, useState } from "react";
import { glossesForVerses, type GlossRows, type GlossVerseRequest } from "./contextualGlosses";
import { useHebrewServices } from "./hebrewServices";

export interface ContextualGlosses {
  /** Whether this build holds the gloss release. */
  readonly installed: boolean;
  /** Rows of the current passage; undefined while loading, disabled, failed or not installed. */
  readonly rows: GlossRows | undefined;
  readonly loading: boolean;
  readonly error: string;
  readonly retry: () => void;
}

interface Kept {
  readonly key: string;
  readonly attempt: number;
  readonly rows?: GlossRows;
  readonly error: string;
}

export function useContextualGlosses(verses: readonly GlossVerseRequest[], enabled: boolean): ContextualGlosses {
  const { glosses } = useHebrewServices();
  const key = verses.map((verse) => verse.reference).join(",");
  const active = enabled && glosses.installed && key !== "";
  const [attempt, setAttempt] = useState(0);
  const [kept, setKept] = useState<Kept>({ key: "", attempt: 0, error: "" });
  const latest = useRef(verses);
  latest.current = verses;

  useEffect(() => {
    if (!active) return;
    let current = true;
    setKept({ key, attempt, error: "" });
    glossesForVerses(glosses, latest.current).then(
      (rows) => {
        if (current) setKept({ key, attempt, rows, error: "" });
      },
      (error: unknown) => {
        if (current) setKept({ key, attempt, error: error instanceof Error ? error.message : String(error) });
      },
    );
    return () => {
      current = false;
    };
  }, [active, key, attempt, glosses]);

  const settled = active && kept.key === key && kept.attempt === attempt;
  return {
    installed: glosses.installed,
    rows: settled ? kept.rows : undefined,
    loading: active && (!settled || (kept.rows === undefined && kept.error === "")),
    error: settled ? kept.error : "",
    retry: () => setAttempt((n) => n + 1),
  };
}
