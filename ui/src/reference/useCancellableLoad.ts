// The result of the latest load a view asked for: each new key cancels the load before it, and
// a cancelled load's result is dropped.
import { useEffect, useState } from "react";

export type CancellableState<T> =
  | { readonly status: "loading" }
  | { readonly status: "ready"; readonly value: T }
  | { readonly status: "failed"; readonly message: string };

const LOADING = { status: "loading" } as const;

/** Runs `load` whenever `key` changes; nothing while `load` is null (the state stays loading). */
export function useCancellableLoad<T>(key: string, load: ((signal: AbortSignal) => Promise<T>) | null, onReady?: (value: T) => void): CancellableState<T> {
  const [state, setState] = useState<{ key: string; result: CancellableState<T> }>({ key: "", result: LOADING });
  const active = load !== null;
  useEffect(() => {
    if (load === null) return;
    const controller = new AbortController();
    setState({ key, result: LOADING });
    load(controller.signal).then(
      (value) => {
        if (controller.signal.aborted) return;
        setState({ key, result: { status: "ready", value } });
        onReady?.(value);
      },
      (error: unknown) => {
        if (!controller.signal.aborted) setState({ key, result: { status: "failed", message: error instanceof Error ? error.message : String(error) } });
      },
    );
    return () => controller.abort();
    // `load` and `onReady` are recreated on every draw; the key names what is loaded.
  }, [key, active]);
  return state.key === key ? state.result : LOADING;
}
