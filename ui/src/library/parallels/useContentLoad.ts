// The latest content load a view asked for: started whenever its key changes, cancelled when the
// key changes again or the view goes away. Content failures carry the user's sentence; any other
// error is a fault of the program and goes to the view's error boundary.
import { useEffect, useState } from "react";
import { ContentError } from "../../content/contentError";
import type { LoadState } from "../../greek/useLatestLoad";

const IDLE = { status: "idle" } as const;
const LOADING = { status: "loading" } as const;

/** Runs `load` for each new `key`; nothing while `load` is null. */
export function useContentLoad<T>(load: ((signal: AbortSignal) => Promise<T>) | null, key: string): LoadState<T> {
  const [state, setState] = useState<{ key: string; result: LoadState<T> }>({ key: "", result: IDLE });
  const active = load !== null;
  useEffect(() => {
    if (load === null) return;
    const controller = new AbortController();
    load(controller.signal).then(
      (value) => {
        if (!controller.signal.aborted) setState({ key, result: { status: "ready", value } });
      },
      (error: unknown) => {
        if (controller.signal.aborted) return;
        if (error instanceof ContentError) {
          setState({ key, result: { status: "failed", message: error.message } });
          return;
        }
        setState(() => {
          throw error;
        });
      },
    );
    return () => controller.abort();
    // `load` is recreated on every draw; the key names what it loads.
  }, [key, active]);
  if (!active) return IDLE;
  return state.key === key ? state.result : LOADING;
}
