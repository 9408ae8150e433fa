// The result of the latest load a view asked for; a result that arrives after the view asked
// for something else is dropped.
import { useEffect, useState } from "react";

export type LoadState<T> =
  | { readonly status: "idle" }
  | { readonly status: "loading" }
  | { readonly status: "ready"; readonly value: T }
  | { readonly status: "failed"; readonly message: string };

const IDLE = { status: "idle" } as const;
const LOADING = { status: "loading" } as const;

/** Runs `load` whenever `key` changes (nothing while `load` is null). */
export function useLatestLoad<T>(load: (() => Promise<T>) | null, key: string): LoadState<T> {
  const [state, setState] = useState<{ key: string; result: LoadState<T> }>({ key: "", result: IDLE });
  const active = load !== null;
  useEffect(() => {
    if (load === null) return;
    let current = true;
    setState({ key, result: LOADING });
    load().then(
      (value) => {
        if (current) setState({ key, result: { status: "ready", value } });
      },
      (error: unknown) => {
        if (current) setState({ key, result: { status: "failed", message: error instanceof Error ? error.message : String(error) } });
      },
    );
    return () => {
      current = false;
    };
    // `load` is recreated by callers on every draw; the key names what it loads.
  }, [key, active]);
  if (!active) return IDLE;
  return state.key === key ? state.result : LOADING;
}
