// The catalog the browser shows: one letter's files or the full catalog, loaded for the view and
// cancelled when the address needs another; a failure can be retried.
import { useCallback, useEffect, useState } from "react";
import { referenceRelease } from "../annotations/referenceRelease";
import { loadEncyclopediaCatalog, type EncyclopediaCatalog } from "./encyclopediaCatalog";

export type CatalogState =
  | { readonly status: "loading" }
  | { readonly status: "ready"; readonly catalog: EncyclopediaCatalog }
  | { readonly status: "failed"; readonly message: string };

export type CatalogSource = (letter: string | null, signal: AbortSignal) => Promise<EncyclopediaCatalog>;

export const packagedCatalog: CatalogSource = (letter, signal) =>
  loadEncyclopediaCatalog(referenceRelease(), letter === null ? { signal } : { letter, signal });

/** The catalog for one initial letter, or the full catalog when `letter` is null. */
export function useBrowserCatalog(letter: string | null, source: CatalogSource): { state: CatalogState; retry: () => void } {
  const key = letter ?? "";
  const [attempt, setAttempt] = useState(0);
  const [held, setHeld] = useState<{ key: string; attempt: number; state: CatalogState } | null>(null);

  useEffect(() => {
    const controller = new AbortController();
    source(letter, controller.signal).then(
      (catalog) => {
        if (!controller.signal.aborted) setHeld({ key, attempt, state: { status: "ready", catalog } });
      },
      (error: unknown) => {
        if (!controller.signal.aborted) setHeld({ key, attempt, state: { status: "failed", message: error instanceof Error ? error.message : String(error) } });
      },
    );
    return () => controller.abort();
    // The key names the files; the source is fixed for a view.
  }, [key, attempt]);

  const retry = useCallback(() => setAttempt((n) => n + 1), []);
  const state: CatalogState = held !== null && held.key === key && held.attempt === attempt ? held.state : { status: "loading" };
  return { state, retry };
}
